// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition where classes are: windows smaller and larger than the
// design, tablets and phones worked by touch, a learning platform's
// sandboxed frame, a reload in the middle of a series, a printout.
//   node web/tests/classroom_test.mjs PAGE.html FRAME_DUMP
// FRAME_DUMP is tools/frame_dump of a double build (FSR_CORE_DOUBLE).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';
import {
  catchDownloads,
  click,
  closePage,
  fill,
  isChecked,
  nativeRgb,
  openPage,
  openTab,
  pressIn,
} from './driver.mjs';
import { chromiumSuite } from './chromium_suite.mjs';

const { pagePath, pageUrl, frameDump, work, browser } = chromiumSuite('classroom_test.mjs');
let server;
let origin;

before(async () => {
  // A learning platform: the page served over HTTP and embedded in a frame
  // that allows scripts and nothing else.
  const html = readFileSync(pagePath);
  server = createServer((request, response) => {
    if (request.url === '/page.html') {
      response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      response.end(html);
    } else if (request.url === '/course.html') {
      response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      response.end(
        '<!DOCTYPE html><title>Kurs</title><iframe sandbox="allow-scripts" ' +
          'src="/page.html" width="1100" height="800"></iframe>',
      );
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(() => server?.close());

// `screen`: the viewport with deviceScaleFactor, isMobile and hasTouch.
const open = (query = '', { screen = { width: 1018, height: 763 }, locale = 'de-DE' } = {}) =>
  openPage(browser(), pageUrl + query, { screen, locale });

// A PNG (8-bit RGB or RGBA, not interlaced, as Chromium writes them) as
// { width, height, channels, data }.
function decodePng(png) {
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const idat = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.equal(body[8], 8, 'bit depth');
      channels = { 2: 3, 6: 4 }[body[9]];
      assert.ok(channels, `colour type ${body[9]}`);
      assert.equal(body[12], 0, 'interlace');
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const data = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? data[y * stride + x - channels] : 0;
      const b = y > 0 ? data[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? data[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c;
      const paeth =
        Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c)
          ? a
          : Math.abs(p - b) <= Math.abs(p - c)
            ? b
            : c;
      const predicted = [0, a, b, (a + b) >> 1, paeth][filter];
      data[y * stride + x] = (line[x] + predicted) & 0xff;
    }
  }
  return { width, height, channels, data };
}

// The native frame for the same settings, from frame_dump's PPM, as a
// function of (x, y) giving [r, g, b].
function nativeFrame(settings) {
  const pixels = nativeRgb(frameDump, work, settings);
  return (x, y) => [...pixels.subarray((y * 600 + x) * 3, (y * 600 + x) * 3 + 3)];
}

// The x axis of the picture with its centimetre ticks, seen straight on
// (?axes&rot-x=0&rot-y=0): in the native frame a black row with short black
// columns across it every 20 pixels.
const axisFrame = () => nativeFrame('axes&rot-x=0&rot-y=0');
function axisOf(frame) {
  const black = (x, y) => frame(x, y).every((v) => v === 0);
  let row = 0;
  let longest = 0;
  for (let y = 10; y < 590; ++y) {
    // inside the frame's outline
    let run = 0;
    for (let x = 10; x < 590; ++x) {
      run = black(x, y) ? run + 1 : 0;
      if (run > longest) [longest, row] = [run, y];
    }
  }
  // Nothing but the ground, the axis and the tick's own column near a tick.
  const ground = (x, y) => frame(x, y).join() === frame(x, row - 12).join();
  const tickAlone = (t) => {
    for (let x = t - 4; x <= t + 5; ++x) {
      for (let y = row - 8; y <= row + 8; ++y) {
        if (y !== row && x !== t && !ground(x, y)) return false;
      }
    }
    return true;
  };
  const ticks = [];
  const clean = []; // axis columns with nothing else near them
  for (let x = 2; x < 598; ++x) {
    if (!black(x, row)) continue;
    // A tick is one pixel wide (the gun's barrel on the same row is broad).
    const thin = (y) => black(x, y) && !black(x - 1, y) && !black(x + 1, y);
    if (thin(row - 3) && thin(row + 3) && tickAlone(x)) ticks.push(x);
    let alone = true;
    for (let dx = -2; dx <= 2; ++dx) {
      for (let dy = -8; dy <= 8; ++dy) {
        if (dy !== 0 && frame(x + dx, row + dy).join() !== frame(x + dx, row - 12).join())
          alone = false;
      }
    }
    if (alone) clean.push(x);
  }
  return { row, ticks, clean };
}

// How much darker than the ground a column of the shown picture is across
// the axis, in pixels of full black (a line one frame pixel wide shows as
// `scale` pixels at any scale when its width is kept).
function columnInk(shot, X, from, to) {
  let ink = 0;
  const ground = (x) => {
    const i = (from - 2) * shot.width * shot.channels + x * shot.channels;
    return (shot.data[i] + shot.data[i + 1] + shot.data[i + 2]) / 3;
  };
  const g = ground(X);
  for (let Y = from; Y <= to; ++Y) {
    const i = (Y * shot.width + X) * shot.channels;
    ink += (g - (shot.data[i] + shot.data[i + 1] + shot.data[i + 2]) / 3) / g;
  }
  return ink;
}

// Checks in one shown picture that the axis is unbroken along its length
// with an even width, and that every tick is there with an even width.
function checkAxisAndTicks(shot, box, axis, label) {
  const f = box.size / 600;
  const X = (x) => box.x + Math.floor((x + 0.5) * f);
  const from = box.y + Math.floor((axis.row - 7) * f);
  const to = box.y + Math.ceil((axis.row + 8) * f);
  const axisInk = axis.clean.map((x) => columnInk(shot, X(x), from, to));
  const least = Math.min(...axisInk);
  const most = Math.max(...axisInk);
  assert.ok(least > 0.6 * f, `${label}: the axis fades to ${least.toFixed(2)} of ${f.toFixed(2)}`);
  assert.ok(
    most / least < 1.35,
    `${label}: the axis is ${least.toFixed(2)} to ${most.toFixed(2)} wide`,
  );
  const base = axisInk.sort((a, b) => a - b)[axisInk.length >> 1];
  const tickInk = axis.ticks.map((t) => {
    let ink = 0;
    for (let x = Math.floor((t - 2) * f); x <= Math.ceil((t + 3) * f); ++x) {
      ink += columnInk(shot, box.x + x, from, to) - base;
    }
    return ink;
  });
  const expected = 9 * f * f; // nine rows of the tick beside the axis, one column
  tickInk.forEach((ink, i) => {
    assert.ok(
      ink > 0.5 * expected,
      `${label}: tick ${i + 1} of ${tickInk.length} shows ${ink.toFixed(2)} of ${expected.toFixed(2)}`,
    );
  });
  const ratio = Math.max(...tickInk) / Math.min(...tickInk);
  assert.ok(ratio < 1.5, `${label}: ticks differ in width by ${ratio.toFixed(2)}`);
}

test('the picture keeps every line of the axis and its ticks at every scale', async () => {
  const axis = axisOf(axisFrame());
  assert.ok(axis.ticks.length >= 15, String(axis.ticks));
  // CSS scales, each at a device-pixel ratio; the picture's pixels per frame
  // pixel are their product (2.83 on a 1920 x 1080 projector at ratio 2).
  const cases = [
    [0.62, 1],
    [0.786, 1],
    [0.862, 1],
    [0.918, 1],
    [1, 1],
    [1.415, 1],
    [1.415, 2],
    [0.786, 2],
  ];
  for (const [scale, ratio] of cases) {
    // Below 0.8 the page scales the design to its width and scrolls, and a
    // scroll bar may take some width.
    const viewport = { width: Math.ceil(1018 * scale), height: Math.ceil(763 * scale) };
    const page = await open('?axes&rot-x=0&rot-y=0', {
      screen: { ...viewport, deviceScaleFactor: ratio },
    });
    const shown = await page.evaluate(() => {
      const canvas = document.getElementById('PaintBox1');
      const r = canvas.getBoundingClientRect();
      return {
        left: r.left,
        top: r.top,
        width: r.width,
        pixels: canvas.width,
        scale: +document.getElementById('stage').style.transform.match(/[\d.]+/)[0],
      };
    });
    const label = `scale ${scale} at ratio ${ratio}`;
    assert.ok(Math.abs(shown.scale - scale) < 0.02, `${label}: the page chose ${shown.scale}`);
    // One canvas pixel per device pixel.
    assert.equal(shown.pixels, Math.round(shown.width * ratio), label);
    const shot = decodePng(Buffer.from(await page.screenshot()));
    const box = {
      x: Math.round(shown.left * ratio),
      y: Math.round(shown.top * ratio),
      size: shown.pixels,
    };
    checkAxisAndTicks(shot, box, axis, label);
    await closePage(page);
  }
});

// Every control a person works with: visible on the screen (after scrolling
// to it where the page scrolls); sliders and buttons take a touch 24 x 24 CSS
// pixels around their middle, boxes and radio buttons one at their middle
// (their designed rows lie closer than that).
async function checkReachable(page, label) {
  const names = await page.$$eval('#Form1 input:not([readonly]), #Form1 button', (inputs) =>
    inputs.filter((e) => !e.closest('[hidden]')).map((e) => e.id),
  );
  assert.ok(names.length >= 15, `${label}: ${names}`);
  for (const name of names) {
    const spot = await page.$eval('#' + name, (e) => {
      e.scrollIntoView({ block: 'center', inline: 'center' });
      const r = (e.closest('label') || e).getBoundingClientRect();
      const x = r.left + r.width / 2;
      const y = r.top + r.height / 2;
      const control = e.closest('label') || e;
      const hits = [
        [0, 0],
        [-11.5, -11.5],
        [11.5, -11.5],
        [-11.5, 11.5],
        [11.5, 11.5],
      ].filter(([dx, dy]) => control.contains(document.elementFromPoint(x + dx, y + dy))).length;
      const wide = e.type === 'range' || e.tagName === 'BUTTON';
      return {
        x,
        y,
        hits,
        wide,
        right: r.right,
        bottom: r.bottom,
        left: r.left,
        top: r.top,
        width: innerWidth,
        height: innerHeight,
      };
    });
    // Across the screen's width whole; down it whole, or (a slider taller
    // than a phone's screen) with its middle on the screen.
    const tall = spot.bottom - spot.top > spot.height;
    assert.ok(
      spot.left >= -0.5 &&
        spot.right <= spot.width + 0.5 &&
        (tall
          ? spot.y >= 0 && spot.y <= spot.height
          : spot.top >= -0.5 && spot.bottom <= spot.height + 0.5),
      `${label}: ${name} lies outside the screen: ${JSON.stringify(spot)}`,
    );
    assert.equal(
      spot.hits,
      spot.wide ? 5 : Math.max(spot.hits, 1),
      `${label}: ${name} takes no ${spot.wide ? '24 x 24 ' : ''}touch at its middle`,
    );
    assert.ok(spot.hits >= 1, `${label}: ${name} takes no touch at its middle`);
  }
}

// A finger on the screen: down, a few moves, up (Chromium's touch events).
async function drag(page, from, to) {
  const cdp = await page.createCDPSession();
  const point = (p) => [{ x: p.x, y: p.y }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let step = 1; step <= 5; ++step) {
    const at = {
      x: from.x + ((to.x - from.x) * step) / 5,
      y: from.y + ((to.y - from.y) * step) / 5,
    };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(at) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

async function middleOf(page, selector) {
  return page.$eval(selector, (e) => {
    e.scrollIntoView({ block: 'center' });
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2, left: r.left, width: r.width };
  });
}

test('tablets and phones: everything on the screen, and every kind of control by touch', async () => {
  const devices = [
    ['iPad landscape', { width: 1024, height: 768 }, 2],
    ['iPad portrait', { width: 768, height: 1024 }, 2],
    ['phone portrait', { width: 390, height: 844 }, 3],
    ['phone landscape', { width: 844, height: 390 }, 3],
  ];
  for (const [label, viewport, ratio] of devices) {
    const page = await open('', {
      screen: { ...viewport, deviceScaleFactor: ratio, isMobile: true, hasTouch: true },
    });
    // The page is as wide as the screen: nothing to the right of it.
    const widths = await page.evaluate(() => [
      innerWidth,
      visualViewport.width,
      document.documentElement.scrollWidth,
    ]);
    assert.deepEqual(widths, [viewport.width, viewport.width, viewport.width], label);
    await checkReachable(page, label);

    // A slider dragged by a finger, and a tap at once after it.
    const edit = (id) => page.$eval('#' + id, (e) => e.value);
    const bar = await middleOf(page, '#ScrollBar4');
    await drag(page, bar, { x: bar.left + bar.width * 0.1, y: bar.y });
    assert.notEqual(await edit('Edit1'), '250', `${label}: the voltage slider did not move`);
    await page.tap('#Button5'); // "Null" of the current
    assert.equal(await edit('Edit2'), '0', `${label}: a tap after the drag was lost`);
    await page.tap('#CheckBox1-box'); // a box and a radio button by their captions
    assert.equal(await isChecked(page, '#CheckBox1'), true, label);
    await page.tap('#RadioButton4-box');
    assert.equal(await isChecked(page, '#RadioButton4'), true, label);
    await page.tap('#Button1'); // "Info"
    assert.equal(await page.$eval('#Form1', (e) => e.dataset.page), 'info', label);
    // The log opened and a row taken: readable and worked by touch.
    await page.tap('#Button6'); // back to the simulation
    await page.tap('#Button9');
    await page.tap('#log-take');
    await checkLogReadable(page, label);
    await closePage(page);
  }
});

// The open log's text at 12 CSS pixels at least, every target in it 24 x 24
// at least, and each row's delete button within the log's width.
async function checkLogReadable(page, label) {
  const found = await page.evaluate(() => {
    const log = document.getElementById('log');
    const box = log.getBoundingClientRect();
    const scale = box.width / log.offsetWidth; // what the page makes of its pixels
    const font = parseFloat(getComputedStyle(log).fontSize) * scale;
    // A check box is worked by its caption's label, which is the target.
    const small = [...log.querySelectorAll('button, select, input:not([type="checkbox"]), .tick')]
      .filter((e) => e.offsetParent !== null)
      .map((e) => [e.id || e.textContent.trim().slice(0, 20), e.getBoundingClientRect()])
      .filter(([, r]) => r.height < 23.5 || (r.width < 23.5 && r.width > 0))
      .map(([name, r]) => `${name} ${r.width.toFixed(1)}x${r.height.toFixed(1)}`);
    const remove = log.querySelector('#log-table tbody button')?.getBoundingClientRect();
    return {
      font,
      small,
      removeInside: !remove || (remove.left >= box.left && remove.right <= box.right),
    };
  });
  assert.ok(found.font >= 12, `${label}: the log's text at ${found.font} px`);
  assert.deepEqual(found.small, [], `${label}: targets below 24 px`);
  assert.ok(found.removeInside, `${label}: a row's delete button out of the log's width`);
  // The plot inside its box, whatever the page's scale: never over the
  // buttons beneath it.
  await page.waitForFunction(() => window.Chart);
  await page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 50))),
  );
  const plot = await page.evaluate(() =>
    ['log-plot', 'log-plot-box'].map((id) =>
      document.getElementById(id).getBoundingClientRect().toJSON(),
    ),
  );
  const [canvas, box] = plot;
  const inside =
    ['left', 'top'].every((k) => canvas[k] >= box[k] - 0.5) &&
    ['right', 'bottom'].every((k) => canvas[k] <= box[k] + 0.5);
  assert.ok(
    inside,
    `${label}: the plot ${JSON.stringify(canvas)} beyond its box ${JSON.stringify(box)}`,
  );
}

test('windows smaller and larger than the design: the log never covers the sliders', async () => {
  for (const viewport of [
    { width: 1366, height: 658 },
    { width: 1920, height: 960 },
    { width: 1024, height: 660 },
  ]) {
    const page = await open('', { screen: viewport });
    await click(page, '#Button9');
    await click(page, '#log-take');
    const rects = await page.evaluate(() =>
      Object.fromEntries(
        ['log', 'Panel1', 'Panel2', 'Form1'].map((id) => [
          id,
          document.getElementById(id).getBoundingClientRect().toJSON(),
        ]),
      ),
    );
    const apart = (a, b) =>
      a.right <= b.left + 0.5 ||
      b.right <= a.left + 0.5 ||
      a.bottom <= b.top + 0.5 ||
      b.bottom <= a.top + 0.5;
    const label = `${viewport.width} x ${viewport.height}`;
    assert.ok(apart(rects.log, rects.Panel1), `${label}: the log covers the apparatus sliders`);
    assert.ok(apart(rects.log, rects.Panel2), `${label}: the log covers the view sliders`);
    const scale = await page.$eval('#stage', (e) => +e.style.transform.match(/[\d.]+/)[0]);
    if (viewport.width === 1920) assert.ok(scale > 1.1, `${label}: scale ${scale}`);
    // The window stays readable with the log open; the log never shrinks.
    assert.ok(scale >= 0.8, `${label}: the window at ${scale}`);
    await checkLogReadable(page, label);
    await closePage(page);
  }
});

test('the number format follows the page language, not the browser', async () => {
  for (const [query, locale, current] of [
    ['?lang=de', 'en-US', '1,1'],
    ['?lang=en', 'de-DE', '1.1'],
    ['', 'de-DE', '1,1'],
    ['', 'en-GB', '1.1'],
  ]) {
    const page = await open(query, { locale });
    assert.equal(await page.$eval('#Edit2', (e) => e.value), current, `${query} in ${locale}`);
    await click(page, '#Button9');
    await click(page, '#log-take');
    const typed = current === '1,1' ? '8,5' : '8.5';
    await fill(page, '#log-table tbody tr:nth-child(1) input', typed);
    await pressIn(page, '#log-table tbody tr:nth-child(1) input', 'Enter');
    const cells = await page.$$eval('#log-table tbody tr:nth-child(1) td', (tds) =>
      tds.map((td) => td.textContent),
    );
    assert.equal(cells[7], current === '1,1' ? '4,25' : '4.25', `${query} in ${locale}`); // after the delete button and the own uncertainty's field
    await closePage(page);
  }
});

test('link notices: short, decoded, closable, never over a control, gone after a change', async () => {
  const many = Array.from({ length: 3000 }, (_, i) => `x${i}=1`).join('&');
  const page = await open(`?gr%C3%B6%C3%9Fe=1&${many}`, { screen: { width: 1366, height: 768 } });
  const lines = await page.$$eval('#notices-text p', (ps) => ps.map((p) => p.textContent));
  assert.deepEqual(lines.slice(0, 1), [
    '„größe=1“ wird ignoriert: diesen Parameter kennt die Seite nicht.',
  ]);
  assert.equal(lines.length, 4);
  assert.equal(lines[3], '… und 2998 weitere');
  const [notice, form] = await page.evaluate(() =>
    ['notices', 'Form1'].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()),
  );
  assert.ok(
    notice.bottom <= form.top + 0.5,
    `${JSON.stringify(notice)} over ${JSON.stringify(form)}`,
  );
  assert.ok(notice.height < 120, String(notice.height));
  await click(page, '#notices-close');
  assert.equal(await page.$eval('#notices', (e) => e.hidden), true);
  await closePage(page);

  const escaped = await open('?colour=red');
  await escaped.keyboard.press('Escape');
  assert.equal(await escaped.$eval('#notices', (e) => e.hidden), true);
  await closePage(escaped);

  const changed = await open('?colour=red');
  await click(changed, '#Button5'); // the current to zero: a setting changed
  assert.equal(await changed.$eval('#notices', (e) => e.hidden), true);
  await closePage(changed);
});

