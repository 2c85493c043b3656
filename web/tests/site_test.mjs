// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The installable site in headless Chromium, served from this machine
// (localhost is a secure context, as a school server's HTTPS is): the
// browser finds nothing against installing it, its worker takes over, with
// the network gone the page starts again and draws the native frame, a
// new version served replaces the kept one at the next start, and a kept
// page that was damaged is fetched anew (or, offline, the start says so).
//   node web/tests/site_test.mjs PAGE.html FRAME_DUMP
// The site is the folder site/ beside PAGE.html (scripts/web makes both).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromiumSuite, canvasRgb } from './chromium_suite.mjs';

const { pagePath, work, nativeRgb, browser } = chromiumSuite('site_test.mjs');
const site = join(dirname(resolve(pagePath)), 'site');

// A plain static server on the loopback address, its folder exchangeable
// (a new version of the site), every request counted.
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
let root = site;
function serve() {
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = readFileSync(file);
      response.writeHead(200, {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

// The same site with a page that differs: made by the same tool from the
// page with a mark in it.
function newVersion() {
  const page = readFileSync(pagePath, 'utf8').replace(
    '<meta charset="utf-8">',
    '<meta charset="utf-8">\n<meta name="fsr-version" content="2">',
  );
  const marked = join(work, 'marked.html');
  writeFileSync(marked, page);
  const out = join(work, 'site-2');
  const tool = fileURLToPath(new URL('../site.mjs', import.meta.url));
  execFileSync('node', [tool, marked, join(site, 'icon-192.png'), join(site, 'icon-512.png'), out]);
  return out;
}

test('the site installs, works offline and takes a new version at the next start', async () => {
  const server = await serve();
  const url = `http://localhost:${server.address().port}/`;
  // The browser's own profile, not a private one: installing needs it.
  const page = await browser().newPage();
  await page.setViewport({ width: 1018, height: 763 });
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await cdp.send('Page.getAppManifest');
  assert.match(manifest.url, /manifest\.webmanifest$/);
  assert.equal(JSON.parse(manifest.data).display, 'standalone');

  // Offline the page starts from what the worker kept, a link's settings too.
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.deepEqual(await canvasRgb(page), nativeRgb(''));
  await page.goto(url + '?voltage=300');
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.$eval('#Edit1', (e) => e.value), '300');

  // A new version served: the start that finds it still shows the kept
  // page, its worker fetches the new one, and the next start shows it.
  await page.setOfflineMode(false);
  root = newVersion();
  const mark = () =>
    page.evaluate(() => document.querySelector('meta[name="fsr-version"]')?.content);
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await mark(), undefined);
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
  });
  await page.waitForFunction(
    async () => {
      const kept = await caches.keys();
      return kept.length === 1 && (await (await caches.open(kept[0])).match('index.html'));
    },
    { polling: 100 },
  );
  await page.waitForFunction(async () => {
    const kept = await caches.open((await caches.keys())[0]);
    const text = await (await kept.match('index.html')).text();
    return text.includes('fsr-version');
  });
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await mark(), '2');

  // A kept page that is damaged (cut short) or gone: the start takes it
  // from the network and keeps it anew; offline as well, the start says
  // what to do instead of showing a blank page.
  const damage = () =>
    page.evaluate(async () => {
      const kept = await caches.open((await caches.keys())[0]);
      await kept.put('./', new Response('<!doctype html><title>kaputt'));
      await kept.delete('index.html');
    });
  await damage();
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await mark(), '2');
  assert.ok(
    await page.evaluate(async () => {
      const kept = await caches.open((await caches.keys())[0]);
      return (await (await kept.match('./')).text()).includes('fsr-version');
    }),
    'the damaged page is kept anew',
  );
  // (The worker's own requests are not the page's: the emulation of no
  // network does not reach them. The server goes instead.)
  await damage();
  server.close();
  server.closeAllConnections();
  await page.goto(url);
  await page.waitForFunction(() => document.body?.textContent.includes('neu laden'));
  assert.match(await page.$eval('body', (e) => e.textContent), /reload the page once the device/);
  await page.close();
});
