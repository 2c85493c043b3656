// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Memory of the browser edition over a long lesson (a report, not a test):
// a random walk of what a class does (sliders by key, buttons, the set-up's
// choices, diameters typed, the electron played, the window resized) runs
// for MINUTES; every minute the page's garbage is collected and its
// JavaScript heap, its DOM nodes and listeners, the log's rows (the table's
// nodes grow with them, up to the log's limit), the resident memory of its
// renderer process and that of the whole browser are read. Heap snapshots of the start and the end
// are written for a closer look. At the end the growth over the second half
// says whether the memory stays flat.
//   node web/tests/web_soak.mjs PAGE.html [MINUTES [SEED [SNAPSHOT_FOLDER]]]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium, openPage } from './driver.mjs';

const [pagePath, minutesText, seedText, snapshotFolder] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: node web/tests/web_soak.mjs PAGE.html [MINUTES [SEED [SNAPSHOT_FOLDER]]]');
  process.exit(2);
}
const minutes = Number(minutesText || 20);
let seed = Number(seedText || 1) >>> 0 || 1;
// xorshift32: the same seed walks the same way.
const random = () => {
  seed ^= seed << 13;
  seed ^= seed >>> 17;
  seed ^= seed << 5;
  return (seed >>> 0) / 2 ** 32;
};
const pick = (items) => items[Math.floor(random() * items.length)];

const work = mkdtempSync(join(tmpdir(), 'fsr-soak-'));
const browser = await launchChromium(work);
const page = await openPage(browser, pathToFileURL(resolve(pagePath)).href);
// Leaving the page is the one thing a class does not do here.
page.on('dialog', (dialog) => dialog.dismiss());
const cdp = await page.createCDPSession();
await cdp.send('HeapProfiler.enable');
await cdp.send('Performance.enable');
const browserCdp = await browser.target().createCDPSession();

// The browser's resident memory: every process of it, in MB.
function browserMegabytes() {
  const root = browser.process().pid;
  const table = execFileSync('ps', ['-e', '-o', 'pid=,ppid=,rss='], { encoding: 'utf8' });
  const rows = table
    .trim()
    .split('\n')
    .map((line) => line.trim().split(/\s+/).map(Number));
  const family = new Set([root]);
  for (let grew = true; grew; ) {
    grew = false;
    for (const [pid, ppid] of rows) {
      if (family.has(ppid) && !family.has(pid)) {
        family.add(pid);
        grew = true;
      }
    }
  }
  return rows.filter(([pid]) => family.has(pid)).reduce((sum, [, , rss]) => sum + rss, 0) / 1024;
}

// The resident memory of the page's own renderer process, in MB (its
// WebAssembly memory included, which the JavaScript heap does not count).
async function rendererMegabytes() {
  const { processInfo } = await browserCdp.send('SystemInfo.getProcessInfo');
  const pids = processInfo.filter((p) => p.type === 'renderer').map((p) => p.id);
  let most = 0;
  for (const pid of pids) {
    try {
      const status = readFileSync(`/proc/${pid}/status`, 'utf8');
      most = Math.max(most, Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? 0) / 1024);
    } catch (gone) {
      // a process that ended meanwhile
    }
  }
  return most;
}

async function reading() {
  await cdp.send('HeapProfiler.collectGarbage');
  const { metrics } = await cdp.send('Performance.getMetrics');
  const metric = (name) => metrics.find((m) => m.name === name)?.value ?? 0;
  return {
    heap: metric('JSHeapUsedSize') / 2 ** 20,
    nodes: metric('Nodes'),
    listeners: metric('JSEventListeners'),
    rows: await page.$$eval('#log-table tbody tr[data-row]', (rows) => rows.length),
    renderer: await rendererMegabytes(),
    browser: browserMegabytes(),
  };
}

async function snapshot(name) {
  if (!snapshotFolder) return;
  const chunks = [];
  const collect = ({ chunk }) => chunks.push(chunk);
  cdp.on('HeapProfiler.addHeapSnapshotChunk', collect);
  await cdp.send('HeapProfiler.takeHeapSnapshot', { reportProgress: false });
  cdp.off('HeapProfiler.addHeapSnapshotChunk', collect);
  writeFileSync(join(snapshotFolder, name), chunks.join(''));
}