test('in a sandboxed frame the page says it cannot save and offers the table to copy', async () => {
  // The course's page holds the whole frame; within the frame the page
  // scrolls to the log below the window.
  const page = await openPage(browser(), origin + '/course.html', {
    ready: false,
    screen: { width: 1200, height: 900 },
  });
  const downloads = await catchDownloads(page, join(work, 'downloads'));
  const frame = await (await page.waitForSelector('iframe')).contentFrame();
  await frame.waitForSelector('body[data-ready="true"]');
  await click(frame, '#Button9');
  assert.equal(await frame.$eval('#log-embedded', (e) => e.hidden), false);
  await click(frame, '#log-take');
  await fill(frame, '#log-table tbody tr:nth-child(1) input', '8,5');
  await pressIn(frame, '#log-table tbody tr:nth-child(1) input', 'Enter');
  await click(frame, '#log-csv');
  const message = await frame.$eval('#log-message', (e) => e.textContent);
  assert.match(message, /darf keine Dateien speichern/);
  assert.doesNotMatch(message, /Gespeichert/);
  const offered = await frame.$eval('#log-fallback', (e) => (e.hidden ? '' : e.value));
  assert.match(offered, /^Messunsicherheit\tgum\t[^\n]*\n(?:[^\n]*\n){4}U_a \(V\)\tI \(A\)/);
  assert.match(offered, /\n250\t1,1\t0,7616\t0\t8,5\t\t4,25\t/);
  await click(frame, '#log-png');
  assert.match(await frame.$eval('#log-message', (e) => e.textContent), /Kontextmenü/);
  // Nothing was saved: "ENDE" still asks.
  await click(frame, '#Button2');
  assert.equal(await frame.$eval('#discard', (e) => e.hidden), false);
  assert.equal(downloads.count(), 0);
  await closePage(page);
});

