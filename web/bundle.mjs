// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the browser edition into one HTML file: the page with its style, the
// WebAssembly core (already inside its script), the face's modules joined
// into one script, the pictures and the fonts, so that it opens offline by
// double-click.
//   node web/bundle.mjs OUT.html CORE.js ASSETS_DIR FONTS_DIR CHART.js ENGLISH.ts COPYRIGHT
// FONTS_DIR holds FadenstrahlrohrSans-Regular and -Bold (the subsets of
// Liberation Sans under a name of their own) as .woff or .ttf; CHART.js
// is the chart library of the measurement log (a UMD build); ENGLISH.ts the
// program's English translation file, the same the window uses; COPYRIGHT
// the package's copyright file, which the page shows under "Lizenzen".
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync, existsSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { joinModules } from './join_modules.mjs';

const [out, coreJs, assets, fonts, chart, english, copyright] = process.argv.slice(2);
if (!out || !coreJs || !assets || !fonts || !chart || !english || !copyright) {
  console.error(
    'usage: node web/bundle.mjs OUT.html CORE.js ASSETS_DIR FONTS_DIR CHART.js ENGLISH.ts COPYRIGHT',
  );
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const read = (path) => readFileSync(path, 'utf8');
const dataUri = (path, type) => `data:${type};base64,${readFileSync(path).toString('base64')}`;

// Text that goes inside a <script> element must not close it early.
const script = (text) => text.replace(/<\/(script)/gi, '<\\/$1');

const pictures = {};
for (const [name, type] of [
  ['info.jpg', 'image/jpeg'],
  ['coils.jpg', 'image/jpeg'],
  ['info_en.jpg', 'image/jpeg'],
  ['coils_en.jpg', 'image/jpeg'],
  ['credit.png', 'image/png'],
]) {
  pictures[name] = dataUri(join(assets, name), type);
}

// Liberation Sans has the metrics of Arial, which the design was made with;
// its subset is embedded as "Fadenstrahlrohr Sans".
// The page adds it once the first frame is shown (decoding it before took
// a third of the page's own start); until then the text is set in the
// installed Liberation Sans or Arial, of the same widths.
const fontFaces = {};
for (const [name, weight] of [
  ['FadenstrahlrohrSans-Regular', 'normal'],
  ['FadenstrahlrohrSans-Bold', 'bold'],
]) {
  for (const [suffix, type] of [
    ['.woff', 'font/woff'],
    ['.ttf', 'font/ttf'],
  ]) {
    const path = fonts ? join(fonts, name + suffix) : '';
    if (path && existsSync(path)) {
      fontFaces[weight] = dataUri(path, type);
      break;
    }
  }
}

// The English texts as [context, German source, English] from the
// translation file (Qt's XML; its entities undone, unfinished ones left out),
// without the manual pages' paragraphs and the worksheets' texts, which the
// page never shows.
const notShown = new Set(['Manual', 'Worksheet']);
const unescape = (text) =>
  text.replace(
    /&(lt|gt|amp|apos|quot);/g,
    (_, name) => ({ lt: '<', gt: '>', amp: '&', apos: "'", quot: '"' })[name],
  );
const englishTexts = [];
for (const [, body] of read(english).matchAll(/<context>([\s\S]*?)<\/context>/g)) {
  const context = unescape(body.match(/<name>([\s\S]*?)<\/name>/)[1]);
  if (notShown.has(context)) continue;
  for (const [, source, translation] of body.matchAll(
    /<source>([\s\S]*?)<\/source>\s*<translation>([\s\S]*?)<\/translation>/g,
  )) {
    englishTexts.push([context, unescape(source), unescape(translation)]);
  }
}

// The licences go with the parts they cover: a chart library of another
// version than the copyright file names is refused.
const licences = read(copyright);
const chartVersion = read(chart).match(/Chart\.js v(\S+)/)?.[1];
if (!chartVersion || !licences.includes(`Chart.js ${chartVersion},`)) {
  console.error(
    `${copyright} does not name the bundled Chart.js ${chartVersion ?? '(no version found)'}`,
  );
  process.exit(1);
}
const escapeHtml = (text) =>
  text.replace(/[&<>]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;' })[c]);

const page = read(join(here, 'page.html'))
  .replace('/*@LICENCES@*/', () => escapeHtml(licences))
  .replace('/*@STYLE@*/', () => read(join(here, 'face.css')))
  // The pictures and the English texts as data blocks, which the browser
  // keeps as text without compiling them; the face reads them by id.
  .replace(
    '/*@DATA@*/',
    () =>
      Object.entries(pictures)
        .map(([name, uri]) => `<script type="text/plain" id="picture:${name}">${uri}</script>\n`)
        .join('') +
      Object.entries(fontFaces)
        .map(([weight, uri]) => `<script type="text/plain" id="font:${weight}">${uri}</script>\n`)
        .join('') +
      `<script type="application/json" id="english">${script(JSON.stringify(englishTexts))}</script>`,
  )
  .replace('/*@CORE@*/', () => script(read(coreJs)))
  // Packed and kept as text, unpacked and run when the log first opens: the
  // page has less to read before it starts.
  .replace('/*@CHART@*/', () => gzipSync(readFileSync(chart), { level: 9 }).toString('base64'))
  .replace('/*@FACE@*/', () => script(joinModules(join(here, 'face', 'main.js'))));

// The page in ASCII alone: a single character beyond it sends the whole
// megabyte through the browser's slower decoding, some 20 ms before the
// first frame. Scripts and the English texts take JavaScript's (and JSON's)
// \u escapes, the style CSS escapes, the markup character references.
const codeUnits = (c) =>
  [...Array(c.length).keys()].map((i) => '\\u' + c.charCodeAt(i).toString(16).padStart(4, '0'));
const nonAscii = /[^\t\n\r\x20-\x7e]/gu; // all but printable ASCII and white space
const ascii = page.replace(
  /(<script[^>]*>)([\s\S]*?)(<\/script>)|(<style[^>]*>)([\s\S]*?)(<\/style>)|([^<]+|<)/g,
  (all, open, code, close, styleOpen, style, styleClose) => {
    if (open) return open + code.replace(nonAscii, (c) => codeUnits(c).join('')) + close;
    if (styleOpen) {
      return (
        styleOpen +
        style.replace(nonAscii, (c) => `\\${c.codePointAt(0).toString(16)} `) +
        styleClose
      );
    }
    return all.replace(nonAscii, (c) => `&#x${c.codePointAt(0).toString(16)};`);
  },
);

// The page's Content-Security-Policy: nothing from anywhere, only its own
// scripts (by their hashes: the three in the page and the chart library it
// starts later), the WebAssembly it compiles, and pictures, fonts and files
// made from data: and blob: addresses. Whatever a link or a learning
// platform puts around it, the page runs nothing else and sends nothing.
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const scripts = [...ascii.matchAll(/<script>([\s\S]*?)<\/script>/g)].map(([, body]) => hash(body));
scripts.push(hash(read(chart)));
const policy = [
  "default-src 'none'",
  `script-src ${scripts.join(' ')} 'wasm-unsafe-eval'`,
  "style-src 'unsafe-inline'",
  'img-src data: blob:',
  'font-src data:',
  'connect-src data: blob:',
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');
const bundled = ascii.replace(
  '<meta charset="utf-8">',
  `<meta charset="utf-8">\n<meta http-equiv="Content-Security-Policy" content="${policy}">`,
);
writeFileSync(out, bundled);
console.log(`${out}: ${(Buffer.byteLength(bundled) / 1024).toFixed(0)} KiB`);
