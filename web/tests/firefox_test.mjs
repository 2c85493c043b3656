// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition in Debian's Firefox ESR, opened from a file: it starts,
// takes its settings from a link, draws the native double path's frame pixel
// for pixel, its controls and the measurement log work, in English too.
//   node web/tests/firefox_test.mjs PAGE.html FRAME_DUMP
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchFirefox, nativeRgb, testArguments } from './driver.mjs';

const { pageUrl, frameDump, work, done } = testArguments('firefox_test.mjs');
let browser;

before(async () => {
  browser = await launchFirefox(work);
});
after(async () => {
  await browser?.close();
  done();
});

async function open(query = '') {
  const page = await browser.newPage();
  await page.setViewport({ width: 1018, height: 763 });
  await page.goto(pageUrl + query);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
  return page;
}

// Canvas and native frame as RGB, compared inside the one-pixel outline.
async function differingInside(page, settings) {
  const rgba = await page.evaluate(() => {
    const canvas = document.getElementById('PaintBox1');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, 600, 600).data);
  });
  const rgb = nativeRgb(frameDump, work, settings);
  let differing = 0;
  for (let y = 1; y < 599; ++y) {
    for (let x = 1; x < 599; ++x) {
      const i = y * 600 + x;
      for (let c = 0; c < 3; ++c) {
        if (rgba[i * 4 + c] !== rgb[i * 3 + c]) {
          ++differing;
          break;
        }
      }
    }
  }
  return differing;
}

const value = (page, id) => page.$eval('#' + id, (e) => e.value);

test('opens from a file and draws the native frames', async () => {
  const page = await open();
  assert.equal(await differingInside(page, ''), 0);
  await page.close();
  const settings = 'voltage=200&current=1,5&axes&no-z-axis&rot-x=0&rot-y=0&beam-width=3';
  const linked = await open('?' + settings);
  assert.equal(await value(linked, 'Edit1'), '200');
  assert.equal(await differingInside(linked, settings), 0);
  await linked.close();
});

test('sliders, buttons and the measurement log work, in English', async () => {
  const page = await open('?lang=en');
  assert.equal(await page.$eval('#Button2', (e) => e.textContent), 'Quit');
  await page.$eval('#ScrollBar4', (e) => {
    e.value = 300;
    e.dispatchEvent(new Event('input'));
  });
  assert.equal(await value(page, 'Edit1'), '300');
  await page.click('#Button3');
  assert.equal(await value(page, 'Edit7'), '0');
  await page.click('#Button9');
  await page.click('#log-take');
  const input = '#log-table tbody tr:nth-child(1) input';
  await page.type(input, '16');
  await page.keyboard.press('Enter');
  await page.waitForFunction(
    () => document.querySelectorAll('#log-table tbody tr td')[8]?.textContent !== '',
  );
  const cells = await page.$$eval('#log-table tbody tr:nth-child(1) td', (tds) =>
    tds.map((td) => td.textContent),
  );
  assert.equal(cells[7], '8'); // after the delete button and the own uncertainty's field
  assert.match(cells[8], /^1[.,]\d{3}$/);
  assert.match(
    await page.$eval('#log-evaluation', (e) => e.textContent),
    /From row 1: e\/m = \(1[.,]\d{3} ± 0[.,]\d{3}\) · 10¹¹ C\/kg/,
  );
  await page.close();
});
