// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The notices of a link's mistakes (a value out of range, a word the page
// does not know), above the window. They go when closed or once a setting
// changes.

export function createNotices(page) {
  const box = document.getElementById('notices');
  const close = document.getElementById('notices-close');
  let given = ''; // the settings they were given for

  function hide() {
    if (box.hidden) return;
    const focused = box.contains(document.activeElement);
    box.hidden = true;
    page.fit.layout();
    if (focused) page.inputs[page.roles.firstFocus].focus();
  }

  close.setAttribute('aria-label', page.pageTexts.closeNotices);
  close.title = page.pageTexts.closeNotices;
  close.addEventListener('click', hide);

  return {
    // Shows what the model found wrong with the page's link, if anything.
    show(notices) {
      if (notices.length === 0) return;
      document.getElementById('notices-text').replaceChildren(
        ...notices.map((notice) => {
          const line = document.createElement('p');
          line.textContent = notice;
          return line;
        }),
      );
      given = JSON.parse(page.api.state(page.bridge)).link;
      box.hidden = false;
    },
    follow(state) {
      if (!box.hidden && state.link !== given) hide();
    },
    hide,
    get shown() {
      return !box.hidden;
    },
    // The room they take above the window, in CSS pixels.
    get height() {
      return box.hidden ? 0 : box.offsetHeight;
    },
  };
}