test('rows survive a reload and go once saved', async () => {
  const page = await open();
  // The browser asks before a page with unsaved rows is left; the person reloads all the same.
  page.on('dialog', (dialog) => dialog.accept());
  await click(page, '#Button9');
  await click(page, '#log-take');
  await fill(page, '#log-table tbody tr:nth-child(1) input', '8,5');
  await pressIn(page, '#log-table tbody tr:nth-child(1) input', 'Enter');
  await click(page, '#log-take');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.$eval('#restore', (e) => e.hidden), false);
  assert.match(await page.$eval('#restore-detail', (e) => e.textContent), /Zeilen: 2/);
  await click(page, '#restore-yes');
  const cells = await page.$$eval('#log-table tbody tr:nth-child(1) td', (tds) =>
    tds.map((td) => td.textContent),
  );
  assert.equal(await page.$eval('#log-table tbody tr:nth-child(1) input', (e) => e.value), '8,5');
  assert.equal(cells[7], '4,25'); // after the delete button and the own uncertainty's field
  assert.equal(await page.$$eval('#log-table tbody tr[data-row]', (rows) => rows.length), 2);
  // Saved: nothing is offered at the next start.
  const downloads = await catchDownloads(page, join(work, 'downloads'));
  await downloads.next(() => click(page, '#log-csv'));
  assert.match(await page.$eval('#log-message', (e) => e.textContent), /an den Browser übergeben/);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.$eval('#restore', (e) => e.hidden), true);

  // Discarded at the question: gone too.
  await click(page, '#Button9');
  await click(page, '#log-take');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await click(page, '#restore-no');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.$eval('#restore', (e) => e.hidden), true);
  await closePage(page);
});

