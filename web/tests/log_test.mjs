// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement log's panel in headless Chromium: rows, evaluation and
// the question before they are lost, the lesson by keyboard, the panel
// moved and the plot saved, the set-up and a tube of one's own.
//   node web/tests/log_test.mjs PAGE.html FRAME_DUMP
// FRAME_DUMP is tools/frame_dump of a double build (FSR_CORE_DOUBLE).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromiumSuite, canvasRgb, differingInside, text, shown } from './chromium_suite.mjs';
import { catchDownloads, chord, click, closePage, fill, pressIn } from './driver.mjs';

const { work, open, nativeRgb } = chromiumSuite('log_test.mjs');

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
  assert.deepEqual((await cells(1)).slice(4, 8), ['14,1', '', '7,05', '1,734']);
  assert.doesNotMatch(await page.$eval('#log-table', (e) => e.textContent), /höchstens/);

  // The simulation goes on with the log open; the program measures at 200 V.
  await page.$eval('#ScrollBar4', (e) => {
    e.value = 200;
    e.dispatchEvent(new Event('input'));
  });
  assert.equal(await text(page, 'Edit1'), '200');
  await click(page, '#log-measure');
  assert.deepEqual((await cells(2)).slice(0, 1), ['200']);
  assert.match((await cells(2))[10], /^12,52\d$/); // in its own column, beside the student's
  assert.match(
    await page.$eval('#log-evaluation', (e) => e.textContent),
    /Mit dem Durchmesser des Programms \(aus der Bahn, auf 0,001 cm genau\) aus Zeile 2:/,
  );
  await fill(page, '#log-table tbody tr:nth-child(2) input', '12,5');
  await pressIn(page, '#log-table tbody tr:nth-child(2) input', 'Enter');
  const evaluation = await page.$eval('#log-evaluation', (e) => e.textContent);
  assert.match(
    evaluation,
    /Mittelwert aus 2 Zeilen \(1, 2\): e\/m = \(1,7\d\d ± 0,0\d\d\) · 10¹¹ C\/kg/,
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
  assert.equal(
    await page.$eval('#discard-detail', (e) => e.textContent),
    'Die Messwerte wurden noch nicht gespeichert und gehen beim Beenden verloren.',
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
  // The method and the reading uncertainties first, then the table.
  assert.deepEqual(lines.slice(0, 5), [
    'Messunsicherheit;gum;Standardunsicherheit (GUM)',
    'ΔU (V);1,0',
    'ΔI (A);0,010',
    'Δd (cm);0,10',
    'Δk/k (%);0,0',
  ]);
  assert.equal(
    lines[5],
    'U_a (V);I (A);B (mT);Winkel (°);d (cm);Δd (cm);r (cm);e/m (10¹¹ C/kg);± (10¹¹ C/kg);' +
      '± (%);d Programm (cm);Hinweis;Aufbau',
  );
  // The designed stepping's circles widen: each row says by how much.
  assert.match(
    lines[6],
    /^250;1,1;0,7616;0;14,1;;7,05;1,734;0,041;2,3;;"erwartete Abweichung von e\/m: -0,0\d %; größter Beitrag: Spulenstrom";designed$/,
  );
  assert.match(
    lines[7],
    /^200;1,1;0,7616;0;12,5;;6,25;1,\d{3};0,0\d\d;\d,\d;12,52\d;"erwartete Abweichung von e\/m: -0,0\d %; größter Beitrag: \S+";designed$/,
  );
  // The evaluation after an empty line, its result with its uncertainty.
  assert.equal(lines[8], '');
  assert.equal(lines[9], 'Auswertung');
  assert.match(
    lines[10],
    /^"Mittelwert aus 2 Zeilen \(1, 2\): e\/m = \(1,\d{3} ± 0,0\d\d\) · 10¹¹ C\/kg — /,
  );

  // A row deleted; Escape closes the log; saved, "ENDE" ends without asking.
  await click(page, '#log-table tbody tr:nth-child(2) button');
  assert.equal(await page.$$eval('#log-table tbody tr', (rows) => rows.length), 1);
  // Changed since it was saved: the question speaks of the changes.
  await click(page, '#Button2');
  assert.equal(
    await page.$eval('#discard-detail', (e) => e.textContent),
    'Die Änderungen seit dem letzten Speichern gehen beim Beenden verloren.',
  );
  await click(page, '#discard-no');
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
// diameter's field; Shift+PageDown lowers the voltage by 10 V; the question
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
  await chord(page, 'Shift+PageDown');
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

// A series with its uncertainties, from the table the desktop's test reads
// too (tests/uncertainty_cases.json): the set-up's controls set the method
// and the reading uncertainties, rows are taken at the voltages given with
// the diameters typed, and the evaluation's first lines read word for word.
test('the uncertainties read as on the desktop', async () => {
  const cases = JSON.parse(
    readFileSync(new URL('../../tests/uncertainty_cases.json', import.meta.url)),
  );
  const page = await open('', { width: 1018 + 8 + 600, height: 800 });
  await click(page, '#Button9');
  const start = { method: 'gum', du: '1', di: '0,01', dd: '0,1', dk: '0' };
  for (const c of cases) {
    while ((await page.$$('#log-table tbody tr')).length > 0) {
      await click(page, '#log-table tbody tr:nth-child(1) button');
    }
    for (const [name, value] of Object.entries({ ...start, ...c.settings })) {
      const selector = `#setup-${name}`;
      if (name === 'method') await page.select(selector, value);
      else {
        await fill(page, selector, value);
        await pressIn(page, selector, 'Tab');
      }
    }
    for (const [index, [volts, diameter, own]] of c.rows.entries()) {
      await page.$eval(
        '#ScrollBar4',
        (e, v) => {
          e.value = v;
          e.dispatchEvent(new Event('input'));
        },
        volts,
      );
      await click(page, '#log-take');
      const input = `#log-table tbody tr:nth-child(${index + 1}) input`;
      await fill(page, input, diameter);
      await pressIn(page, input, 'Enter');
      // A third value is the row's own uncertainty of its diameter.
      if (own) {
        const field = `#log-table tbody tr[data-row="${index}"] td:nth-child(7) input`;
        await fill(page, field, own);
        await pressIn(page, field, 'Enter');
      }
    }
    const lines = await page.$$eval('#log-evaluation p', (ps) => ps.map((p) => p.textContent));
    assert.deepEqual(lines.slice(0, c.lines.length), c.lines, c.name);
  }
  await closePage(page);
});

// What a student may type wrong, from the table the desktop's and the
// model's tests type too (tests/bad_readings.json): refused with the field's
// message and the old diameter back in the cell, or stored and shown as the
// log keeps it; no cell, no line of the evaluation says "inf" or "NaN".
test('bad readings are refused or stored, never infinite', async () => {
  const cases = JSON.parse(readFileSync(new URL('../../tests/bad_readings.json', import.meta.url)));
  const page = await open();
  await click(page, '#Button9');
  await click(page, '#log-take');
  const input = '#log-table tbody tr:nth-child(1) input';
  const type = async (typed) => {
    await fill(page, input, typed);
    await pressIn(page, input, 'Enter');
  };
  for (const c of cases) {
    await type('12,5');
    await type(c.typed);
    const table = await page.$eval('#log-table', (e) => e.textContent);
    const value = await page.$eval(input, (e) => e.value);
    if (c.stored === null) {
      assert.equal(value, '12,5', c.typed);
      assert.ok(table.includes(c.says), `${c.typed}: ${table}`);
    } else {
      assert.equal(value, c.shown, c.typed);
    }
    const evaluation = await page.$eval('#log-evaluation', (e) => e.textContent);
    // (A refusal quotes what was typed.)
    for (const text of [table.replace(`„${c.typed}“`, ''), evaluation]) {
      assert.doesNotMatch(text, /inf|NaN/, c.typed);
    }
  }
  await closePage(page);
});

// A test's link hides what would give the answer away, and what it hides is
// absent: not in the page's text, not in what a screen reader is given, not
// in the saved table; the address keeps the list whatever is clicked. The
// same page without the list shows every piece of it.
test('a test hides the evaluation, the measuring, the electron numbers and the coils', async () => {
  const pieces = {
    evaluation: ['e/m (10¹¹ C/kg)', 'Auswertung', 'verträglich'],
    measure: ['Durchmesser messen', 'd Programm', 'cm Radius'],
    electron: ['T = '],
    coils: ['Spulendaten', 'Windungen', 'B (mT)'],
  };
  const lesson = async (query) => {
    const page = await open(`?tube=r150-n130&current=1,2${query}`);
    await click(page, '#Button9');
    await click(page, '#log-take');
    await fill(page, '#log-table tbody tr:nth-child(1) input', '12,4');
    await pressIn(page, '#log-table tbody tr:nth-child(1) input', 'Enter');
    await click(page, '#electron-shown');
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    const seen = await page.evaluate(() => document.body.innerText);
    const read = JSON.stringify(await page.accessibility.snapshot({ interestingOnly: false }));
    const downloads = await catchDownloads(page, join(work, `test${query.length}`));
    const download = await downloads.next(() => click(page, '#log-csv'));
    const csv = readFileSync(download.path, 'utf8');
    await click(page, '#Button5'); // "Null": the current, a click that writes the address
    const address = await page.evaluate(() => location.search);
    await closePage(page);
    return { seen, read, csv, address };
  };
  const plain = await lesson('');
  const test = await lesson('&hide=evaluation,measure,electron,coils');
  for (const [part, words] of Object.entries(pieces)) {
    for (const word of words) {
      assert.ok(plain.seen.includes(word) && plain.read.includes(word), `${part}: "${word}" shown`);
      assert.ok(!test.seen.includes(word), `${part}: "${word}" seen in the test`);
      assert.ok(!test.read.includes(word), `${part}: "${word}" read in the test`);
    }
  }
  // The saved table: the rows, but no e/m, no evaluation, no field.
  assert.match(plain.csv, /Auswertung/);
  assert.doesNotMatch(test.csv, /Auswertung|verträglich/);
  const row = test.csv.split('\r\n').find((line) => line.startsWith('250;'));
  assert.deepEqual(row.split(';').slice(0, 8), ['250', '1,2', '', '0', '12,4', '', '6,2', '']);
  assert.match(test.address, /hide=evaluation,measure,electron,coils/);
});
