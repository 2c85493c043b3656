// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The log's tables and plot handed to the user: the table as CSV, copied as
// tab-separated text, the beam's path as CSV, the plot as a picture. Where
// the page may not save (a learning platform's sandboxed frame) it offers
// the table to copy instead.

export function createHandOver(page, texts, say, setupTexts, plot) {
  const { api, bridge } = page;
  const $ = (id) => document.getElementById(id);
  const act = (action) => page.mirror.act(action);
  // A page embedded in another cannot know whether a file it hands to the
  // browser arrives; embedded without an origin of its own it may not save
  // at all.
  const embedded = window !== window.top;
  const sandboxed = embedded && self.origin === 'null' && location.protocol !== 'file:';

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function offerToCopy(text) {
    const area = $('log-fallback');
    area.value = text;
    area.hidden = false;
    area.focus();
    area.select();
  }

  // Hands the table to the browser as CSV; true where the rows are then
  // known to be saved.
  function saveCsv() {
    if (sandboxed) {
      offerToCopy(api.logTabSeparated(bridge));
      say(texts().blocked, true);
      return false;
    }
    // The text decoder that brings the table over drops its byte-order mark;
    // spreadsheets need it to read UTF-8.
    const csv = api.logCsv(bridge);
    const bom = csv.startsWith('\uFEFF') ? '' : '\uFEFF';
    download(new Blob([bom, csv], { type: 'text/csv;charset=utf-8' }), texts().csvFileName);
    say(texts().handedOver + texts().csvFileName);
    // A page of its own sees the browser take the file; an embedded one
    // cannot tell, so its rows stay unsaved and "ENDE" still asks.
    if (embedded) return false;
    act(() => api.logSaved(bridge));
    return true;
  }

  async function copy() {
    const table = api.logTabSeparated(bridge);
    let copied = false;
    try {
      await navigator.clipboard.writeText(table);
      copied = true;
    } catch (error) {
      // Where the page may not write to the clipboard directly.
      const area = document.createElement('textarea');
      area.value = table;
      document.body.append(area);
      area.select();
      try {
        copied = document.execCommand('copy');
      } catch (refused) {
        copied = false;
      }
      area.remove();
    }
    if (copied) {
      say(texts().copied);
    } else {
      offerToCopy(table);
      say(texts().notCopied, true);
    }
  }

  function savePath() {
    if (sandboxed) {
      offerToCopy(api.pathCsv(bridge));
      say(texts().blocked, true);
      return;
    }
    const name = setupTexts().pathFileName;
    download(new Blob([api.pathCsv(bridge)], { type: 'text/csv;charset=utf-8' }), name);
    say(texts().handedOver + name);
  }

  // The plot drawn anew at least 1600 pixels wide, for a worksheet or a
  // projector, with its result beneath it.
  function savePlot() {
    if (sandboxed) {
      say(texts().blockedPlot, true);
      return;
    }
    if (!plot.drawn()) return;
    plot.picture((blob) => download(blob, texts().plotFileName));
    say(texts().handedOver + texts().plotFileName);
  }

  $('log-csv').addEventListener('click', saveCsv);
  $('log-copy').addEventListener('click', copy);
  $('setup-path').addEventListener('click', savePath);
  $('log-png').addEventListener('click', savePlot);

  return { saveCsv, embedded, sandboxed };
}
