import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { closePage, launchChromium, openPage } from './driver.mjs';
const browser = await launchChromium(mkdtempSync(join(tmpdir(), 'l-')));
const rows = [];
for (let i = 0; i < 15; ++i) {
  const page = await openPage(browser, pathToFileURL(resolve(process.argv[2])).href);
  const t = JSON.parse(await page.$eval('body', (b) => b.dataset.t));
  rows.push(t.map(([k, v], j) => [k, j ? v - t[j - 1][1] : v]));
  await closePage(page);
}
const med = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
console.log(rows[0].map(([k], j) => `${k} ${med(rows.map((r) => r[j][1])).toFixed(1)}`).join(', '));
await browser.close();