test('each tab keeps its own rows; those of a closed tab, checked and limited, go to the next', async () => {
  const keptRows = (page) =>
    page.evaluate(() =>
      Object.keys(localStorage)
        .filter((key) => /^fadenstrahlrohr\.log\.[0-9a-z]+$/.test(key))
        .map((key) => localStorage.getItem(key)),
    );
  const first = await open();
  await click(first, '#Button9');
  await click(first, '#log-take');
  // A second tab: the first one's rows are not offered while it is open,
  // and its own rows, discarded, leave them alone.
  const second = await openTab(first, pageUrl);
  assert.equal(await second.$eval('#restore', (e) => e.hidden), true);
  await click(second, '#Button9');
  await click(second, '#log-take');
  assert.equal((await keptRows(second)).length, 2);
  await click(second, '#Button2');
  await click(second, '#discard-yes');
  const left = await keptRows(second);
  assert.equal(left.length, 1);
  assert.match(left[0], /^250 1100 0 0\.0007616\d* - - designed - [-0-9.]+\n$/);
  await first.close();
  // Rows of a tab long gone, two of them broken, more than a log holds.
  const good = '250 1100 0 0.0007616 8.5 -\n';
  await second.evaluate(
    (rows) => localStorage.setItem('fadenstrahlrohr.log.gone', rows),
    'kaputt\n250 1100 0 1e-320 8.5 -\n' + good.repeat(300),
  );
  const third = await openTab(second, pageUrl);
  assert.match(await third.$eval('#restore-detail', (e) => e.textContent), /Zeilen: 303/);
  await click(third, '#restore-yes');
  assert.equal(await third.$$eval('#log-table tbody tr[data-row]', (rows) => rows.length), 200);
  assert.equal(
    await third.$eval('#log-message', (e) => e.textContent),
    'Wiederhergestellt: 200 von 303 Zeilen. Beschädigt oder unmöglich, daher weggelassen: 2. ' +
      'Weggelassen, weil das Protokoll höchstens 200 Zeilen hält: 101.',
  );
  assert.equal(await third.$eval('#log-take', (e) => e.disabled), true);
  const kept = await keptRows(third);
  assert.equal(kept.length, 1);
  assert.equal(kept[0].split('\n').length, 201);
  // A storage that is full is said once, and the rows stay.
  await click(third, '#log-table tbody tr:nth-child(1) button');
  await third.evaluate(() => {
    let i = 0;
    for (let size = 1 << 20; size >= 1; size >>= 1) {
      try {
        for (;;) localStorage.setItem(`filler.${i++}`, 'x'.repeat(size));
      } catch (full) {
        // on with smaller blocks
      }
    }
  });
  await click(third, '#log-take');
  await third.waitForFunction(
    () => /Speicher des Browsers ist voll/.test(document.getElementById('log-message').textContent),
    { timeout: 5000 },
  );
  assert.equal(await third.$$eval('#log-table tbody tr[data-row]', (rows) => rows.length), 200);
  await closePage(third);
});

