// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The site's service worker: it keeps the page for offline use. Installed,
// it puts the site's files in a cache of this version and answers from
// there first, so that the page starts without the network (a school's
// Wi-Fi may be gone in the lesson). A new version of the page comes with a
// new worker (its version is the page's hash), which fetches the new files,
// removes the old ones and takes over: the next start is the new page.
const VERSION = '@VERSION@';
const FILES = JSON.parse('@FILES@');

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

// A link's settings (?tube=r150-n130) are the same page: the query is not
// part of what is kept.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches
      .open(VERSION)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((kept) => kept ?? fetch(event.request)),
  );
});
