// Speed of the browser edition in headless Chromium, as medians over many
// repetitions (a report, not a test): load to the first frame, an apparatus
// change (slider event to the frame on the canvas) and a view change.
//   node web/tests/web_bench.mjs PAGE.html [REPETITIONS]
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [pagePath, repetitionsText] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: node web/tests/web_bench.mjs PAGE.html [REPETITIONS]');
  process.exit(2);
}
const repetitions = Number(repetitionsText || 30);
const url = pathToFileURL(resolve(pagePath)).href;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run'],
});

// Load to first frame: from the start of navigation to the moment the face
// has put the first frame on the canvas, as the page itself measured it.
const loads = [];
for (let i = 0; i < Math.min(repetitions, 10); ++i) {
  const page = await browser.newPage({ viewport: { width: 1018, height: 763 } });
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  loads.push(Number(await page.$eval('body', (body) => body.dataset.firstFrameMs)));
  await page.close();
}

const page = await browser.newPage({ viewport: { width: 1018, height: 763 } });
await page.goto(url);
await page.waitForSelector('body[data-ready="true"]');
// One slider event and everything it does before the handler returns: the
// model's change handler, the frame, the mirror, the canvas.
async function drag(id) {
  return page.evaluate(([id, repetitions]) => {
    const bar = document.getElementById(id);
    const start = +bar.value;
    const times = [];
    for (let i = 0; i < repetitions; ++i) {
      bar.value = start + (i % 2 === 0 ? 1 : 0);
      const t0 = performance.now();
      bar.dispatchEvent(new Event('input'));
      document.getElementById('PaintBox1').getContext('2d').getImageData(0, 0, 1, 1);
      times.push(performance.now() - t0);
    }
    return times;
  }, [id, repetitions]);
}
const apparatus = await drag('ScrollBar3');
const view = await drag('ScrollBar2');
await browser.close();

console.log(`load to first frame   median ${median(loads).toFixed(1)} ms (${loads.length} loads)`);
console.log(`apparatus change      median ${median(apparatus).toFixed(2)} ms (${repetitions} events)`);
console.log(`view change           median ${median(view).toFixed(2)} ms (${repetitions} events)`);
