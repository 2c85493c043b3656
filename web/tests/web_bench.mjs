// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the browser edition in headless Chromium, as medians over many
// repetitions (a report, not a test): load to the first frame beside a
// minimal page that loads the same core and shows one frame, an apparatus
// change (slider event to the frame on the canvas) and a view change beside
// the native double path's same changes through the application model; each
// with its target and whether it was met.
//   node web/tests/web_bench.mjs PAGE.html [REPETITIONS [APP_BENCH]]
// APP_BENCH is the native benchmark program: it then runs in turns with the
// page's measurements, round by round, so that both see the machine in the
// same moment (a shared machine's speed drifts by a third within minutes),
// and each ratio is the median of the rounds' ratios.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { closePage, launchChromium, openPage } from './driver.mjs';

const [pagePath, repetitionsText, nativeProgram] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: node web/tests/web_bench.mjs PAGE.html [REPETITIONS [APP_BENCH]]');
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

// A minimal page beside the edition: the same WebAssembly core (taken out of
// the edition's own page), made, started and one frame put on a canvas; what
// the edition adds to that is its JavaScript, its DOM and its pictures.
const edition = readFileSync(pagePath, 'utf8');
const coreStart = edition.indexOf('var FadenstrahlrohrCore');
const coreEnd = edition.indexOf('</script>', coreStart);
if (coreStart < 0 || coreEnd < 0) throw new Error('no core in the page');
const minimalPath = join(work, 'minimal.html');
writeFileSync(
  minimalPath,
  `<!doctype html><meta charset="utf-8"><title>minimal</title>
<canvas id="c" width="600" height="600"></canvas>
<script>${edition.slice(coreStart, coreEnd)}</script>
<script>
FadenstrahlrohrCore().then((core) => {
  const bridge = core.cwrap('fsr_create', 'number', ['string', 'number'])(',', 0);
  core._fsr_start(bridge);
  const at = core._fsr_frame_rgba(bridge, 600);
  const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, at, 600 * 600 * 4);
  document.getElementById('c').getContext('2d').putImageData(new ImageData(pixels, 600, 600), 0, 0);
  document.body.dataset.firstFrameMs = performance.now().toFixed(1);
  document.body.dataset.ready = 'true';
});
</script>`,
);

// Load to first frame: from the start of navigation to the moment the first
// frame is on the canvas, as each page itself measured it; the two pages
// take turns, so that both see the same machine.
// Beside it, when the browser first showed the page with content on the
// screen (its first-contentful-paint): the page's own layout and painting
// of its controls, which the minimal page does not have, come after its
// first frame.
const loads = [];
const minimalLoads = [];
const paints = [];
const minimalPaints = [];
for (let i = 0; i < Math.min(repetitions, 25); ++i) {
  for (const [into, paintsInto, address] of [
    [loads, paints, url],
    [minimalLoads, minimalPaints, pathToFileURL(minimalPath).href],
  ]) {
    const page = await openPage(browser, address);
    into.push(Number(await page.$eval('body', (body) => body.dataset.firstFrameMs)));
    const painted = () =>
      performance.getEntriesByType('paint').find((e) => e.name === 'first-contentful-paint')
        ?.startTime;
    await page.waitForFunction(painted);
    paintsInto.push(await page.evaluate(painted));
    await closePage(page);
  }
}

// The native double path's milliseconds by benchmark name, from one short
// run of the named benchmarks of app_bench.
const paired = nativeProgram !== undefined;
function nativeRun(names) {
  const run = spawnSync(
    nativeProgram,
    [
      `--benchmark_filter=^(${names.join('|')})$`,
      '--benchmark_min_time=0.1',
      '--benchmark_format=json',
    ],
    { encoding: 'utf8', maxBuffer: 1 << 24 },
  );
  if (run.status !== 0) throw new Error(`${nativeProgram}: ${run.stderr || run.error}`);
  const toMs = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 };
  const times = {};
  for (const b of JSON.parse(run.stdout).benchmarks)
    times[b.run_name] = b.real_time * toMs[b.time_unit];
  return times;
}

