// The browser edition in headless Chromium (Debian's), opened from a file:
// its picture equals the native double path's frame pixel for pixel, its
// controls act as on the desktop, links set up an experiment, the pages
// switch, and "ENDE" ends and restarts (the page at other sizes and on
// touch screens: classroom_test.mjs).
//   node web/tests/web_test.mjs PAGE.html FRAME_DUMP
// FRAME_DUMP is tools/frame_dump of a double build (FSR_CORE_DOUBLE).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  catchDownloads,
  chord,
  click,
  closePage,
  emulateContrast,
  fill,
  isChecked,
  launchChromium,
  nativeRgb as native,
  openPage,
  pressIn,
  testArguments,
} from './driver.mjs';

const { pagePath, pageUrl, frameDump, work, done } = testArguments('web_test.mjs');
let browser;

before(async () => {
  browser = await launchChromium(work);
});
after(async () => {
  await browser?.close();
  done();
});

const open = (query = '', screen = { width: 1018, height: 763 }, locale = 'de-DE') =>
  openPage(browser, pageUrl + query, { screen, locale });

// The canvas as RGB bytes, row by row.
async function canvasRgb(page) {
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

const nativeRgb = (settings) => native(frameDump, work, settings);

// Pixels that differ inside the one-pixel outline (which shows the pen of
// the frame before, and so the number of frames drawn).
function differingInside(a, b, size = 600) {
  let differing = 0;
  for (let y = 1; y < size - 1; ++y) {
    for (let x = 1; x < size - 1; ++x) {
      const i = (y * size + x) * 3;
      if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++differing;
    }
  }
  return differing;
}

const text = (page, id) => page.$eval('#' + id, (e) => e.value);
const shown = (page, id) => page.$eval('#' + id, (e) => !e.closest('[hidden]'));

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

// The keys on every slider, from the table the desktop window's test reads
// too: both faces move a slider the same way.
test('slider keys move as in the desktop window', async () => {
  const cases = JSON.parse(readFileSync(new URL('../../tests/slider_keys.json', import.meta.url)));
  const page = await open();
  for (const { bar, from, key, to } of cases) {
    await page.$eval(
      '#' + bar,
      (e, v) => {
        e.value = v;
        e.dispatchEvent(new Event('input'));
      },
      from,
    );
    await page.focus('#' + bar);
    const shift = key.startsWith('Shift+');
    if (shift) await page.keyboard.down('Shift');
    await page.keyboard.press(shift ? key.slice(6) : key);
    if (shift) await page.keyboard.up('Shift');
    assert.equal(await page.$eval('#' + bar, (e) => +e.value), to, `${bar} at ${from}, ${key}`);
  }
  await closePage(page);
});

test('controls act as designed and the fields show the positions', async () => {
  const page = await open();
  assert.equal(await text(page, 'Edit2'), '1,1'); // a German browser's comma
  await page.focus('#ScrollBar1');
  await page.keyboard.press('ArrowDown');
  assert.equal(await text(page, 'Edit7'), '8');
  await page.keyboard.press('PageDown');
  assert.equal(await text(page, 'Edit7'), '13');
  await click(page, '#Button3');
  assert.equal(await text(page, 'Edit7'), '0');
  assert.equal(await text(page, 'Edit8'), '0');

  assert.equal(await shown(page, 'CheckBox2'), false);
  await click(page, '#CheckBox1');
  assert.equal(await shown(page, 'CheckBox2'), true);
  await click(page, '#CheckBox3');
  await click(page, '#CheckBox1');
  await click(page, '#CheckBox1');
  assert.equal(await isChecked(page, '#CheckBox3'), false); // ticks kept
  assert.equal(await isChecked(page, '#CheckBox2'), true);

  await page.$eval('#ScrollBar5', (e) => {
    e.value = -15;
    e.dispatchEvent(new Event('input'));
  });
  assert.equal(await text(page, 'Edit3'), '-1,5');
  await click(page, '#Button4');
  assert.equal(await text(page, 'Edit3'), '0');
  await click(page, '#Button5');
  assert.equal(await text(page, 'Edit2'), '0');
  await click(page, '#RadioButton4');
  await page.waitForFunction(() => location.search.includes('beam-width=4'));
  const link = new URL(page.url()).search;
  assert.match(link, /current=0/);
  assert.match(link, /beam-width=4/);
  assert.match(link, /no-y-axis/);
  await closePage(page);
});

// What each control sets off in the model, from the table the desktop
// window's test reads too: apparatus changes run the trajectory again before
// the frame, view and display changes only draw, a control set to what it
// already shows does nothing, and a button that hides itself hands the
// keyboard to the one shown in its place.
test('every control raises its handler as on the desktop', async () => {
  const cases = JSON.parse(
    readFileSync(new URL('../../tests/handler_cases.json', import.meta.url)),
  );
  const page = await open();
  const counts = () => page.$eval('#Form1', (e) => [+e.dataset.runs, +e.dataset.frames]);
  for (const c of cases) {
    await page.goto(pageUrl);
    await page.waitForSelector('body[data-ready="true"]');
    const before = await counts();
    const picture = await canvasRgb(page);
    if (c.slide) {
      await page.$eval(
        '#' + c.slide[0],
        (e, value) => {
          e.value = value;
          e.dispatchEvent(new Event('input'));
        },
        c.slide[1],
      );
    } else if (c.key) {
      await page.focus('#' + c.key[0]);
      await page.keyboard.press(c.key[1]);
    } else {
      await click(page, '#' + c.click);
    }
    const after = await counts();
    assert.deepEqual([after[0] - before[0], after[1] - before[1]], [c.runs, c.frames], c.name);
    // A frame that shows something new is on the canvas before the handler returns.
    if (c.runs > 0) assert.notDeepEqual(await canvasRgb(page), picture, c.name);
    for (const [id, value] of Object.entries(c.fields ?? {})) {
      assert.equal(await text(page, id), value, `${c.name}: ${id}`);
    }
    for (const id of c.shown ?? []) assert.equal(await shown(page, id), true, `${c.name}: ${id}`);
    for (const id of c.hidden ?? []) assert.equal(await shown(page, id), false, `${c.name}: ${id}`);
    if (c.focus) {
      assert.equal(await page.evaluate(() => document.activeElement.id), c.focus, c.name);
    }
  }
  await closePage(page);
});

test('the three pages switch like their buttons say', async () => {
  const page = await open();
  const state = async () => [
    await shown(page, 'Panel4'),
    await shown(page, 'Image1'),
    await shown(page, 'Image3'),
    await shown(page, 'Button1'),
    await shown(page, 'Button6'),
    await shown(page, 'Button7'),
    await shown(page, 'Button8'),
  ];
  assert.deepEqual(await state(), [false, false, false, true, false, true, false]);
  await click(page, '#Button1');
  assert.deepEqual(await state(), [true, true, false, false, true, true, false]);
  await click(page, '#Button7');
  assert.deepEqual((await state()).slice(2), [true, true, false, false, true]);
  await click(page, '#Button8');
  assert.deepEqual(await state(), [false, false, false, true, false, true, false]);
  // By keyboard: Enter on "Info", Escape back.
  await page.focus('#Button1');
  await page.keyboard.press('Enter');
  assert.equal(await shown(page, 'Image1'), true);
  // The focus goes to "Simulation", which took the place of "Info".
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Button6');
  await page.keyboard.press('Escape');
  assert.deepEqual(await state(), [false, false, false, true, false, true, false]);
  await closePage(page);
  const info = await open('?page=coils');
  assert.equal(await shown(info, 'Image3'), true);
  await closePage(info);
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
  const page = await openPage(browser, url, {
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
        .filter((face) => face.family.includes('Liberation Sans'))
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
    const page = await openPage(browser, pageUrl + query, {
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
  await closePage(page);
});

// The measurement log as a student uses it: rows at two voltages, a typed
// diameter (a bad one first), the program's own diameter, the evaluation,
// the CSV download, and the question before unsaved rows are lost.
test('the measurement log takes rows, evaluates them and asks before they are lost', async () => {
  const page = await open();
  assert.equal(await shown(page, 'log'), false);
  await click(page, '#Button9');
  assert.equal(await shown(page, 'log'), true);
  assert.equal(
    await page.$eval('#log-title', (e) => e.textContent),
    'Messprotokoll – Fadenstrahlrohr',
  );
  const cells = (row) =>
    page.$$eval(`#log-table tbody tr:nth-child(${row}) td`, (tds) =>
      // after the row's delete button
      tds.slice(1).map((td) => td.querySelector('input')?.value ?? td.textContent),
    );
  await click(page, '#log-take');
  assert.deepEqual((await cells(1)).slice(0, 5), ['250', '1,1', '0,7616', '0', '']);
  for (let time = 0; time < 2; ++time) {
    // the same refusal twice
    await fill(page, '#log-table tbody tr:nth-child(1) input', '25');
    await pressIn(page, '#log-table tbody tr:nth-child(1) input', 'Enter');
    assert.match(await page.$eval('#log-table', (e) => e.textContent), /höchstens 20 cm/);
    assert.equal(await page.$eval('#log-table tbody tr:nth-child(1) input', (e) => e.value), '');
  }
  await fill(page, '#log-table tbody tr:nth-child(1) input', '14,1');
  await pressIn(page, '#log-table tbody tr:nth-child(1) input', 'Enter');
  assert.deepEqual((await cells(1)).slice(4, 7), ['14,1', '7,05', '1,734']);
  assert.doesNotMatch(await page.$eval('#log-table', (e) => e.textContent), /höchstens/);

  // The simulation goes on with the log open; the program measures at 200 V.
  await page.$eval('#ScrollBar4', (e) => {
    e.value = 200;
    e.dispatchEvent(new Event('input'));
  });
  assert.equal(await text(page, 'Edit1'), '200');
  await click(page, '#log-measure');
  assert.deepEqual((await cells(2)).slice(0, 1), ['200']);
  assert.match((await cells(2))[7], /^12,52\d$/); // in its own column, beside the student's
  assert.match(
    await page.$eval('#log-evaluation', (e) => e.textContent),
    /Mit dem Durchmesser des Programms \(aus der Bahn, auf 0,001 cm genau\) aus Zeile 2:/,
  );
  await fill(page, '#log-table tbody tr:nth-child(2) input', '12,5');
  await pressIn(page, '#log-table tbody tr:nth-child(2) input', 'Enter');
  const evaluation = await page.$eval('#log-evaluation', (e) => e.textContent);
  assert.match(
    evaluation,
    /Mittelwert aus 2 Zeilen \(1, 2\): e\/m = \(1,7\d\d ± 0,0\d\d\)·10¹¹ C\/kg/,
  );
  assert.match(evaluation, /Steigung der Ausgleichsgeraden/);
  assert.match(evaluation, /CODATA 2022/);
  // Where the beam leaves the bulb before one turn, the program cannot measure.
  await page.$eval('#ScrollBar3', (e) => {
    e.value = 0;
    e.dispatchEvent(new Event('input'));
  });
  assert.equal(await page.$eval('#log-measure', (e) => e.disabled), true);

  // Unsaved rows: "ENDE" asks; "Abbrechen" keeps everything.
  await click(page, '#Button2');
  assert.equal(await shown(page, 'discard'), true);
  assert.equal(
    await page.$eval('#discard-question', (e) => e.textContent),
    'Messprotokoll verwerfen?',
  );
  await click(page, '#discard-no');
  assert.equal(await shown(page, 'discard'), false);
  assert.equal(await shown(page, 'ended'), false);

  // The CSV as a German spreadsheet reads it.
  const downloads = await catchDownloads(page, join(work, 'downloads'));
  const download = await downloads.next(() => click(page, '#log-csv'));
  assert.equal(download.name, 'messprotokoll.csv');
  const csv = readFileSync(download.path);
  assert.deepEqual([...csv.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
  const lines = csv.subarray(3).toString('utf8').split('\r\n');
  assert.equal(
    lines[0],
    'U_a (V);I (A);B (mT);Winkel (°);d (cm);r (cm);e/m (10¹¹ C/kg);' + 'd Programm (cm);Hinweis',
  );
  // The designed stepping's circles widen: each row says by how much.
  assert.match(
    lines[1],
    /^250;1,1;0,7616;0;14,1;7,05;1,734;;erwartete Abweichung von e\/m: -0,0\d %$/,
  );
  assert.match(
    lines[2],
    /^200;1,1;0,7616;0;12,5;6,25;1,\d{3};12,52\d;erwartete Abweichung von e\/m: -0,0\d %$/,
  );

  // A row deleted; Escape closes the log; saved, "ENDE" ends without asking.
  await click(page, '#log-table tbody tr:nth-child(2) button');
  assert.equal(await page.$$eval('#log-table tbody tr', (rows) => rows.length), 1);
  await click(page, '#log-csv');
  await pressIn(page, '#log-take', 'Escape');
  assert.equal(await shown(page, 'log'), false);
  await click(page, '#Button2');
  assert.equal(await shown(page, 'discard'), false);
  assert.equal(await shown(page, 'ended'), true);
  await closePage(page);
});

// The lesson by keyboard alone: the log opens with the keyboard on
// "Messwert übernehmen"; Enter takes a row and the keyboard waits in its
// diameter's field; Shift+PageUp moves the voltage by 10 V; the question
// before closing saves the table and ends.
test('the lesson by keyboard alone', async () => {
  const page = await open('', { width: 1366, height: 658 });
  const active = () =>
    page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
  await page.focus('#Button9');
  await page.keyboard.press('Enter');
  assert.equal(await active(), 'log-take');
  await page.keyboard.press('Enter');
  assert.equal(await active(), 'INPUT'); // the new row's diameter
  await page.keyboard.type('14,1');
  await page.keyboard.press('Enter');
  assert.match(await page.$eval('#log-evaluation', (e) => e.textContent), /Aus Zeile 1: e\/m/);
  await page.focus('#ScrollBar4');
  await chord(page, 'Shift+PageUp');
  assert.equal(await text(page, 'Edit1'), '240');
  await page.focus('#log-take');
  await page.keyboard.press('Enter');
  await page.keyboard.type('13,8');
  await page.keyboard.press('Enter');
  assert.match(
    await page.$eval('#log-evaluation', (e) => e.textContent),
    /Mittelwert aus 2 Zeilen \(1, 2\)/,
  );
  const downloads = await catchDownloads(page, join(work, 'keyboard'));
  await page.focus('#Button2');
  await page.keyboard.press('Enter');
  assert.equal(await shown(page, 'discard'), true);
  assert.equal(await active(), 'discard-no'); // nothing is lost by a hasty Enter
  await chord(page, 'Shift+Tab');
  await chord(page, 'Shift+Tab');
  assert.equal(await active(), 'discard-save');
  const saved = await downloads.next(() => page.keyboard.press('Enter'));
  assert.equal(saved.name, 'messprotokoll.csv');
  assert.match(readFileSync(saved.path, 'utf8'), /\r\n240;1,1;0,7616;0;13,8;/);
  assert.equal(await shown(page, 'ended'), true);
  await closePage(page);
});

test('the log panel moves aside and the plot is saved as a picture', async () => {
  const page = await open('', { width: 1400, height: 800 });
  await click(page, '#Button9');
  await click(page, '#log-take');
  await fill(page, '#log-table tbody tr:nth-child(1) input', '14');
  await pressIn(page, '#log-table tbody tr:nth-child(1) input', 'Enter');
  const before = await page.$eval('#log', (e) => e.getBoundingClientRect().left);
  const bar = await page.$eval('#log-bar', (e) => {
    const r = e.getBoundingClientRect();
    return [r.left + 40, r.top + 10];
  });
  await page.mouse.move(bar[0], bar[1]);
  await page.mouse.down();
  await page.mouse.move(bar[0] - 300, bar[1] + 50, { steps: 5 });
  await page.mouse.up();
  const after = await page.$eval('#log', (e) => e.getBoundingClientRect().left);
  assert.ok(Math.abs(after - (before - 300)) < 2, `${before} -> ${after}`);
  await page.waitForFunction(() => window.Chart); // unpacked when the log first opened
  const downloads = await catchDownloads(page, join(work, 'downloads'));
  const download = await downloads.next(() => click(page, '#log-png'));
  assert.equal(download.name, 'messprotokoll.png');
  const png = readFileSync(download.path);
  assert.deepEqual([...png.subarray(1, 4)], [0x50, 0x4e, 0x47]); // "PNG"
  assert.ok(png.length > 5000, String(png.length));
  // At print size: the width in the header's first field.
  assert.ok(png.readUInt32BE(16) >= 1600, String(png.readUInt32BE(16)));
  await closePage(page);
});

// The set-up beside the log: each choice redraws the picture as a link with
// the same settings would, the address follows, the marks and the heading
// only where they apply, and the path comes as a table in the page's format.
test('the set-up chooses tube, marks, field, stepping and the earth field', async () => {
  // Just the room for the log beside the window at its designed size, so
  // that the picture keeps its 600 pixels.
  const page = await open('', { width: 1018 + 8 + 600, height: 800 });
  await click(page, '#Button9');
  assert.equal(await page.$eval('#setup-marks', (e) => e.disabled), true);
  assert.equal(await page.$eval('#setup-heading', (e) => e.disabled), true);
  await page.select('#setup-tube', 'r150-n130');
  assert.equal(await page.$eval('#setup-marks', (e) => e.disabled), false);
  // The school set's tube takes at most 300 V: its slider reaches no further.
  assert.equal(await page.$eval('#ScrollBar4', (e) => e.max), '300');
  await click(page, '#setup-marks');
  assert.equal(await page.$eval('#setup-field-tint', (e) => e.disabled), true);
  await page.select('#setup-field', 'coils');
  assert.equal(await page.$eval('#setup-field-tint', (e) => e.disabled), false);
  await click(page, '#setup-field-tint');
  await page.select('#setup-integrator', 'exact');
  await click(page, '#setup-earth-field');
  await fill(page, '#setup-heading', '45');
  await pressIn(page, '#setup-heading', 'Enter');
  const query =
    'tube=r150-n130&marks&field=coils&integrator=exact&earth-field&heading=45&field-tint';
  await page.waitForFunction((q) => location.search === '?' + q, {}, query);
  assert.equal(differingInside(await canvasRgb(page), nativeRgb(query)), 0);
  const downloads = await catchDownloads(page, join(work, 'downloads'));
  const download = await downloads.next(() => click(page, '#setup-path'));
  assert.equal(download.name, 'bahn.csv');
  const table = readFileSync(download.path, 'utf8').split('\r\n');
  assert.equal(table[0], 't/s;x/m;y/m;z/m');
  assert.equal(table[1], '0;-0,05;0;0'); // the school set's gun exit
  assert.ok(table.length > 1000, String(table.length));
  // A heading beyond the range is put back inside, and the field shows what is used.
  for (const [typed, used] of [
    ['720', '359'],
    ['4294967386', '359'],
    ['-1', '0'],
    ['360', '359'],
  ]) {
    await fill(page, '#setup-heading', typed);
    await pressIn(page, '#setup-heading', 'Enter');
    assert.equal(await page.$eval('#setup-heading', (e) => e.value), used, typed);
  }
  // The coil page names the chosen tube's coils over the pictured ones.
  await click(page, '#Button7');
  const note = await page.$eval('#Label17', (e) => (e.hidden ? '' : e.textContent));
  assert.match(note, /n = 130 .*R = 0[,.]15 m/);
  await closePage(page);
});

// A tube of one's own: the last choice shows the present tube's numbers
// (with the page's decimal comma); refused numbers stay as typed with the
// reason beside them, taken ones draw the tube as a link to it would.
test("a tube of one's own is typed in", async () => {
  const page = await open('', { width: 1018 + 8 + 600, height: 800 });
  await click(page, '#Button9');
  const fields = () =>
    page.evaluate(() => [0, 1, 2, 3].map((i) => document.getElementById(`setup-own-${i}`).value));
  assert.equal(await page.$eval('#setup-own', (e) => e.hidden), true);
  await page.select('#setup-tube', 'r147-n124');
  await page.select('#setup-tube', '');
  assert.equal(await page.$eval('#setup-own', (e) => e.hidden), false);
  assert.deepEqual(await fields(), ['147,5', '124', '160', '50']);
  await page.waitForFunction(() => location.search === '?tube=r147.5-n124-b160-g50');

  await fill(page, '#setup-own-3', '71');
  await pressIn(page, '#setup-own-3', 'Enter');
  const message = 'Die Kanone muss bei diesem Kolben 10 bis 70 mm von der Mitte entfernt sein.';
  assert.equal(await page.$eval('#setup-own-message', (e) => e.textContent), message);
  assert.equal(await page.$eval('#setup-own-message', (e) => e.hidden), false);
  assert.equal(await page.$eval('#setup-own-3', (e) => e.getAttribute('aria-invalid')), 'true');
  assert.deepEqual(await fields(), ['147,5', '124', '160', '71']);

  await fill(page, '#setup-own-0', '120,3');
  await fill(page, '#setup-own-2', '150');
  await fill(page, '#setup-own-3', '40');
  await click(page, '#setup-own-apply');
  const query = 'tube=r120.3-n124-b150-g40';
  await page.waitForFunction((q) => location.search === '?' + q, {}, query);
  assert.equal(await page.$eval('#setup-own-message', (e) => e.hidden), true);
  assert.equal(await page.$eval('#setup-own-3', (e) => e.hasAttribute('aria-invalid')), false);
  assert.equal(differingInside(await canvasRgb(page), nativeRgb(query)), 0);
  await closePage(page);
});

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

// Everything without a mouse: the designed tab order (a radio group is one
// stop, as browsers make it), a visible focus at every stop, the sliders'
// keys with the designed steps, Enter and Space on buttons and boxes, the
// pages and the log opened, worked and closed, and "ENDE" with its question.
test('the whole window works by keyboard alone', async () => {
  const page = await open();
  const focused = () => page.evaluate(() => document.activeElement.id);
  const press = (key) => chord(page, key);
  const tabTo = async (id) => {
    for (let i = 0; i < 40 && (await focused()) !== id; ++i) await press('Tab');
    assert.equal(await focused(), id);
  };
  const walk = [];
  for (let stop = 0; stop < 21; ++stop) {
    walk.push(await focused());
    assert.notEqual(
      await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle),
      'none',
      `no visible focus on ${walk.at(-1)}`,
    );
    await press('Tab');
  }
  assert.deepEqual(walk, [
    'ScrollBar1',
    'ScrollBar2',
    'Button3',
    'Edit7',
    'Edit8',
    'CheckBox1',
    'CheckBox5',
    'RadioButton2',
    'CheckBox6',
    'ScrollBar4',
    'ScrollBar3',
    'ScrollBar5',
    'Edit1',
    'Edit2',
    'Edit3',
    'Button4',
    'Button5',
    'Button1',
    'Button2',
    'Button7',
    'Button9',
  ]);
  await press('Shift+Tab');
  assert.equal(await focused(), 'Button9');

  await tabTo('ScrollBar1');
  await press('ArrowDown'); // the view slider about x stands upright
  assert.equal(await text(page, 'Edit7'), '8');
  await press('PageDown');
  assert.equal(await text(page, 'Edit7'), '13');
  await press('End');
  assert.equal(
    await page.$eval('#ScrollBar1', (e) => e.value),
    await page.$eval('#ScrollBar1', (e) => e.max),
  );
  await tabTo('Button3');
  await press('Enter'); // "0"
  assert.equal(await text(page, 'Edit7'), '0');
  await tabTo('CheckBox1');
  await press('Space');
  assert.equal(await page.$eval('#CheckBox1', (e) => e.checked), true);
  await tabTo('RadioButton2');
  await press('ArrowRight');
  assert.equal(await focused(), 'RadioButton3');
  assert.equal(await page.$eval('#RadioButton3', (e) => e.checked), true);
  await tabTo('ScrollBar4');
  await press('Home');
  assert.equal(await text(page, 'Edit1'), '10');
  await press('PageDown');
  assert.equal(await text(page, 'Edit1'), '15');
  await press('ArrowRight');
  assert.equal(await text(page, 'Edit1'), '16');
  await press('PageUp');
  assert.equal(await text(page, 'Edit1'), '11');
  await tabTo('Button5');
  await press('Enter'); // "Null"
  assert.equal(await text(page, 'Edit2'), '0');

  // "Info" by Enter, the coil page by Space, Escape back to the simulation.
  await tabTo('Button1');
  await press('Enter');
  assert.equal(await shown(page, 'Image1'), true);
  await tabTo('Button7');
  await press('Space');
  assert.equal(await shown(page, 'Image3'), true);
  await press('Escape');
  assert.equal(await shown(page, 'Panel4'), false);

  // The log: opened with Space, a reading taken, a diameter typed, Escape.
  await tabTo('Button9');
  await press('Space');
  assert.equal(await shown(page, 'log'), true);
  assert.equal(await focused(), 'log-take');
  await press('Enter');
  assert.equal(await page.$$eval('#log-table tbody tr', (rows) => rows.length), 1);
  // The new row's diameter field has the keyboard.
  const inDiameter = () => page.evaluate(() => document.activeElement.matches('#log-table input'));
  assert.equal(await inDiameter(), true);
  await page.keyboard.type('9,5');
  await press('Enter');
  assert.equal(await page.$eval('#log-table tbody tr:nth-child(1) input', (e) => e.value), '9,5');
  assert.equal(await inDiameter(), true); // still in the row, though the table was made anew
  await press('Enter');
  await chord(page, 'Shift+Tab');
  await press('Enter'); // the row's "×", before its cells
  assert.equal(await page.$$eval('#log-table tbody tr', (rows) => rows.length), 0);
  assert.equal(await focused(), 'log-take');
  await press('Enter');
  await press('Escape');
  assert.equal(await shown(page, 'log'), false);
  assert.equal(await focused(), 'Button9');

  // "ENDE" with an unsaved row asks; Escape and Enter on "Abbrechen" keep it.
  await tabTo('Button2');
  await press('Enter');
  assert.equal(await shown(page, 'discard'), true);
  assert.equal(await focused(), 'discard-no');
  await press('Enter');
  assert.equal(await shown(page, 'discard'), false);
  assert.equal(await shown(page, 'ended'), false);
  await tabTo('Button2');
  await press('Enter');
  await press('Shift+Tab');
  assert.equal(await focused(), 'discard-yes');
  await press('Enter'); // "Verwerfen"
  assert.equal(await shown(page, 'ended'), true);
  assert.equal(await focused(), 'restart');
  await press('Space');
  assert.equal(await shown(page, 'ended'), false);
  assert.equal(await text(page, 'Edit1'), '250');
  await closePage(page);
});

// The credit at the window's foot opens the licences of what the file
// carries: by mouse and by keyboard (the last stop after "Messprotokoll"),
// closed by its button or Escape, the keyboard back on the credit.
test('the credit opens the licences of the bundled parts', async () => {
  const page = await open();
  const focused = () => page.evaluate(() => document.activeElement.id);
  await click(page, '#Label8');
  assert.equal(await shown(page, 'licences'), true);
  assert.equal(await focused(), 'licences-close');
  assert.equal(
    await page.$eval('#licences-title', (e) => e.textContent),
    'Fadenstrahlrohr 0.1.0 – Lizenzen',
  );
  const licences = await page.$eval('#licences-text', (e) => e.textContent);
  assert.match(licences, /^Format: /);
  assert.match(
    licences,
    /Files: web\/node_modules\/chart\.js\/\*\nCopyright: 2014-2024 Chart\.js Contributors\nLicense: Expat/,
  );
  assert.match(licences, /License: Liberation-1\.07/);
  assert.match(licences, /<developers@fadenstrahlrohr\.invalid>/); // shown as text, not markup
  assert.equal(await page.evaluate(() => document.getElementById('Form1').inert), true);
  await click(page, '#licences-close');
  assert.equal(await shown(page, 'licences'), false);
  assert.equal(await focused(), 'Label8');

  await page.focus('#Button9');
  await chord(page, 'Tab');
  assert.equal(await focused(), 'Label8');
  await chord(page, 'Enter');
  assert.equal(await shown(page, 'licences'), true);
  await chord(page, 'Escape');
  assert.equal(await shown(page, 'licences'), false);
  assert.equal(await focused(), 'Label8');
  assert.equal(await page.evaluate(() => document.getElementById('Form1').inert), false);
  await closePage(page);

  const english = await open('?lang=en');
  assert.equal(
    await english.$eval('#Label8', (e) => e.getAttribute('aria-label')),
    'Fadenstrahlrohr 0.1.0 – Licences',
  );
  await closePage(english);
});

// The high-contrast view: from the browser's wish for more contrast, live,
// or from the link, which wins and stays in the address; the white captions
// on the light grey group turn black; the picture stays the native frame.
test('captions turn readable in the high-contrast view', async () => {
  const colour = (page, id) => page.$eval('#' + id, (e) => getComputedStyle(e).color);
  const white = 'rgb(255, 255, 255)';
  const black = 'rgb(0, 0, 0)';
  const page = await open();
  assert.equal(await colour(page, 'CheckBox1-box'), white);
  // The browser tells the page of a change at its next frame.
  const turns = (want) =>
    page.waitForFunction(
      (c) => getComputedStyle(document.getElementById('CheckBox1-box')).color === c,
      {},
      want,
    );
  await emulateContrast(page, 'more');
  await turns(black);
  assert.equal(await colour(page, 'RadioButton4-box'), black);
  assert.equal(await colour(page, 'Label8'), white); // white on dark grey reads well already
  assert.equal(await colour(page, 'Label7'), black);
  assert.equal(differingInside(await canvasRgb(page), nativeRgb('')), 0);
  await emulateContrast(page, 'no-preference');
  await turns(white);
  await closePage(page);

  const asked = await open('?contrast=high');
  assert.equal(await colour(asked, 'CheckBox1-box'), black);
  assert.equal(await asked.$eval('#notices', (e) => e.hidden), true);
  await asked.$eval('#ScrollBar4', (e) => {
    e.value = 300;
    e.dispatchEvent(new Event('input'));
  });
  await asked.waitForFunction(() => location.search === '?voltage=300&contrast=high');
  await click(asked, '#Button2');
  await click(asked, '#restart');
  assert.equal(await colour(asked, 'CheckBox1-box'), black);
  await closePage(asked);

  const normal = await openPage(browser, pageUrl + '?contrast=normal', { contrast: 'more' });
  assert.equal(await colour(normal, 'CheckBox1-box'), white);
  await closePage(normal);
});

// English where the browser's first language is English or the link asks
// for it; German otherwise, and always for a German browser without "lang".
test('the page speaks English or German as the browser or the link asks', async () => {
  const caption = (page, id) => page.$eval('#' + id, (e) => e.textContent);
  const english = await open('', undefined, 'en-US');
  assert.equal(await caption(english, 'Button2'), 'Quit');
  assert.equal(await english.title(), 'The fine-beam tube: determining e/m');
  assert.equal(await english.$eval('html', (e) => e.lang), 'en');
  assert.equal(await text(english, 'Edit2'), '1.1');
  const picture = (page, name) =>
    page.evaluate((n) => document.getElementById(`picture:${n}`).textContent, name);
  // A page's picture is put in when the page is first shown.
  assert.equal(await english.$eval('#Image1', (e) => e.hasAttribute('src')), false);
  await click(english, '#Button1');
  assert.equal(await english.$eval('#Image1', (e) => e.src), await picture(english, 'info_en.jpg'));
  await click(english, '#Button6');
  await click(english, '#Button7');
  assert.equal(
    await english.$eval('#Image3', (e) => e.src),
    await picture(english, 'coils_en.jpg'),
  );
  await click(english, '#Button8');
  assert.notEqual(await picture(english, 'info_en.jpg'), await picture(english, 'info.jpg'));
  await click(english, '#Button9');
  assert.equal(await english.$eval('#log-take', (e) => e.textContent), 'Take reading');
  await click(english, '#log-take');
  await fill(english, '#log-table tbody tr:nth-child(1) input', '30');
  await pressIn(english, '#log-table tbody tr:nth-child(1) input', 'Enter');
  assert.match(await english.$eval('#log-table', (e) => e.textContent), /at most 20 cm/);
  await closePage(english);

  const asked = await open('?lang=en&voltage=999', undefined, 'de-DE');
  assert.equal(await caption(asked, 'Button9'), 'Measurements');
  assert.match(
    await asked.$eval('#notices', (e) => e.textContent),
    /“voltage=999” is ignored: allowed: 10 to 400 volts in whole volts\./,
  );
  await asked.$eval('#ScrollBar4', (e) => {
    e.value = 300;
    e.dispatchEvent(new Event('input'));
  });
  await asked.waitForFunction(() => location.search === '?voltage=300&lang=en');
  await closePage(asked);

  // Given twice, the first value the page can use wins, as in the parser;
  // the one it could not use is named.
  const twice = await open('?lang=xx&lang=en&contrast=dark&contrast=high', undefined, 'de-DE');
  assert.equal(await caption(twice, 'Button2'), 'Quit');
  assert.equal(await twice.$eval('#Form1', (e) => e.dataset.contrast), 'high');
  assert.match(await twice.$eval('#notices', (e) => e.textContent), /“lang=xx” is ignored/);
  await closePage(twice);

  const german = await open('?lang=de', undefined, 'en-GB');
  assert.equal(await caption(german, 'Button2'), 'ENDE');
  assert.equal(await german.$eval('html', (e) => e.lang), 'de');
  await closePage(german);
});

// What a screen reader gets, from Chromium's accessibility tree: names for
// every control, the picture's description after each rebuild; the sliders'
// value texts with units (the tree's protocol does not report those, so the
// attribute is read where the browser takes it from).
test('screen readers get names, values with units and what the picture shows', async () => {
  const page = await open();
  const cdp = await page.createCDPSession();
  await cdp.send('Accessibility.enable');
  const tree = async () =>
    (await cdp.send('Accessibility.getFullAXTree')).nodes.filter((n) => !n.ignored);
  const nodes = await tree();
  const named = (role) => nodes.filter((n) => n.role?.value === role).map((n) => n.name?.value);
  assert.deepEqual(named('slider'), [
    'Drehung um die x-Achse',
    'Drehung links-rechts',
    'Beschleunigungsspannung',
    'Spulenstrom',
    'Winkel der Elektronenkanone',
  ]);
  assert.ok(named('button').includes('Spulenstrom auf null'), named('button').join('|'));
  assert.ok(named('radio').includes('Strahl 3 Pixel dick'));
  for (const role of ['button', 'checkbox', 'radio', 'textbox', 'slider']) {
    for (const name of named(role)) assert.ok(name && name.trim(), `${role} without a name`);
  }
  const picture = async () =>
    (await tree()).find(
      (n) => n.role?.value === 'image' && n.name?.value === 'Das Fadenstrahlrohr',
    );
  assert.equal(
    (await picture()).description.value,
    'Elektronenstrahl: eine Kreisbahn mit 7 cm Radius',
  );
  const valueText = (id) => page.$eval('#' + id, (e) => e.getAttribute('aria-valuetext'));
  assert.equal(await valueText('ScrollBar3'), 'Spulenstrom 1,1 A');
  assert.equal(await valueText('ScrollBar4'), 'Beschleunigungsspannung 250 V');
  await page.focus('#ScrollBar4');
  await page.keyboard.press('Home');
  assert.equal(await valueText('ScrollBar4'), 'Beschleunigungsspannung 10 V');
  await page.$eval('#ScrollBar5', (e) => {
    e.value = 300;
    e.dispatchEvent(new Event('input'));
  });
  assert.equal(await valueText('ScrollBar5'), 'Winkel der Elektronenkanone 30 Grad');
  assert.equal(
    (await picture()).description.value,
    'Elektronenstrahl: eine Schraubenlinie um die Feldrichtung, die den Glaskolben verlässt',
  );
  assert.equal(
    await page.$eval('#picture-says', (e) => e.textContent),
    'Elektronenstrahl: eine Schraubenlinie um die Feldrichtung, die den Glaskolben verlässt',
  );

  // The log: each diameter field names its column and row; the plot says
  // what it shows; a row at a turned gun is marked in the log's colour.
  await click(page, '#Button9');
  await click(page, '#log-take');
  const field = '#log-table tbody tr:first-child input';
  assert.equal(await page.$eval(field, (e) => e.getAttribute('aria-label')), 'd (cm), Zeile 1');
  assert.equal(
    await page.$eval('#log-table tbody tr:first-child td', (e) => getComputedStyle(e).color),
    'rgb(160, 60, 0)',
  );
  await page.waitForFunction(() => document.getElementById('log-plot').getAttribute('aria-label'));
  assert.match(await page.$eval('#log-plot', (e) => e.getAttribute('aria-label')), / über /);
  await closePage(page);
});
