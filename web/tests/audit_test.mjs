// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page audited by axe-core, the standard tool of accessibility audits,
// against the WCAG 2.2 rules of levels A and AA: in both languages and both
// contrast modes, at a laptop's size and as a phone, with the window alone,
// an information page, the log with its set-up and the moving electron, the
// licences and the teacher's notes. Nothing may be found but what the
// designed window requires, each with its reason below.
//   node web/tests/audit_test.mjs PAGE.html FRAME_DUMP
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { chromiumSuite } from './chromium_suite.mjs';
import { click, closePage, openPage } from './driver.mjs';

const { pageUrl, browser } = chromiumSuite('audit_test.mjs');
const axe = fileURLToPath(new URL('./node_modules/axe-core/axe.min.js', import.meta.url));
const wcag22 = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'];

// What the design requires and the audit flags, by rule and element.
const designed = {
  // The designed window's white captions on its light grey group (2.4:1).
  // The high-contrast view, which the browser's wish for more contrast or
  // contrast=high in a link chooses, turns them black: it is audited too
  // and passes.
  'color-contrast': {
    targets: ['#CheckBox1-box', '#CheckBox5-box', '#CheckBox6-box'],
    normal: true,
  },
  // The designed window keeps its controls' sizes and places: the view's
  // "0" button is 18 pixels square (smaller where a phone scales the whole
  // window to its width), two check boxes 13 pixels and closer together than
  // 24; the caption beside each box ticks it as well. The page's own panels
  // (the log, the set-up, the electron, the dialogs) keep 24 pixels.
  'target-size': { targets: ['#Button3', '#CheckBox5', '#CheckBox6'], normal: false },
};

// What axe finds beyond the designed exceptions, as "rule: element" lines.
async function findings(page, contrast) {
  const violations = await page.evaluate(
    (tags) =>
      globalThis.axe
        .run(document, { runOnly: { type: 'tag', values: tags } })
        .then((r) =>
          r.violations.map((v) => ({ id: v.id, targets: v.nodes.map((n) => n.target.join(' ')) })),
        ),
    wcag22,
  );
  const left = [];
  for (const { id, targets } of violations) {
    const allowed = designed[id];
    for (const target of targets) {
      const excepted =
        allowed && allowed.targets.includes(target) && (!allowed.normal || contrast === 'normal');
      if (!excepted) left.push(`${id}: ${target}`);
    }
  }
  return left;
}

const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const cases = [];
for (const lang of ['de', 'en'])
  for (const contrast of ['normal', 'high'])
    for (const [size, screen] of [
      ['laptop', { width: 1366, height: 768 }],
      ['phone', phone],
    ])
      cases.push({ lang, contrast, size, screen });

test('axe-core finds nothing in any state of the page but what the design requires', async () => {
  const { rules } = await (async () => {
    const page = await openPage(browser(), pageUrl, { before: (p) => p.setBypassCSP(true) });
    await page.addScriptTag({ path: axe });
    const count = await page.evaluate((tags) => globalThis.axe.getRules(tags).length, wcag22);
    await closePage(page);
    return { rules: count };
  })();
  console.log(`axe-core ${wcag22.join(', ')}: ${rules} rules`);
  assert.ok(rules > 50);
  for (const { lang, contrast, size, screen } of cases) {
    const query = `?lang=${lang}&contrast=${contrast}`;
    const page = await openPage(browser(), pageUrl + query, {
      screen,
      locale: lang === 'en' ? 'en-GB' : 'de-DE',
      before: (p) => p.setBypassCSP(true),
    });
    await page.addScriptTag({ path: axe });
    const found = {};
    const audit = async (state) => {
      found[state] = await findings(page, contrast);
    };
    await audit('window');
    await click(page, '#Button1');
    await audit('information page');
    await click(page, '#Button6');
    await click(page, '#Button9');
    await audit('the empty log');
    await click(page, '#log-take');
    await click(page, '#log-measure');
    await click(page, '#electron-shown');
    await audit('log, set-up and electron');
    await click(page, '#log-close');
    await click(page, '#Label8');
    await audit('licences');
    await click(page, '#licences-notes');
    await audit("teacher's notes");
    const none = Object.fromEntries(Object.keys(found).map((state) => [state, []]));
    assert.deepEqual(found, none, `${lang}, ${contrast} contrast, ${size}`);
    await closePage(page);
  }
});
