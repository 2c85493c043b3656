// Makes the picture of the browser edition with its measurement log for the
// documentation: five rows at 150 to 350 V and 1.1 A with the diameters a
// student read off the coordinate system.
//   node web/tests/log_picture.mjs PAGE.html OUT.png
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [pagePath, out] = process.argv.slice(2);
if (!pagePath || !out) {
  console.error('usage: node web/tests/log_picture.mjs PAGE.html OUT.png');
  process.exit(2);
}
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] });
const page = await browser.newPage({ viewport: { width: 1400, height: 800 }, locale: 'de-DE' });
await page.goto(pathToFileURL(resolve(pagePath)).href + '?axes&no-z-axis&rot-x=0&rot-y=0&no-cube');
await page.waitForSelector('body[data-ready="true"]');
await page.click('#Button9');
const series = [[150, '10,9'], [200, '12,6'], [250, '14'], [300, '15,4'], [350, '16,6']];
for (const [row, [volts, diameter]] of series.entries()) {
  await page.$eval('#ScrollBar4', (e, v) => { e.value = v; e.dispatchEvent(new Event('input')); }, volts);
  await page.click('#log-take');
  const input = `#log-table tbody tr:nth-child(${row + 1}) input`;
  await page.fill(input, diameter);
  await page.press(input, 'Enter');
}
await page.screenshot({ path: out });
await browser.close();
