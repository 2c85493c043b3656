// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement log: a panel beside the window. Its rows, evaluation and
// plot come from the model; the panel forwards what the user does, hands
// over what the browser lets it save (log_handover.js), and keeps unsaved
// rows in the browser's storage (log_kept.js). Its table and its plot are
// modules of their own.

import { createHandOver } from './log_handover.js';
import { createKeptRows } from './log_kept.js';
import { createLogPlot } from './log_plot.js';
import { createLogTable } from './log_table.js';

export function createLog(page) {
  const { api, bridge, inputs, roles } = page;
  const $ = (id) => document.getElementById(id);
  const act = (action) => page.mirror.act(action);
  // Each element's words, by id.
  const letter = (pairs) => {
    for (const [id, text] of pairs) $(id).textContent = text;
  };
  const panel = $('log');
  // The panel's and the dialogs' words, read when the panel first opens or
  // a dialog is first asked for (which may come before the panel ever
  // opened): most lessons need neither, and the page starts sooner.
  let texts = null;
  function words() {
    if (texts) return;
    texts = JSON.parse(api.logTexts(bridge));
    letter([
      ['discard-question', texts.discardQuestion],
      ['discard-detail', texts.discardDetail],
      ['discard-save', texts.saveFirst],
      ['discard-yes', texts.discard],
      ['discard-no', texts.cancel],
      ['restore-question', texts.restoreQuestion],
      ['restore-yes', texts.restore],
      ['restore-no', texts.discard],
    ]);
  }
  const logTexts = () => texts;

  function say(text, failure) {
    $('log-message').textContent = text;
    $('log-message').classList.toggle('failure', !!failure);
  }

  let logShown = ''; // the log's JSON last shown
  let setup = null; // the set-up's texts, once the panel is furnished
  const plot = createLogPlot(page, logTexts);
  const table = createLogTable(page, logTexts, () => {
    logShown = '';
  });
  const handOver = createHandOver(page, logTexts, say, () => setup, plot);
  const kept = createKeptRows(page, logTexts, words, say, handOver);

  // The panel's texts and the set-up's choices are put in when it first
  // opens: most lessons never open it, and the page starts sooner.
  function furnish() {
    words();
    // Rows left out of the evaluation, refusals and failures, as the window shows them.
    panel.style.setProperty('--marked', texts.colours.marked);
    panel.style.setProperty('--failure', texts.colours.failure);
    letter([
      ['log-title', texts.title],
      ['log-close', texts.close],
      ['log-take', texts.take],
      ['log-measure', texts.measure],
      ['log-csv', texts.saveCsv],
      ['log-copy', texts.copy],
      ['log-png', texts.savePlot],
      ['log-evaluation-title', texts.evaluation],
      ['log-embedded', texts.embedded],
    ]);
    table.furnish();
    setup = page.setup.furnish();
  }

  function follow(state) {
    const wasOpen = !panel.hidden;
    if (state.log_open && !setup) furnish();
    if (panel.hidden === state.log_open) panel.hidden = !state.log_open;
    if (wasOpen !== state.log_open) {
      page.fit.forgetLogPlace();
      $('log-fallback').hidden = true;
      page.fit.layout();
    }
    if (setup) {
      page.setup.mirror(state.setup);
      page.setup.hideTube(state.hide_coils);
    }
    if (state.asking) {
      words();
      $('discard-detail').textContent = state.discardDetail;
    }
    if ($('discard').hidden === state.asking) $('discard').hidden = !state.asking;
    if (state.asking) $('discard-no').focus();
    if (!state.log_open) {
      kept.keep(state);
      if (wasOpen) inputs[roles.logButton].focus();
      return;
    }
    // Made anew only where something in it has changed; all of it where the
    // page has forgotten what it shows.
    const json = logShown ? api.logIfChanged(bridge) : api.log(bridge);
    if (json && json !== logShown) {
      logShown = json;
      showLog(JSON.parse(json));
    }
    // After the table: what it says of the storage outlasts the new rows.
    kept.keep(state);
    if (!wasOpen) $('log-take').focus();
  }

  let rowsShown = ''; // the rows last shown, as JSON
  let focusNewRow = false; // "Messwert übernehmen" hands the keyboard to the new row
  function showLog(log) {
    // What the log last said (saved, copied) belongs to the rows as they were.
    const rows = JSON.stringify(log.rows);
    if (rowsShown && rows !== rowsShown) say('');
    rowsShown = rows;
    table.show(log, focusNewRow);
    $('log-take').disabled = !!log.full;
    $('log-take').title = log.full;
    $('log-measure').disabled = !log.canMeasure;
    $('log-measure').title = log.canMeasure ? '' : texts.measureUnavailable;
    for (const id of ['log-csv', 'log-copy']) $(id).disabled = log.rows.length === 0;
    // What a test hides is not there at all: neither shown, nor read, nor
    // in the page's text.
    const absent = (id, hidden, text) => {
      $(id).hidden = hidden;
      if (hidden) $(id).textContent = '';
      else if (text !== undefined && !$(id).textContent) $(id).textContent = text;
    };
    absent('log-measure', log.hidden.measure, texts.measure);
    absent('log-evaluation-title', log.hidden.evaluation, texts.evaluation);
    absent('log-png', log.hidden.evaluation, texts.savePlot);
    $('log-evaluation').hidden = log.hidden.evaluation;
    $('log-plot-box').hidden = log.hidden.evaluation;
    $('log-evaluation').replaceChildren(
      ...log.lines.map((line) => {
        const p = document.createElement('p');
        p.textContent = line;
        return p;
      }),
    );
    focusNewRow = false;
    if (!log.hidden.evaluation) plot.show(log.plot);
  }

  $('log-take').addEventListener('click', () => {
    focusNewRow = true;
    act(() => api.logTake(bridge));
  });
  $('log-measure').addEventListener('click', () => act(() => api.logMeasure(bridge)));
  $('log-close').addEventListener('click', () => act(() => api.logClose(bridge)));
  $('discard-yes').addEventListener('click', () => act(() => api.answerDiscard(bridge, 1)));
  // Saved first, the page ends; where it cannot know the file arrived, the
  // question goes and the log says what became of the table.
  $('discard-save').addEventListener('click', () => {
    act(() => api.answerDiscard(bridge, 0));
    if (handOver.saveCsv()) act(() => api.requestClose(bridge));
  });
  $('discard-no').addEventListener('click', () => act(() => api.answerDiscard(bridge, 0)));
  panel.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') act(() => api.logClose(bridge));
  });
  // Dragged aside by its title bar, with mouse, pen or finger; its place is
  // kept in design pixels until it closes.
  $('log-bar').addEventListener('pointerdown', (event) => {
    if (event.target.closest('button')) return;
    const start = { x: event.clientX, y: event.clientY };
    const from = { left: panel.offsetLeft, top: panel.offsetTop };
    const bar = event.currentTarget;
    bar.setPointerCapture(event.pointerId);
    const move = (e) => page.fit.dragLog(from, e.clientX - start.x, e.clientY - start.y);
    bar.addEventListener('pointermove', move);
    bar.addEventListener('pointerup', () => bar.removeEventListener('pointermove', move), {
      once: true,
    });
  });
  // Leaving the page with rows that were never saved: the browser asks.
  addEventListener('beforeunload', (event) => {
    if (page.state?.unsaved) {
      event.preventDefault();
      event.returnValue = '';
    }
  });

  return {
    follow,
    offerKeptRows: kept.offer,
    // After a restart the table is made anew.
    forgetShown() {
      logShown = '';
    },
    rescale: plot.rescale,
  };
}
