// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Unsaved rows are kept in the browser's storage, where the page may use
// it, and offered back: a reload or a closed tab loses nothing. Each tab
// keeps them under a key of its own, whose name the tab's session storage
// holds, so that a reload of the tab finds them again. An open page marks
// its key as alive every few seconds (and unmarks it as it goes); rows
// whose page no longer does are offered to the next page that starts, and
// never touched by another live one. Saved or discarded, they are
// removed. The storage is opened once the first frame is shown (it may
// have to be read from disk): no row can be unsaved before.

const keptKey = 'fadenstrahlrohr.log';
const tabKey = 'fadenstrahlrohr.tab';
const aliveEvery = 5000; // ms between the marks of an open page
const aliveFor = 15000; // ms after which an unmarked page counts as gone

export function createKeptRows(page, texts, words, say, handOver) {
  const { api, bridge, roles, root } = page;
  const $ = (id) => document.getElementById(id);
  const act = (action) => page.mirror.act(action);
  let storage = null;
  let ownKey = '';
  let restoring = ''; // rows of an earlier run, until the user answers
  let offeredKeys = []; // the keys they came from
  let fullSaid = false; // a full storage is said once
  // The mark's name cannot be taken for a key of rows (nor a tab's name).
  const alive = (key) => `${key}:alive`;
  function isAlive(key) {
    return Date.now() - Number(storage.getItem(alive(key)) || 0) < aliveFor;
  }
  function markAlive() {
    try {
      for (const key of [ownKey, ...offeredKeys]) storage.setItem(alive(key), String(Date.now()));
    } catch (full) {
      // A full storage: the rows are kept as long as the page stays open.
    }
  }
  function openStorage() {
    try {
      storage = window.localStorage;
      let tab = sessionStorage.getItem(tabKey);
      // A copy of a tab (which copies its session storage) takes a key of
      // its own.
      if (!tab || isAlive(`${keptKey}.${tab}`)) {
        tab = Array.from(crypto.getRandomValues(new Uint32Array(2)), (n) => n.toString(36)).join(
          '',
        );
        sessionStorage.setItem(tabKey, tab);
      }
      ownKey = `${keptKey}.${tab}`;
      // This tab's own rows (a reload), and those of pages that are gone
      // (the one key of earlier versions among them).
      offeredKeys = [ownKey];
      for (let i = 0; i < storage.length; i++) {
        const key = storage.key(i);
        const rows = key === keptKey || /^fadenstrahlrohr\.log\.[0-9a-z]+$/.test(key);
        if (rows && key !== ownKey && !isAlive(key)) offeredKeys.push(key);
      }
      offeredKeys = offeredKeys.filter((key) => storage.getItem(key));
      restoring = offeredKeys.map((key) => storage.getItem(key)).join('');
      markAlive();
      setInterval(markAlive, aliveEvery);
      addEventListener('pagehide', () => storage.removeItem(alive(ownKey)));
    } catch (refused) {
      storage = null;
      restoring = '';
      offeredKeys = [];
    }
    $('log-embedded').hidden = !(handOver.sandboxed || (handOver.embedded && !storage));
  }
  let keptShown = null;
  let keptRevision = null; // the model's count of changes to them, when last asked
  function keep(state) {
    if (!storage || restoring || state.keptRevision === keptRevision) return;
    keptRevision = state.keptRevision;
    // The model says what to keep: the unsaved rows of an open page.
    const kept = api.logKept(bridge);
    if (kept === keptShown) return;
    keptShown = kept;
    try {
      if (kept) storage.setItem(ownKey, kept);
      else storage.removeItem(ownKey);
      fullSaid = false;
    } catch (full) {
      // A full or refused storage keeps nothing; the rows are still here.
      if (!fullSaid) {
        fullSaid = true;
        words();
        say(texts().storageFull, true);
      }
    }
  }
  function offer() {
    openStorage();
    if (!restoring) return;
    words();
    const rows = restoring.split('\n').filter(Boolean).length;
    $('restore-detail').textContent = texts().restoreDetail.replaceAll('%1', rows);
    $('restore').hidden = false;
    root.inert = true;
    $('restore-yes').focus();
  }
  function answer(restore) {
    $('restore').hidden = true;
    const kept = restoring;
    restoring = '';
    // Restored, the rows are this tab's, kept under its own key from now on.
    for (const key of offeredKeys) {
      storage.removeItem(key);
      storage.removeItem(alive(key));
    }
    offeredKeys = [];
    markAlive();
    keptShown = '';
    keptRevision = null;
    const result = restore ? JSON.parse(api.logAddKept(bridge, kept)) : { added: 0, message: '' };
    if (restore) {
      act(() => {
        if (!page.state.log_open) api.click(bridge, roles.logButton);
      });
    } else {
      page.mirror.mirror();
    }
    if (result.message) {
      // Beneath the table, brought into view once the opened log has put
      // the keyboard at its top: what did not come back is seen at once.
      say(result.message, true);
      requestAnimationFrame(() => page.fit.reveal($('log-message')));
    }
  }
  $('restore-yes').addEventListener('click', () => answer(true));
  $('restore-no').addEventListener('click', () => answer(false));
  $('restore').addEventListener('keydown', (event) => {
    if (event.key === 'Escape') answer(false);
  });

  return { keep, offer };
}
