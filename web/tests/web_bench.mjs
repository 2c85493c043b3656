// Speed of the browser edition in headless Chromium, as medians over many
// repetitions (a report, not a test): load to the first frame, an apparatus
// change (slider event to the frame on the canvas) and a view change; beside
// them the native double path's medians of the same changes through the
// application model, read from app_bench's JSON report if one is given.
//   node web/tests/web_bench.mjs PAGE.html [REPETITIONS [APP_BENCH.json]]
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { closePage, launchChromium, openPage } from './driver.mjs';

const [pagePath, repetitionsText, nativeReport] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: node web/tests/web_bench.mjs PAGE.html [REPETITIONS [APP_BENCH.json]]');
  process.exit(2);
}
const repetitions = Number(repetitionsText || 30);
const url = pathToFileURL(resolve(pagePath)).href;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const work = mkdtempSync(join(tmpdir(), 'fsr-bench-'));
const browser = await launchChromium(work);

// Load to first frame: from the start of navigation to the moment the face
// has put the first frame on the canvas, as the page itself measured it.
const loads = [];
for (let i = 0; i < Math.min(repetitions, 10); ++i) {
  const page = await openPage(browser, url);
  loads.push(Number(await page.$eval('body', (body) => body.dataset.firstFrameMs)));
  await closePage(page);
}

const page = await openPage(browser, url);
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
rmSync(work, { recursive: true, force: true });

// The native medians in milliseconds, by benchmark name.
const native = {};
if (nativeReport) {
  for (const b of JSON.parse(readFileSync(nativeReport, 'utf8')).benchmarks) {
    if (b.aggregate_name !== 'median') continue;
    const toMs = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[b.time_unit];
    native[b.run_name] = b.real_time * toMs;
  }
}
const beside = (name) =>
  native[name] === undefined ? '' : `   native double ${native[name].toFixed(2)} ms`;

console.log('browser edition, headless Chromium, medians (target)');
console.log(`load to first frame   ${median(loads).toFixed(1)} ms (<= 500) over ${loads.length} loads`);
console.log(`apparatus change      ${median(apparatus).toFixed(2)} ms (<= 8) over ${repetitions} events` +
            beside('BM_ModelApparatusChange'));
console.log(`view change           ${median(view).toFixed(2)} ms (<= 3) over ${repetitions} events` +
            beside('BM_ModelViewChange'));
