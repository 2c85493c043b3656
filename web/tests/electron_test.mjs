// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The moving electron in headless Chromium: its controls do as on the
// desktop; it moves, steps and stops.
//   node web/tests/electron_test.mjs PAGE.html FRAME_DUMP
// FRAME_DUMP is tools/frame_dump of a double build (FSR_CORE_DOUBLE).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { chromiumSuite, canvasRgb, differingInside } from './chromium_suite.mjs';
import { chord, click, closePage } from './driver.mjs';

const { open, nativeRgb } = chromiumSuite('electron_test.mjs');

// The electron in slow motion: shown and stepped it is the native frame of
// a link to the same moment; played, its time runs on and the numbers
// follow; the arrow keys step it; paused, it stays.
// What each of the electron's controls does, from the table the desktop's
// test reads too (tests/electron_cases.json).
test("the electron's controls do as on the desktop", async () => {
  const cases = JSON.parse(
    readFileSync(new URL('../../tests/electron_cases.json', import.meta.url)),
  );
  const page = await open('', { width: 1018 + 8 + 600, height: 900 });
  await click(page, '#Button9');
  // Each arrow's switch shows the arrow's colour; the one that draws no
  // arrow of its own ("to scale") shows none, not an empty gap.
  const swatches = await page.$$eval('#electron-arrows input', (boxes) =>
    boxes.map((box) => box.parentElement.querySelector('.swatch')?.style.background ?? 'none'),
  );
  assert.equal(swatches.length, 5);
  assert.equal(swatches.at(-1), 'none');
  for (const colour of swatches.slice(0, -1)) assert.match(colour, /^rgb/);
  const now = () =>
    page.evaluate(() => {
      const $ = (id) => document.getElementById(id);
      const time = /t = ([0-9]+,[0-9]) ns/.exec($('electron-numbers').textContent);
      return {
        shown: $('electron-shown').checked,
        playing: $('electron-play').textContent === 'Anhalten',
        arrows: [...document.querySelectorAll('#electron-arrows input')].reduce(
          (sum, box) => sum + (box.checked ? +box.id.split('-').pop() : 0),
          0,
        ),
        ns: time ? Number(time[1].replace(',', '.')) : 0,
      };
    });
  for (const c of cases) {
    const before = await now();
    for (const name of [c.press ?? []].flat()) await click(page, '#electron-' + name);
    if (c.key) {
      await page.focus('#electron-play');
      await chord(page, c.key);
    }
    const after = await now();
    for (const key of ['shown', 'playing', 'arrows']) {
      if (key in c) assert.equal(after[key], c[key], `${c.name}: ${key}`);
    }
    // The numbers show the time of the sample nearest (48 ps apart), to a tenth.
    if ('step' in c) assert.ok(Math.abs(after.ns - before.ns - c.step) < 0.11, c.name);
  }
  await closePage(page);
});

test('the electron moves, steps and stops', async () => {
  const page = await open('?integrator=exact', { width: 1018 + 8 + 600, height: 900 });
  await click(page, '#Button9');
  const numbers = () => page.$eval('#electron-numbers', (e) => e.textContent);
  await click(page, '#electron-shown');
  await click(page, '#electron-arrow-1');
  await click(page, '#electron-arrow-2');
  await click(page, '#electron-forward');
  await click(page, '#electron-forward');
  assert.match(await numbers(), /t = 1,0 ns, 0,02 Umläufe/);
  const query = 'integrator=exact&electron-at=1&arrows=v,F';
  await page.waitForFunction((q) => location.search === '?' + q, {}, query);
  assert.equal(differingInside(await canvasRgb(page), nativeRgb(query)), 0);

  // The velocity split along and across the field and drawn to scale, as
  // the command draws it, on a helix.
  await page.$eval('#ScrollBar5', (bar) => {
    bar.value = 200; // 20 degrees, as a drag leaves it
    bar.dispatchEvent(new Event('input'));
  });
  await click(page, '#electron-arrow-8');
  await click(page, '#electron-arrow-16');
  await page.waitForFunction(() => /arrows=v,F,split,scale/.test(location.search));
  const helix = (await page.evaluate(() => location.search)).slice(1);
  assert.equal(differingInside(await canvasRgb(page), nativeRgb(helix)), 0);
  assert.match(await numbers(), /v∥ = 3,21·10⁶ m\/s längs B/);
  await page.$eval('#ScrollBar5', (bar) => {
    bar.value = 0;
    bar.dispatchEvent(new Event('input'));
  });

  await click(page, '#electron-play');
  await page.waitForFunction(() =>
    /t = [3-9],/.test(document.getElementById('electron-numbers').textContent),
  );
  await click(page, '#electron-play');
  const paused = await numbers();
  await new Promise((resolve) => setTimeout(resolve, 200));
  assert.equal(await numbers(), paused);
  const time = (text) => Number(/t = ([0-9]+,[0-9]) ns/.exec(text)[1].replace(',', '.'));
  await page.focus('#electron-play');
  await chord(page, 'ArrowRight');
  // Half a nanosecond on, to the sample nearest to it (48 ps apart).
  assert.ok(Math.abs(time(await numbers()) - time(paused) - 0.5) < 0.11, await numbers());
  assert.match(await page.$eval('#electron-says', (e) => e.textContent), /zur Kreismitte/);

  // Less motion asked for: steps only; the wish taken back, it plays again.
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await page.waitForFunction(() => document.getElementById('electron-play').disabled);
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'no-preference' }]);
  await page.waitForFunction(() => !document.getElementById('electron-play').disabled);
  // Closing the log stops it.
  await click(page, '#electron-play');
  await click(page, '#log-close');
  await new Promise((resolve) => setTimeout(resolve, 100));
  const closed = await numbers();
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.equal(await numbers(), closed);
  await closePage(page);
});
