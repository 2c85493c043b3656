// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the core cannot load or run (an old browser, WebAssembly switched
// off, a learning platform's frame that forbids it), the page says so in
// its language instead of staying blank. The core is not there to ask: the
// language follows the link and the browser as the core would decide.
export function showFailure(error) {
  console.error(error);
  // The link's "lang" as the core reads it; where the core would refuse an
  // overlong link whole, this notice still follows its language.
  const asked = new URLSearchParams(location.search)
    .getAll('lang')
    .find((v) => v === 'en' || v === 'de');
  const english = asked ? asked === 'en' : browserIsEnglish();
  const failed = document.getElementById('failed');
  for (const p of failed.querySelectorAll('p[lang]')) p.hidden = p.lang !== (english ? 'en' : 'de');
  document.getElementById('failed-reason').textContent = String(error?.message || error);
  document.documentElement.lang = english ? 'en' : 'de';
  failed.hidden = false;
  document.body.dataset.ready = 'failed';
}

// English where the browser's first language is English, German otherwise.
export function browserIsEnglish() {
  return /^en([-_.]|$)/i.test(navigator.languages?.[0] || navigator.language || '');
}
