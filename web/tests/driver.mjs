// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every browser test shares: the command line, the browsers (Debian's
// Chromium and Firefox ESR, both driven by puppeteer-core, which runs on
// Debian 12's own Node.js 18), and the few things a test asks of a page
// that the driver does not offer as one call: a browser language, a touch
// screen, the wish for more contrast, a download caught in a folder.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

// Each page's own protocol session (its language, contrast and downloads).
const sessions = new WeakMap();

export const closePage = (page) => page.browserContext().close();

// PAGE.html and FRAME_DUMP from the command line, a work folder removed at
// the end (`done`).
export function testArguments(script) {
  const [pagePath, frameDump] = process.argv.slice(2);
  if (!pagePath || !frameDump) {
    console.error(`usage: node web/tests/${script} PAGE.html FRAME_DUMP`);
    process.exit(2);
  }
  const work = mkdtempSync(join(tmpdir(), 'fsr-web-'));
  return {
    pagePath,
    pageUrl: pathToFileURL(resolve(pagePath)).href,
    frameDump,
    work,
    done: () => rmSync(work, { recursive: true, force: true }),
  };
}

// The browsers keep their profile in the work folder, never in the home.
export function launchChromium(work) {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: join(work, 'chromium'),
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
    ],
  });
}

export function launchFirefox(work) {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    userDataDir: join(work, 'firefox'),
  });
}

// A Chromium page, in a fresh profile, as a browser in `locale` shows it: navigator.language,
// Accept-Language and Intl. `screen` is { width, height } and optionally
// deviceScaleFactor, isMobile, hasTouch; `contrast` is 'more' for a browser
// that asks for more contrast. The page is loaded and ready.
export async function openPage(
  browser,
  url,
  { locale = 'de-DE', screen = { width: 1018, height: 763 }, contrast, ready = true, before } = {},
) {
  // A context of its own, as a new browser profile: no rows kept from
  // another test's page, no focus or storage shared.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await prepare(page, { locale, screen, contrast });
  if (before) await before(page);
  await page.goto(url);
  if (ready) await page.waitForSelector('body[data-ready="true"]');
  return page;
}

// Another tab of `page`'s browser profile (its storage shared), at `url`,
// as openPage shows it; loaded and ready.
export async function openTab(page, url, { locale = 'de-DE' } = {}) {
  const tab = await page.browserContext().newPage();
  await prepare(tab, { locale, screen: page.viewport() });
  await tab.goto(url);
  await tab.waitForSelector('body[data-ready="true"]');
  return tab;
}

async function prepare(page, { locale, screen, contrast }) {
  await page.setViewport(screen);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setUserAgentOverride', {
    userAgent: await page.browser().userAgent(),
    acceptLanguage: locale,
  });
  await cdp.send('Emulation.setLocaleOverride', { locale });
  // Every page keeps the focus as the one in front does (a person's window).
  await cdp.send('Emulation.setFocusEmulationEnabled', { enabled: true });
  sessions.set(page, cdp);
  if (contrast) await emulateContrast(page, contrast);
}

// The browser's wish for contrast ('more' or 'no-preference'); the driver's
// own call knows only colour scheme, motion and gamut.
export async function emulateContrast(page, value) {
  await sessions
    .get(page)
    .send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-contrast', value }] });
}

// A click as a person makes it: on the control once it is shown and has
// stopped moving (panels slide in), scrolled to where needed.
export const click = (page, selector) => page.locator(selector).click();

// Types into a field what a person types after selecting its text.
export async function fill(page, selector, text) {
  await page.$eval(selector, (e) => {
    e.value = '';
  });
  await page.type(selector, text);
}

// A key pressed in a field of a page or of a frame in it.
export async function pressIn(page, selector, key) {
  await page.focus(selector);
  await (page.keyboard ?? page.page().keyboard).press(key);
}

// A key with modifiers, written 'Shift+Tab'.
export async function chord(page, keys) {
  const parts = keys.split('+');
  const key = parts.pop();
  for (const modifier of parts) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  for (const modifier of parts.reverse()) await page.keyboard.up(modifier);
}

export const isChecked = (page, selector) => page.$eval(selector, (e) => e.checked);

// Counts the downloads a page starts into `folder` and tells their names;
// `next()` waits for the next one to be written and gives its name and path.
export async function catchDownloads(page, folder) {
  mkdirSync(folder, { recursive: true });
  const cdp = sessions.get(page);
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allowAndName',
    downloadPath: folder,
    eventsEnabled: true,
    browserContextId: page.browserContext().id,
  });
  const started = [];
  const names = new Map();
  const waiting = [];
  cdp.on('Browser.downloadWillBegin', (e) => {
    started.push(e.suggestedFilename);
    names.set(e.guid, e.suggestedFilename);
  });
  cdp.on('Browser.downloadProgress', (e) => {
    if (e.state !== 'completed') return;
    waiting.shift()?.({ name: names.get(e.guid), path: join(folder, e.guid) });
  });
  return {
    count: () => started.length,
    // Starts waiting, then runs `action` (a click), so no event is missed.
    next: (action) =>
      Promise.all([new Promise((done) => waiting.push(done)), action()]).then(([file]) => file),
  };
}

// The native frame for the same settings, a link's query without its '?'
// ("voltage=200&axes"), from frame_dump's PPM: RGB bytes, row by row.
export function nativeRgb(frameDump, work, settings = '') {
  const out = join(work, 'frame.ppm');
  execFileSync(frameDump, [out, settings]);
  const ppm = readFileSync(out);
  let at = 0;
  for (let lines = 0; lines < 3; ++at) if (ppm[at] === 0x0a) ++lines; // P6, size, 255
  return ppm.subarray(at);
}