const page = await openPage(browser, url);
// One slider event and everything it does before the handler returns: the
// model's change handler, the frame, the mirror, the canvas. A page from a
// file reads the clock in steps of 0.1 ms, so each sample times a batch of
// ten events and gives their mean.
async function drag(id, batches, on = page) {
  return on.evaluate(
    ([id, batches]) => {
      const bar = document.getElementById(id);
      const canvas = document.getElementById('PaintBox1').getContext('2d');
      const start = +bar.value;
      const batch = 10;
      const times = [];
      for (let i = 0; i < batches; ++i) {
        const t0 = performance.now();
        for (let k = 0; k < batch; ++k) {
          bar.value = start + (k % 2 === 0 ? 1 : 0);
          bar.dispatchEvent(new Event('input'));
          canvas.getImageData(0, 0, 1, 1);
        }
        times.push((performance.now() - t0) / batch);
      }
      return times;
    },
    [id, batches],
  );
}
// One frame of the moving electron with all its arrows: a step along the
// path already computed, the frame drawn and put on the canvas; a step on
// and one back in turns, so that the electron never reaches the path's end,
// where a step makes no new frame.
async function stepElectron(batches) {
  return page.evaluate((batches) => {
    const steps = ['electron-forward', 'electron-back'].map((id) => document.getElementById(id));
    const canvas = document.getElementById('PaintBox1').getContext('2d');
    const batch = 10;
    const times = [];
    for (let i = 0; i < batches; ++i) {
      const t0 = performance.now();
      for (let k = 0; k < batch; ++k) {
        steps[k % 2].click();
        canvas.getImageData(0, 0, 1, 1);
      }
      times.push((performance.now() - t0) / batch);
    }
    return times;
  }, batches);
}

// The measurements come in rounds: a few batches in the page (their median
// is the round's figure) and, when the native program is given, its run of
// the same changes right after, so that each round's ratio compares two
// figures of one moment.
const measured = {}; // name -> { page: [ms per round], native: [ms per round] }
async function rounds(names, measurePage) {
  for (const name of names) measured[name] = { page: [], native: [] };
  for (let r = 0; r < repetitions; ++r) {
    for (const name of names) measured[name].page.push(median(await measurePage(name)));
    if (!paired) continue;
    const native = nativeRun(names);
    for (const name of names) measured[name].native.push(native[name]);
  }
}
// The browser runs new WebAssembly in a quickly made first form and puts the
// optimised one in its place once a function has run for a while: the
// first events of a slider show the first, the medians the second, as the
// native medians are those of a warm program.
const [coldApparatus] = await drag('ScrollBar3', 1);
const [coldView] = await drag('ScrollBar2', 1);
await drag('ScrollBar3', 40);
await drag('ScrollBar2', 40);
const sliders = { BM_ModelApparatusChange: 'ScrollBar3', BM_ModelViewChange: 'ScrollBar2' };
await rounds(Object.keys(sliders), (name) => drag(sliders[name], 5));
await page.click('#Button9');
for (const id of ['#electron-shown', '#electron-arrow-1', '#electron-arrow-2', '#electron-arrow-4'])
  await page.click(id);