// One step of the walk, on what is there to use at this moment.
async function step() {
  const roll = random();
  if (roll < 0.02) {
    const [width, height] = pick([
      [1018, 763],
      [1366, 657],
      [1024, 690],
      [820, 1180],
    ]);
    await page.setViewport({ width, height });
    return;
  }
  const controls = await page.$$eval('button, input, select', (elements) =>
    elements
      .map((e) => {
        delete e.dataset.soak; // the numbers of the step before
        return e;
      })
      .filter((e) => {
        const box = e.getBoundingClientRect();
        return (
          !e.disabled &&
          box.width > 0 &&
          !e.closest('[hidden], [inert]') &&
          // Not the end of the lesson, nor files handed to the browser.
          !['Button2', 'log-csv', 'log-png', 'setup-path', 'discard-save'].includes(e.id)
        );
      })
      .map((e, i) => {
        e.dataset.soak = String(i);
        return { i, tag: e.tagName, type: e.type ?? '' };
      }),
  );
  if (controls.length === 0) return;
  const control = pick(controls);
  const selector = `[data-soak="${control.i}"]`;
  if (control.tag === 'SELECT') {
    await page.$eval(
      selector,
      (e, at) => {
        e.selectedIndex = Math.floor(at * e.options.length);
        e.dispatchEvent(new Event('change', { bubbles: true }));
      },
      random(),
    );
  } else if (control.tag === 'INPUT' && (control.type === 'text' || control.type === 'number')) {
    await page.$eval(selector, (e) => {
      e.value = '';
      e.focus();
    });
    await page.keyboard.type(pick(['8,5', '12', '4,25', '17,1', 'x', '90', '200']));
    await page.keyboard.press('Enter');
  } else if (control.tag === 'INPUT' && control.type === 'range') {
    await page.focus(selector);
    const keys = ['ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End'];
    for (let n = 1 + Math.floor(random() * 5); n > 0; n--) await page.keyboard.press(pick(keys));
  } else {
    await page.$eval(selector, (e) => e.click());
  }
}

const start = Date.now();
const readings = [];
await snapshot('start.heapsnapshot');
readings.push({ minute: 0, ...(await reading()) });
let steps = 0;
for (let minute = 1; minute <= minutes; minute++) {
  while (Date.now() - start < minute * 60000) {
    await step();
    steps++;
  }
  readings.push({ minute, ...(await reading()) });
  const r = readings.at(-1);
  console.log(
    `${String(minute).padStart(3)} min  ${steps} steps  ${r.rows} rows  JS heap ` +
      `${r.heap.toFixed(1)} MB  nodes ${r.nodes}  listeners ${r.listeners}  renderer ` +
      `${r.renderer.toFixed(0)} MB  browser ${r.browser.toFixed(0)} MB`,
  );
}
await snapshot('end.heapsnapshot');

// The second half: growth per minute, of the heap after collection and of
// the browser. A page that keeps nothing it no longer needs stays flat.
const half = readings[Math.floor(readings.length / 2)];
const end = readings.at(-1);
const span = end.minute - half.minute || 1;
const perMinute = (key) => (end[key] - half[key]) / span;
console.log(
  `second half: JS heap ${perMinute('heap').toFixed(3)} MB/min, nodes ` +
    `${perMinute('nodes').toFixed(1)}/min (rows ${perMinute('rows').toFixed(1)}/min), listeners ` +
    `${perMinute('listeners').toFixed(1)}/min, renderer ${perMinute('renderer').toFixed(2)} ` +
    `MB/min, browser ${perMinute('browser').toFixed(2)} MB/min`,
);
const flat =
  perMinute('heap') < 0.05 &&
  perMinute('renderer') < 1 &&
  perMinute('nodes') < 50 &&
  perMinute('listeners') < 5;
console.log(flat ? 'flat' : 'GROWING');
await browser.close();
rmSync(work, { recursive: true, force: true });
process.exit(flat ? 0 : 1);
