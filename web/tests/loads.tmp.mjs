import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { closePage, launchChromium, openPage } from './driver.mjs';
const files = process.argv.slice(2);
const browser = await launchChromium(mkdtempSync(join(tmpdir(), 'l-')));
const times = files.map(() => []);
for (let i = 0; i < 15; ++i) for (const [k, f] of files.entries()) {
  const page = await openPage(browser, pathToFileURL(resolve(f)).href);
  times[k].push(Number(await page.$eval('body', (b) => b.dataset.firstFrameMs)));
  await closePage(page);
}
const med = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
files.forEach((f, k) => console.log(med(times[k]).toFixed(1), f));
await browser.close();
