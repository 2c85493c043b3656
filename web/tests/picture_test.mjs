// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture and the page as a whole in headless Chromium (Debian's), opened
// from a file: the picture equals the native double path's frame pixel for
// pixel, links set it up and say what they ignore, the page keeps to its
// Content-Security-Policy, says when its core cannot start, and "ENDE" ends
// and restarts it.
//   node web/tests/picture_test.mjs PAGE.html FRAME_DUMP
// FRAME_DUMP is tools/frame_dump of a double build (FSR_CORE_DOUBLE).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromiumSuite, canvasRgb, differingInside, text, shown } from './chromium_suite.mjs';
import { catchDownloads, click, closePage, fill, isChecked, openPage, pressIn } from './driver.mjs';

const { pagePath, pageUrl, work, open, nativeRgb, browser } = chromiumSuite('picture_test.mjs');

test('the start-up picture is the native double frame, outline and all', async () => {
  const page = await open();
  assert.deepEqual(await canvasRgb(page), nativeRgb(''));
  await closePage(page);
});

test('settings from a link draw the native frame for them', async () => {
  // The same words for the page and for the native reference.
  const cases = [
    'voltage=200&current=1,5&axes&no-z-axis&rot-x=0&rot-y=0&beam-width=3',
    'voltage=100&angle=-30.5&rot-x=-90&rot-y=180&beam-width=5&no-cube',
    'current=-2&coils&axes&rot-x=60&rot-y=-90',
    'current=0&beam-width=1',
    'voltage=178&current=2,187&angle=2.2&rot-x=60&rot-y=-90',
    // Another tube with its marks, the real field, the exact stepping and
    // the earth's field.
    'tube=r150-n130&marks&coils&current=1,5',
    'field=coils&integrator=exact&earth-field&heading=90&voltage=300&rot-x=0&rot-y=0',
  ];
  for (const query of cases) {
    const page = await open('?' + query);
    assert.equal(differingInside(await canvasRgb(page), nativeRgb(query)), 0, query);
    await closePage(page);
  }
});

test('a bad link parameter is named in a German notice and ignored', async () => {
  const page = await open('?voltage=401&axes&colour=red');
  const notices = await page.$eval('#notices', (e) => (e.hidden ? '' : e.textContent));
  assert.match(notices, /„voltage=401“ wird ignoriert: erlaubt sind 10 bis 400 Volt/);
  assert.match(notices, /„colour=red“ wird ignoriert/);
  assert.equal(await text(page, 'Edit1'), '250');
  assert.equal(await isChecked(page, '#CheckBox1'), true);
  await closePage(page);
});

// Long input as a person may paste it: a 2,000,000-character link gets one
// notice and the page works; a diameter field takes 16 characters, and
// 2,000,000 put in by a script reach the core through its heap and come
// back as a short message.
test('very long links and diameters give a notice, not a dead page', async () => {
  const page = await open('?voltage=200&lang=en&' + 'x'.repeat(2_000_000));
  assert.match(
    await page.$eval('#notices', (e) => e.textContent),
    /Der Link ist mit 2000020 Zeichen zu lang \(höchstens 65536\)/,
  );
  assert.equal(await text(page, 'Edit1'), '250');
  await click(page, '#Button9');
  await click(page, '#log-take');
  const field = '#log-table tbody tr:nth-child(1) input';
  assert.equal(await page.$eval(field, (e) => e.maxLength), 16);
  await page.$eval(field, (e) => {
    e.value = 'x'.repeat(2_000_000);
    e.dispatchEvent(new Event('change'));
  });
  const said = await page.$eval('#log-table', (e) => e.textContent);
  assert.match(said, /„x{40}…“ ist keine Zahl/);
  assert.ok(said.length < 1000, String(said.length));
  await fill(page, field, '8,5');
  await pressIn(page, field, 'Enter');
  assert.equal(await page.$eval(field, (e) => e.value), '8,5');
  await closePage(page);
});

