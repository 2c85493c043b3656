// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the picture of the browser edition with its measurement log for the
// documentation: five rows at 150 to 350 V and 1.1 A with the diameters a
// student read off the coordinate system.
//   node web/tests/log_picture.mjs PAGE.html OUT.png
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { click, fill, launchChromium, openPage, pressIn } from './driver.mjs';

const [pagePath, out] = process.argv.slice(2);
if (!pagePath || !out) {
  console.error('usage: node web/tests/log_picture.mjs PAGE.html OUT.png');
  process.exit(2);
}
const work = mkdtempSync(join(tmpdir(), 'fsr-picture-'));
const browser = await launchChromium(work);
const page = await openPage(
  browser,
  pathToFileURL(resolve(pagePath)).href + '?axes&no-z-axis&rot-x=0&rot-y=0&no-cube',
  { screen: { width: 1400, height: 800 } },
);
await click(page, '#Button9');
const series = [
  [150, '10,9'],
  [200, '12,6'],
  [250, '14'],
  [300, '15,4'],
  [350, '16,6'],
];
for (const [row, [volts, diameter]] of series.entries()) {
  await page.$eval(
    '#ScrollBar4',
    (e, v) => {
      e.value = v;
      e.dispatchEvent(new Event('input'));
    },
    volts,
  );
  await click(page, '#log-take');
  const input = `#log-table tbody tr:nth-child(${row + 1}) input`;
  await fill(page, input, diameter);
  await pressIn(page, input, 'Enter');
}
await page.screenshot({ path: out });
await browser.close();
rmSync(work, { recursive: true, force: true });
