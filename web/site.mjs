// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the installable site from the one-file page: the same page as
// index.html, told of its web app manifest and registering the service
// worker that keeps it for offline use, the manifest with the program's
// name, icons and colour, the icons and the worker. A school server serves
// the folder over HTTPS; a tablet adds it to its home screen, a browser
// installs it, and offline it starts.
//   node web/site.mjs PAGE.html ICON-192.png ICON-512.png OUT_DIR
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [pagePath, icon192, icon512, out] = process.argv.slice(2);
if (!pagePath || !icon192 || !icon512 || !out) {
  console.error('usage: node web/site.mjs PAGE.html ICON-192.png ICON-512.png OUT_DIR');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const page = readFileSync(pagePath, 'utf8');
const hash = (text) => createHash('sha256').update(text, 'utf8').digest('base64');

// The worker is registered where the browser has workers (a secure
// context: HTTPS, or the school's own machine); elsewhere the page is as
// ever.
const register =
  "if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});";
// The page's policy allows exactly what the site adds: its manifest, its
// worker, and the manifest's icons, all from the site itself.
const policy = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/;
const [, was] = page.match(policy) ?? [];
if (!was) throw new Error(`${pagePath}: no Content-Security-Policy`);
const now = was
  .replace('script-src ', `script-src 'sha256-${hash(register)}' `)
  .replace('img-src data: blob:', "img-src data: blob: 'self'")
  .concat("; manifest-src 'self'; worker-src 'self'");
const site = page
  .replace(policy, `<meta http-equiv="Content-Security-Policy" content="${now}">`)
  .replace(
    '<meta charset="utf-8">',
    '<meta charset="utf-8">\n<link rel="manifest" href="manifest.webmanifest">' +
      '\n<meta name="theme-color" content="#264a4a">',
  )
  .replace('</body>', `<script>${register}</script>\n</body>`);
if (!site.includes(register)) throw new Error(`${pagePath}: no </body>`);

mkdirSync(out, { recursive: true });
writeFileSync(join(out, 'index.html'), site);
copyFileSync(icon192, join(out, 'icon-192.png'));
copyFileSync(icon512, join(out, 'icon-512.png'));
const manifest = {
  name: 'Fadenstrahlrohr',
  short_name: 'Fadenstrahlrohr',
  description: 'Das Fadenstrahlrohr zur e/m-Bestimmung',
  lang: 'de',
  start_url: './',
  scope: './',
  display: 'standalone',
  background_color: '#264a4a',
  theme_color: '#264a4a',
  icons: [
    { src: 'icon-192.png', sizes: '192x192', type: 'image/png', purpose: 'any' },
    { src: 'icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'any' },
  ],
};
writeFileSync(join(out, 'manifest.webmanifest'), JSON.stringify(manifest, null, 2) + '\n');
const files = ['./', 'index.html', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];
// Each file's digest, by which the worker knows a kept copy to be whole.
const digest = (file) =>
  createHash('sha256')
    .update(readFileSync(join(out, file === './' ? 'index.html' : file)))
    .digest('base64');
const digests = Object.fromEntries(files.map((file) => [file, digest(file)]));
const worker = readFileSync(join(here, 'site', 'sw.js'), 'utf8')
  .replace('@VERSION@', `fadenstrahlrohr-${hash(site).slice(0, 16)}`)
  .replace('@FILES@', JSON.stringify(files))
  .replace('@DIGESTS@', JSON.stringify(digests));
writeFileSync(join(out, 'sw.js'), worker);
console.log(`${out}: the installable site`);