// The page under its own Content-Security-Policy: it starts, draws, plots
// and saves without one violation, and asks for nothing but its own file
// and data: and blob: addresses.
test('the page works under its Content-Security-Policy and sends nothing', async () => {
  const url = pageUrl + '?axes';
  const requests = [];
  const page = await openPage(browser(), url, {
    before: async (p) => {
      p.on('request', (request) => requests.push(request.url()));
      await p.evaluateOnNewDocument(() => {
        window.violations = [];
        document.addEventListener('securitypolicyviolation', (e) =>
          window.violations.push(`${e.violatedDirective} ${e.blockedURI}`),
        );
      });
    },
  });
  const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (e) => e.content);
  assert.match(policy, /default-src 'none'/);
  // The file is ASCII alone (its scripts' hashes count as written), which
  // the browser decodes faster; the page shows its words all the same.
  assert.doesNotMatch(readFileSync(pagePath, 'latin1'), /[^\t\n\r\x20-\x7e]/);
  assert.equal(await page.$eval('#electron-back', (e) => e.textContent), '◀');
  assert.doesNotMatch(policy, /script-src[^;]*'unsafe-inline'/);
  // Its own fonts, added after the first frame from data the policy allows,
  // are in use once the page is ready.
  assert.deepEqual(
    await page.evaluate(() =>
      [...document.fonts]
        .filter((face) => face.family.includes('Fadenstrahlrohr Sans'))
        .map((face) => `${face.weight} ${face.status}`)
        .sort(),
    ),
    ['bold loaded', 'normal loaded'],
  );
  assert.equal(differingInside(await canvasRgb(page), nativeRgb('axes')), 0);
  await click(page, '#Button9');
  await click(page, '#log-take');
  await fill(page, '#log-table tbody tr:nth-child(1) input', '14');
  await pressIn(page, '#log-table tbody tr:nth-child(1) input', 'Enter');
  await page.waitForFunction(() => window.Chart && document.getElementById('log-plot').width > 0);
  const downloads = await catchDownloads(page, join(work, 'downloads'));
  await downloads.next(() => click(page, '#log-csv'));
  await downloads.next(() => click(page, '#log-png'));
  assert.deepEqual(await page.evaluate(() => window.violations), []);
  for (const address of requests) {
    assert.ok(
      address === url || /^(data|blob):/.test(address),
      `a request for ${address.slice(0, 80)}`,
    );
  }
  await closePage(page);
});

// A browser without WebAssembly (or a frame that forbids it): the page says
// what is missing in its language instead of staying blank.
test('a core that cannot start gives a notice, not a blank page', async () => {
  for (const [query, locale, language, start] of [
    ['', 'de-DE', 'de', 'Die Simulation konnte nicht starten.'],
    ['', 'en-GB', 'en', 'The simulation could not start.'],
    ['?lang=de', 'en-GB', 'de', 'Die Simulation konnte nicht starten.'],
  ]) {
    const page = await openPage(browser(), pageUrl + query, {
      locale,
      ready: false,
      before: (p) =>
        p.evaluateOnNewDocument(() => {
          delete globalThis.WebAssembly;
        }),
    });
    await page.waitForSelector('body[data-ready="failed"]');
    assert.equal(await shown(page, 'failed'), true);
    const said = await page.$$eval('#failed p[lang]', (ps) =>
      ps.filter((p) => !p.hidden).map((p) => [p.lang, p.textContent]),
    );
    assert.equal(said.length, 1, `${query} ${locale}`);
    assert.equal(said[0][0], language);
    assert.ok(said[0][1].startsWith(start), said[0][1]);
    assert.notEqual(await page.$eval('#failed-reason', (e) => e.textContent), '');
    assert.equal(await page.evaluate(() => document.documentElement.lang), language);
    await closePage(page);
  }
});

test('ENDE ends the simulation with a notice and it starts again', async () => {
  const page = await open('?voltage=300');
  await click(page, '#Button9'); // the log ends with the simulation
  await click(page, '#Button2');
  assert.equal(await page.$eval('#ended', (e) => e.hidden), false);
  assert.equal(await page.$eval('#log', (e) => e.hidden), true);
  await click(page, '#restart');
  assert.equal(await page.$eval('#ended', (e) => e.hidden), true);
  assert.equal(await text(page, 'Edit1'), '250');
  assert.deepEqual(await canvasRgb(page), nativeRgb(''));
  // The cover and the page around the window take the design's colour; the
  // style sheet's own, for a page whose core cannot start, is the same.
  const colours = await page.evaluate(() => {
    const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules]);
    const sheet = rules.find((rule) => rule.selectorText === ':root').style;
    const set = document.documentElement.style;
    const names = ['--window', '--window-cover'];
    return {
      sheet: names.map((name) => sheet.getPropertyValue(name).trim()),
      design: names.map((name) => set.getPropertyValue(name).trim()),
    };
  });
  assert.deepEqual(colours.sheet, colours.design);
  assert.equal(colours.design[0], '#264a4a');
  await closePage(page);
});