await stepElectron(20);
await rounds(['BM_ModelElectronFrame'], () => stepElectron(5));
// The same view change where the picture is not the design's 600 pixels
// across: a laptop's browser window, whose canvas the model fills by
// averaging the frame's pixels.
const laptop = await openPage(browser, url, { screen: { width: 1366, height: 657 } });
await drag('ScrollBar2', 40, laptop);
const laptopView = await drag('ScrollBar2', repetitions, laptop);
const laptopPicture = await laptop.$eval('#PaintBox1', (canvas) => canvas.width);
// Every physics choice's voltage slider event beside the designed tube's, in
// the same run: the ratio of the medians, each a link's page of its own.
// Then, with the CPU slowed four times (about a school tablet or a low-end
// laptop), the school set's real field with the exact stepping, the
// heaviest choice, and a view change beside it.
const choices = [
  ['designed', ''],
  ['exact stepping', '?integrator=exact'],
  ['exact, earth field', '?integrator=exact&earth-field&heading=90'],
  ['real field', '?field=coils'],
  ['real field, exact', '?field=coils&integrator=exact'],
  ['school set real exact', '?tube=r150-n130&field=coils&integrator=exact&current=1,5'],
];
const choiceMs = {};
for (const [name, query] of choices) {
  const on = await openPage(browser, url + query);
  await drag('ScrollBar4', 20, on);
  choiceMs[name] = median(await drag('ScrollBar4', Math.max(repetitions, 15), on));
  await closePage(on);
}
const slowed = await openPage(browser, url + choices.at(-1)[1], {
  screen: { width: 1366, height: 768 },
});
const cdp = await slowed.createCDPSession();
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
await drag('ScrollBar4', 5, slowed);
const slowedApparatus = median(await drag('ScrollBar4', 15, slowed));
await drag('ScrollBar2', 5, slowed);
const slowedView = median(await drag('ScrollBar2', 15, slowed));
// The measurement log at one row, a lesson's and its limit: taking a row,
// typing a diameter into the last, deleting the first and changing the
// method, each from the event to the page laid out again (the table, the
// evaluation, the plot). The rows are those a page that was closed left
// in the storage, restored.
const logSizes = [1, 100, 200];
const logChanges = ['take', 'type', 'delete', 'method'];
const logMs = {};
for (const size of logSizes) {
  const rows = Array.from({ length: size }, (_, i) => {
    const milliamps = 1000 + (i % 50);
    // The designed coils' field: 0,69236573910023 mT per ampere.
    const tesla = ((0.69236573910023069 * milliamps) / 1000 / 1000).toPrecision(17);
    return `250 ${milliamps} 0 ${tesla} 8.5 -\n`;
  }).join('');
  const on = await openPage(browser, url, {
    screen: { width: 1366, height: 768 },
    before: (p) =>
      p.evaluateOnNewDocument((kept) => {
        if (!sessionStorage.getItem('bench')) {
          sessionStorage.setItem('bench', '1');
          localStorage.setItem('fadenstrahlrohr.log.gone', kept);
        }
      }, rows),
  });
  await on.click('#restore-yes');
  await on.waitForFunction(
    (n) => document.querySelectorAll('#log-table tr[data-row]').length === n,
    {},
    size,
  );
  const times = await on.evaluate(
    async (changes, repetitions) => {
      const $ = (id) => document.getElementById(id);
      const settle = () => document.body.offsetHeight; // style and layout done
      const lastInput = () =>
        [...document.querySelectorAll('#log-table tbody tr[data-row]')]
          .at(-1)
          .querySelector('input');
      const firstDelete = () => document.querySelector('#log-table tbody tr[data-row] button');
      const result = {};
      for (const change of changes) {
        const samples = [];
        for (let i = 0; i < repetitions; ++i) {
          let t0 = 0;
          if (change === 'take') {
            firstDelete().click(); // untimed: room for the row taken
            settle();
            t0 = performance.now();
            $('log-take').click();
          } else if (change === 'type') {
            const input = lastInput();
            input.value = i % 2 === 0 ? '8,4' : '8,6';
            t0 = performance.now();
            input.dispatchEvent(new Event('change'));
          } else if (change === 'delete') {
            t0 = performance.now();
            firstDelete().click();
            settle();
            samples.push(performance.now() - t0);
            $('log-take').click(); // untimed: the row back
            settle();
            continue;
          } else {
            const method = $('setup-method');
            method.value = i % 2 === 0 ? 'worst-case' : 'gum';
            t0 = performance.now();
            method.dispatchEvent(new Event('change'));
          }
          settle();
          samples.push(performance.now() - t0);
        }
        samples.sort((a, b) => a - b);
        result[change] = samples[Math.floor(samples.length / 2)];
      }
      return result;
    },
    logChanges,
    Math.max(Math.min(repetitions, 30), 9),
  );
  logMs[size] = times;
  await closePage(on);
}
await browser.close();
rmSync(work, { recursive: true, force: true });

