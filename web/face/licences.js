// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The credit at the foot of the window ("Fadenstrahlrohr 0.1.0") opens the
// licences of what this one file carries. It keeps its designed look and is
// the keyboard's last stop in the window.
export function offerLicences(page) {
  const $ = (id) => document.getElementById(id);
  const licences = $('licences');
  const credit = page.elements[page.roles.credit];
  const title = `${credit.textContent} – ${page.pageTexts.licences}`;
  credit.classList.add('opens-licences');
  credit.tabIndex = 0;
  credit.setAttribute('role', 'button');
  credit.setAttribute('aria-label', title);
  credit.title = page.pageTexts.licences;
  $('licences-title').textContent = title;
  $('licences-intro').textContent = page.pageTexts.licencesIntro;
  $('licences-close').textContent = page.pageTexts.close;
  const show = (shown) => {
    licences.hidden = !shown;
    page.mirror.mirror();
    (shown ? $('licences-close') : credit).focus();
  };
  credit.addEventListener('click', () => show(true));
  credit.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    show(true);
  });
  $('licences-close').addEventListener('click', () => show(false));
  licences.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') show(false);
  });
}
