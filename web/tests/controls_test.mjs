// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The designed window's controls in headless Chromium: they act as on the
// desktop, by mouse and by keyboard alone, the pages switch, the credit
// opens the licences, and the page speaks and shows itself as a user asks
// (language, contrast, screen readers).
//   node web/tests/controls_test.mjs PAGE.html FRAME_DUMP
// FRAME_DUMP is tools/frame_dump of a double build (FSR_CORE_DOUBLE).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { chromiumSuite, canvasRgb, differingInside, text, shown } from './chromium_suite.mjs';
import {
  chord,
  click,
  closePage,
  emulateContrast,
  fill,
  isChecked,
  openPage,
  pressIn,
} from './driver.mjs';

const { pageUrl, open, nativeRgb, browser } = chromiumSuite('controls_test.mjs');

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
  await press('PageUp'); // a value rises with Page Up
  assert.equal(await text(page, 'Edit1'), '15');
  await press('ArrowRight');
  assert.equal(await text(page, 'Edit1'), '16');
  await press('PageDown');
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

// The teacher's notes, reached from the licences: the program's own, with
// every parameter of the links and the command in a table, the window inert
// beneath them; Escape closes them, the keyboard back on the credit; in
// English for an English page.
test("the licences lead to the teacher's notes with every parameter", async () => {
  const page = await open();
  const focused = () => page.evaluate(() => document.activeElement.id);
  await click(page, '#Label8');
  assert.equal(
    await page.$eval('#licences-notes', (e) => e.textContent),
    'Hinweise für Lehrkräfte',
  );
  await click(page, '#licences-notes');
  assert.equal(await shown(page, 'notes'), true);
  assert.equal(await shown(page, 'licences'), false);
  assert.equal(await focused(), 'notes-close');
  assert.equal(
    await page.$eval('#notes-title', (e) => e.textContent),
    'Fadenstrahlrohr: Hinweise für Lehrkräfte',
  );
  const sections = await page.$$eval('#notes h3', (hs) => hs.map((h) => h.textContent));
  assert.deepEqual(sections, [
    'Was das Modell vereinfacht',
    'Jeder Parameter der Links und jede Option des Befehls',
    'Für Schülerinnen und Schüler, die es brauchen',
    'Die Aufgaben der Arbeitsblätter',
    'Für einen Test',
  ]);
  const names = await page.$$eval('#notes table:first-of-type tr td:first-child', (tds) =>
    tds.map((td) => td.textContent),
  );
  for (const name of [
    'voltage',
    'current',
    'tube',
    'field',
    'integrator',
    'heading',
    'lang',
    'contrast',
    'electron-at',
    'worksheet',
    'teacher-notes',
    'task',
    'variants',
    'seed',
  ])
    assert.ok(names.includes(name), name);
  const voltage = await page.$$eval('#notes tr', (trs) =>
    trs
      .map((tr) => [...tr.cells].map((c) => c.textContent))
      .find((cells) => cells[0] === 'voltage'),
  );
  assert.deepEqual(voltage.slice(2), ['10 bis 400 Volt in ganzen Volt', '250', 'Link, Befehl']);
  assert.equal(await page.evaluate(() => document.getElementById('Form1').inert), true);
  await chord(page, 'Escape');
  assert.equal(await shown(page, 'notes'), false);
  assert.equal(await focused(), 'Label8');
  assert.equal(await page.evaluate(() => document.getElementById('Form1').inert), false);
  await closePage(page);

  const english = await open('?lang=en');
  await click(english, '#Label8');
  await click(english, '#licences-notes');
  assert.equal(
    await english.$eval('#notes-title', (e) => e.textContent),
    'Fadenstrahlrohr: notes for teachers',
  );
  assert.match(
    await english.$eval('#notes-body', (e) => e.textContent),
    /What the model simplifies/,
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

  const normal = await openPage(browser(), pageUrl + '?contrast=normal', { contrast: 'more' });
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