// A change's page figure (median of the rounds), the native one beside it
// and their ratio, the median of the rounds' ratios.
function figures(name) {
  const { page: pageMs, native: nativeMs } = measured[name];
  if (!paired) return { page: median(pageMs) };
  return {
    page: median(pageMs),
    native: median(nativeMs),
    ratio: median(pageMs.map((ms, i) => ms / nativeMs[i])),
  };
}
const report = (label, value, unit, targets) => {
  const verdicts = targets.map(([what, measured, limit]) =>
    measured === undefined
      ? `${what} not measured`
      : `${what} ${measured.toFixed(2)} (<= ${limit}: ${measured <= limit ? 'met' : 'MISSED'})`,
  );
  console.log(`${label.padEnd(22)}${value.toFixed(2)} ${unit}   ${verdicts.join('   ')}`);
};
const beside = (text) => console.log(`${''.padEnd(22)}${text}`);
const nativeText = ({ native }) =>
  native === undefined ? 'not measured' : `${native.toFixed(2)} ms`;

const load = median(loads);
const minimalLoad = median(minimalLoads);
// The two pages load in turns, so each pair saw the same machine: the
// median of the pairs' ratios, which a busy moment of the machine moves
// less than the ratio of the two medians.
const loadRatio = median(loads.map((ms, i) => ms / minimalLoads[i]));
console.log(
  'browser edition, headless Chromium, medians; native double path beside it' +
    (paired ? ', in turns with the page' : ' not measured'),
);
report('load to first frame', load, 'ms', [
  ['ms', load, 400],
  ['x minimal page', loadRatio, 1.5],
]);
beside(
  `minimal page ${minimalLoad.toFixed(2)} ms (ratio of the medians ` +
    `${(load / minimalLoad).toFixed(2)}), ${loads.length} loads each`,
);
beside(
  `first contentful paint ${median(paints).toFixed(2)} ms, minimal page ` +
    `${median(minimalPaints).toFixed(2)} ms (x ${median(paints.map((ms, i) => ms / minimalPaints[i])).toFixed(2)})`,
);
const view = figures('BM_ModelViewChange');
report('view change', view.page, 'ms', [
  ['ms', view.page, 1.0],
  ['x native', view.ratio, 2],
]);
beside(`native ${nativeText(view)}`);
beside(
  `at 1366 x 657 (a laptop; picture ${laptopPicture} pixels): ${median(laptopView).toFixed(2)} ms`,
);
// Its target is the time alone (60 frames a second leave the machine free);
// the native frame is shown beside it.
const electron = figures('BM_ModelElectronFrame');
report('electron frame', electron.page, 'ms', [['ms', electron.page, 2.0]]);
beside(`native ${nativeText(electron)}`);
const apparatus = figures('BM_ModelApparatusChange');
report('apparatus change', apparatus.page, 'ms', [['x native', apparatus.ratio, 1.3]]);
beside(`native ${nativeText(apparatus)}`);
beside(
  `the first ten events: view change ${coldView.toFixed(2)} ms, ` +
    `apparatus change ${coldApparatus.toFixed(2)} ms; ${repetitions} rounds of five batches ` +
    'of ten events each',
);
console.log(
  'physics choices: a voltage slider event, medians, beside the designed tube in this run',
);
const designedMs = choiceMs.designed;
for (const [name] of choices) {
  report(name, choiceMs[name], 'ms', [['x designed', choiceMs[name] / designedMs, 1.0]]);
}
console.log('CPU slowed four times, the school set in its real field with the exact stepping');
report('apparatus change', slowedApparatus, 'ms', [['ms', slowedApparatus, 33]]);
report('view change', slowedView, 'ms', [['ms', slowedView, 16]]);
console.log('the measurement log: from the event to the page laid out again, medians');
for (const size of logSizes) {
  for (const change of logChanges) {
    report(`${change}, ${size} rows`, logMs[size][change], 'ms', [['ms', logMs[size][change], 30]]);
  }
}
