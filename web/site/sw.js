// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The site's service worker: it keeps the page for offline use. Installed,
// it puts the site's files in a cache of this version and answers from
// there first, so that the page starts without the network (a school's
// Wi-Fi may be gone in the lesson). A new version of the page comes with a
// new worker (its version is the page's hash), which fetches the new files,
// removes the old ones and takes over: the next start is the new page.
// What the cache gives is checked against the digests the site was made
// with: a kept file that is missing or damaged (a browser's storage cut
// short) is fetched again and kept anew; where the network is gone too, the
// page says what to do instead of staying blank.
const VERSION = '@VERSION@';
const FILES = JSON.parse('@FILES@');
const DIGESTS = JSON.parse('@DIGESTS@'); // file -> SHA-256, base64

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(VERSION)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((kept) =>
        Promise.all(kept.filter((name) => name !== VERSION).map((name) => caches.delete(name))),
      )
      .then(() => self.clients.claim()),
  );
});

// The site's name for a request's file: "./" for the folder itself.
function fileOf(request) {
  const path = new URL(request.url).pathname;
  return path.endsWith('/') ? './' : path.slice(path.lastIndexOf('/') + 1);
}

// Whether a response holds the file as the site was made (a file that is
// not the site's own is taken as it comes).
async function intact(response, file) {
  if (!(file in DIGESTS)) return true;
  const digest = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
  return btoa(String.fromCharCode(...new Uint8Array(digest))) === DIGESTS[file];
}

// What a start shows where neither the kept page nor the network can give
// it: in both of the page's languages, without anything it would load.
function notice() {
  const text =
    '<!doctype html><html lang="de"><meta charset="utf-8">' +
    '<meta name="viewport" content="width=device-width">' +
    '<title>Fadenstrahlrohr</title>' +
    '<body style="font-family:sans-serif;max-width:40em;margin:2em auto;padding:0 1em">' +
    '<h1>Fadenstrahlrohr</h1>' +
    '<p>Die gespeicherte Fassung dieser Seite ist beschädigt oder fehlt, und es besteht keine ' +
    'Verbindung zum Server. Bitte die Seite neu laden, sobald das Gerät wieder online ist.</p>' +
    '<p lang="en">The copy of this page kept on this device is damaged or missing, and the ' +
    'server cannot be reached. Please reload the page once the device is online again.</p>';
  return new Response(text, {
    status: 503,
    headers: { 'Content-Type': 'text/html; charset=utf-8' },
  });
}

async function answer(request) {
  const cache = await caches.open(VERSION);
  const file = fileOf(request);
  // A link's settings (?tube=r150-n130) are the same page: the query is
  // not part of what is kept.
  const kept = await cache.match(request, { ignoreSearch: true });
  if (kept && (await intact(kept, file))) return kept;
  try {
    const fresh = await fetch(request);
    if (fresh.ok && file in DIGESTS && (await intact(fresh, file))) {
      await cache.put(new Request(new URL(file, self.registration.scope)), fresh.clone());
    }
    return fresh;
  } catch (offline) {
    if (request.mode === 'navigate') return notice();
    return Response.error();
  }
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(answer(event.request));
});
