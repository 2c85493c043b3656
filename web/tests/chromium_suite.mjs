// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start of every Chromium test file: the command line, one browser for
// the file's tests, and what they ask of a page (it opens at the designed
// size, its canvas as RGB bytes, the native frame of the same settings).
import { before, after } from 'node:test';
import { launchChromium, nativeRgb as native, openPage, testArguments } from './driver.mjs';

export function chromiumSuite(script) {
  const args = testArguments(script);
  let browser;
  before(async () => {
    browser = await launchChromium(args.work);
  });
  after(async () => {
    await browser?.close();
    args.done();
  });
  return {
    ...args,
    browser: () => browser,
    open: (query = '', screen = { width: 1018, height: 763 }, locale = 'de-DE') =>
      openPage(browser, args.pageUrl + query, { screen, locale }),
    nativeRgb: (settings) => native(args.frameDump, args.work, settings),
  };
}

// The canvas as RGB bytes, row by row.
export async function canvasRgb(page) {
  const rgba = await page.evaluate(() => {
    const canvas = document.getElementById('PaintBox1');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
  });
  const rgb = Buffer.alloc((rgba.length / 4) * 3);
  for (let i = 0, j = 0; i < rgba.length; i += 4) {
    rgb[j++] = rgba[i];
    rgb[j++] = rgba[i + 1];
    rgb[j++] = rgba[i + 2];
  }
  return rgb;
}

// Pixels that differ inside the one-pixel outline (which shows the pen of
// the frame before, and so the number of frames drawn).
export function differingInside(a, b, size = 600) {
  let differing = 0;
  for (let y = 1; y < size - 1; ++y) {
    for (let x = 1; x < size - 1; ++x) {
      const i = (y * size + x) * 3;
      if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++differing;
    }
  }
  return differing;
}

export const text = (page, id) => page.$eval('#' + id, (e) => e.value);
export const shown = (page, id) => page.$eval('#' + id, (e) => !e.closest('[hidden]'));