// WCAG's contrast ratio of two colours "rgb(r, g, b)".
function contrast(a, b) {
  const luminance = (colour) => {
    const [r, g, b2] = colour
      .match(/\d+(\.\d+)?/g)
      .slice(0, 3)
      .map((v) => {
        const c = +v / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b2;
  };
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

test('the focus ring stands out from every ground', async () => {
  const page = await open();
  const seen = [];
  for (let i = 0; i < 24; ++i) {
    await page.keyboard.press('Tab');
    seen.push(
      await page.evaluate(() => {
        const e = document.activeElement;
        if (!e || e === document.body) return null; // the tab order went round
        const style = getComputedStyle(e);
        let ground = e.parentElement;
        while (
          ground &&
          getComputedStyle(ground).backgroundColor.match(/rgba\(.*, 0\)|transparent/)
        ) {
          ground = ground.parentElement;
        }
        return {
          id: e.id || e.tagName,
          outline: style.outlineColor,
          width: style.outlineWidth,
          halo: style.boxShadow.match(/rgba?\([^)]*\)/)?.[0] ?? '',
          ground: ground ? getComputedStyle(ground).backgroundColor : 'rgb(38, 74, 74)',
        };
      }),
    );
  }
  assert.ok(seen.filter(Boolean).length >= 20);
  for (const s of seen.filter(Boolean)) {
    const best = Math.max(contrast(s.outline, s.ground), s.halo ? contrast(s.halo, s.ground) : 0);
    assert.ok(
      best >= 3,
      `${s.id}: ring ${s.outline} / ${s.halo} on ${s.ground}: ${best.toFixed(2)}`,
    );
    assert.equal(s.width, '2px', s.id);
  }
  await closePage(page);
});

test('printed: the window across an A4 page in its colours, the log below it', async () => {
  const page = await open();
  await click(page, '#Button9');
  await click(page, '#log-take');
  await page.emulateMediaType('print');
  await page.waitForFunction(
    () =>
      document.body.dataset.layout === 'below' &&
      document.getElementById('Form1').getBoundingClientRect().width <= 720,
  );
  const [form, log] = await page.evaluate(() =>
    ['Form1', 'log'].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()),
  );
  assert.ok(form.width <= 720 && form.width > 650, String(form.width));
  assert.ok(log.top >= form.bottom, `${log.top} < ${form.bottom}`);
  assert.equal(await page.$eval('#Panel6', (e) => getComputedStyle(e).printColorAdjust), 'exact');
  const pdf = await page.pdf({ format: 'A4', printBackground: false });
  assert.ok(pdf.length > 10000, String(pdf.length));
  await closePage(page);
});
