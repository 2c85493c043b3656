// The measurement log: a panel beside the window. Its rows, evaluation and
// plot come from the model; the panel forwards what the user does, saves
// what the browser lets it save, and keeps unsaved rows in the browser's
// storage.

const keptKey = 'fadenstrahlrohr.log';
const tabKey = 'fadenstrahlrohr.tab';
const aliveEvery = 5000; // ms between the marks of an open page
const aliveFor = 15000; // ms after which an unmarked page counts as gone

export function createLog(page) {
  const { api, bridge, inputs, roles, root } = page;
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

  // The panel's texts and the set-up's choices are put in when it first
  // opens: most lessons never open it, and the page starts sooner.
  let setup = null;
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
    const headRow = $('log-table').tHead.rows[0];
    // The delete buttons come first: every row can be deleted in view, however
    // wide its note.
    for (const title of ['', ...texts.columns]) {
      const th = document.createElement('th');
      th.textContent = title;
      th.scope = 'col';
      headRow.append(th);
    }
    setup = page.setup.furnish();
  }

  let logShown = ''; // the log's JSON last shown
  let chart = null;

  function say(text, failure) {
    $('log-message').textContent = text;
    $('log-message').classList.toggle('failure', !!failure);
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
    if (setup) page.setup.mirror(state.setup);
    if (state.asking) words();
    if ($('discard').hidden === state.asking) $('discard').hidden = !state.asking;
    if (state.asking) $('discard-no').focus();
    if (!state.log_open) {
      keepRows(state);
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
    keepRows(state);
    if (!wasOpen) $('log-take').focus();
  }

  function diameterField(row, i, cell, column) {
    const input = document.createElement('input');
    input.type = 'text';
    input.inputMode = 'decimal';
    input.maxLength = texts.longestDiameter;
    input.value = cell;
    input.setAttribute('aria-label', `${texts.columns[column]}, ${row.name}`);
    input.addEventListener('change', () => {
      logShown = ''; // the field shows what was typed until the table is rebuilt
      act(() => api.logDiameter(bridge, i, input.value));
    });
    if (row.message) {
      input.setAttribute('aria-invalid', 'true');
      input.setAttribute('aria-describedby', `refused-${i}`);
    }
    return input;
  }

  let rowsShown = ''; // the rows last shown, as JSON
  let focusNewRow = false; // "Messwert übernehmen" hands the keyboard to the new row
  function showLog(log) {
    const body = $('log-table').tBodies[0];
    // What the log last said (saved, copied) belongs to the rows as they were.
    const rows = JSON.stringify(log.rows);
    if (rowsShown && rows !== rowsShown) say('');
    rowsShown = rows;
    // The table is made anew; a keyboard user keeps their place in it (the
    // same row's field or button, the row before where it was deleted).
    const active = body.contains(document.activeElement) ? document.activeElement : null;
    const place = active && { row: +active.closest('tr').dataset.row, tag: active.tagName };
    body.replaceChildren();
    log.rows.forEach((row, i) => {
      const tr = document.createElement('tr');
      tr.dataset.row = i;
      if (!row.circle) tr.classList.add('marked');
      const td = document.createElement('td');
      const remove = document.createElement('button');
      remove.type = 'button';
      remove.textContent = '×';
      remove.title = texts.delete;
      remove.setAttribute('aria-label', `${texts.delete} ${i + 1}`);
      remove.addEventListener('click', () => act(() => api.logDelete(bridge, i)));
      td.append(remove);
      tr.append(td);
      row.cells.forEach((cell, c) => {
        const td = document.createElement('td');
        if (c === texts.diameterColumn) td.append(diameterField(row, i, cell, c));
        else td.textContent = cell;
        if (c === row.cells.length - 1) td.className = 'note';
        tr.append(td);
      });
      body.append(tr);
      if (row.message) {
        const note = document.createElement('tr');
        const cell = document.createElement('td');
        cell.colSpan = row.cells.length + 1;
        cell.className = 'refused';
        cell.id = `refused-${i}`;
        cell.textContent = row.message;
        note.append(cell);
        body.append(note);
      }
    });
    if (focusNewRow && log.rows.length > 0) {
      // The new row's diameter, in view, takes what is typed next.
      const field = body.querySelector(`tr[data-row="${log.rows.length - 1}"] input`);
      field?.focus();
      field?.scrollIntoView({ block: 'nearest' });
    } else if (place) {
      const row = Math.min(place.row, log.rows.length - 1);
      const tr = body.querySelector(`tr[data-row="${row}"]`);
      (tr?.querySelector(place.tag === 'INPUT' ? 'input' : 'button') ?? $('log-take')).focus();
    }
    $('log-take').disabled = !!log.full;
    $('log-take').title = log.full;
    $('log-measure').disabled = !log.canMeasure;
    $('log-measure').title = log.canMeasure ? '' : texts.measureUnavailable;
    for (const id of ['log-csv', 'log-copy']) $(id).disabled = log.rows.length === 0;
    $('log-evaluation').replaceChildren(
      ...log.lines.map((line) => {
        const p = document.createElement('p');
        p.textContent = line;
        return p;
      }),
    );
    focusNewRow = false;
    showPlot(log.plot);
  }

  // The bundled chart library, unpacked and started on first use.
  let chartLibrary = null;
  function loadChartLibrary() {
    chartLibrary ??= (async () => {
      const packed = Uint8Array.from(atob($('chart-library').textContent.trim()), (c) =>
        c.charCodeAt(0),
      );
      const unpacked = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
      const library = document.createElement('script');
      library.textContent = await new Response(unpacked).text();
      document.head.append(library);
    })();
    return chartLibrary;
  }

  let plotShown = null;
  function showPlot(plot) {
    plotShown = plot;
    if (!window.Chart) {
      // Drawn with the plot of the moment once the library runs.
      loadChartLibrary().then(() => showPlot(plotShown));
      return;
    }
    const points = plot.points.map(([x, y]) => ({ x, y }));
    const line = plot.line.map(([x, y]) => ({ x, y }));
    $('log-plot').setAttribute('aria-label', plot.title);
    if (chart) {
      chart.data.datasets[0].data = points;
      chart.data.datasets[1].data = line;
      chart.options.scales.x.suggestedMax = plot.xMax;
      chart.options.scales.y.suggestedMax = plot.yMax;
      chart.update('none');
      return;
    }
    const axis = (title, max) => ({
      type: 'linear',
      min: 0,
      suggestedMax: max,
      title: { display: true, text: title },
      ticks: { maxTicksLimit: 8 },
    });
    chart = new window.Chart($('log-plot'), {
      type: 'scatter',
      data: {
        datasets: [
          {
            label: texts.points,
            data: points,
            backgroundColor: texts.colours.points,
            pointRadius: 4,
          },
          {
            label: texts.fitLine,
            data: line,
            showLine: true,
            pointRadius: 0,
            borderColor: texts.colours.line,
            borderWidth: 2,
          },
        ],
      },
      options: {
        animation: false,
        maintainAspectRatio: false,
        locale: page.english ? 'en-GB' : 'de-DE',
        devicePixelRatio: devicePixelRatio * page.fit.scale,
        scales: { x: axis(plot.xTitle, plot.xMax), y: axis(plot.yTitle, plot.yMax) },
        plugins: { legend: { position: 'bottom' } },
      },
      // A white ground, so that the saved picture is not transparent.
      plugins: [
        {
          id: 'ground',
          beforeDraw: (c) => {
            c.ctx.save();
            c.ctx.fillStyle = '#ffffff';
            c.ctx.fillRect(0, 0, c.width, c.height);
            c.ctx.restore();
          },
        },
      ],
    });
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  $('log-take').addEventListener('click', () => {
    focusNewRow = true;
    act(() => api.logTake(bridge));
  });
  $('log-measure').addEventListener('click', () => act(() => api.logMeasure(bridge)));
  $('log-close').addEventListener('click', () => act(() => api.logClose(bridge)));
  // Where the page may save. A page embedded in another cannot know whether
  // a file it hands to the browser arrives; embedded without an origin of
  // its own (a learning platform's sandboxed frame) it may not save at all,
  // and offers the table to copy instead.
  const embedded = window !== window.top;
  const sandboxed = embedded && self.origin === 'null' && location.protocol !== 'file:';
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
      say(texts.blocked, true);
      return false;
    }
    // The text decoder that brings the table over drops its byte-order mark;
    // spreadsheets need it to read UTF-8.
    const csv = api.logCsv(bridge);
    const bom = csv.startsWith('\uFEFF') ? '' : '\uFEFF';
    download(new Blob([bom, csv], { type: 'text/csv;charset=utf-8' }), texts.csvFileName);
    say(texts.handedOver + texts.csvFileName);
    // A page of its own sees the browser take the file; an embedded one
    // cannot tell, so its rows stay unsaved and "ENDE" still asks.
    if (embedded) return false;
    act(() => api.logSaved(bridge));
    return true;
  }
  $('log-csv').addEventListener('click', saveCsv);
  $('log-copy').addEventListener('click', async () => {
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
      say(texts.copied);
    } else {
      offerToCopy(table);
      say(texts.notCopied, true);
    }
  });
  $('setup-path').addEventListener('click', () => {
    if (sandboxed) {
      offerToCopy(api.pathCsv(bridge));
      say(texts.blocked, true);
      return;
    }
    download(
      new Blob([api.pathCsv(bridge)], { type: 'text/csv;charset=utf-8' }),
      setup.pathFileName,
    );
    say(texts.handedOver + setup.pathFileName);
  });
  // The plot drawn anew at least 1600 pixels wide, for a worksheet or a
  // projector (its lines and letters drawn, not enlarged), with its result
  // beneath it.
  function plotPicture(done) {
    const canvas = $('log-plot');
    const ratio = chart.options.devicePixelRatio;
    const scale = Math.ceil(1600 / canvas.clientWidth);
    chart.options.devicePixelRatio = scale;
    chart.resize();
    const band = 40 * scale;
    const out = document.createElement('canvas');
    out.width = canvas.width;
    out.height = canvas.height + band;
    const context = out.getContext('2d');
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, out.width, out.height);
    context.drawImage(canvas, 0, 0);
    context.fillStyle = '#000000';
    context.font = `${14 * scale}px ${getComputedStyle(canvas).fontFamily}`;
    context.textBaseline = 'middle';
    context.fillText(
      plotShown.result,
      10 * scale,
      canvas.height + band / 2,
      out.width - 20 * scale,
    );
    chart.options.devicePixelRatio = ratio;
    chart.resize();
    out.toBlob(done, 'image/png');
  }
  $('log-png').addEventListener('click', () => {
    if (sandboxed) {
      say(texts.blockedPlot, true);
      return;
    }
    if (!chart) return;
    plotPicture((blob) => download(blob, texts.plotFileName));
    say(texts.handedOver + texts.plotFileName);
  });

  // Unsaved rows are kept in the browser's storage, where the page may use
  // it, and offered back: a reload or a closed tab loses nothing. Each tab
  // keeps them under a key of its own, whose name the tab's session storage
  // holds, so that a reload of the tab finds them again. An open page marks
  // its key as alive every few seconds (and unmarks it as it goes); rows
  // whose page no longer does are offered to the next page that starts, and
  // never touched by another live one. Saved or discarded, they are
  // removed. The storage is opened once the first frame is shown (it may
  // have to be read from disk): no row can be unsaved before.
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
    $('log-embedded').hidden = !(sandboxed || (embedded && !storage));
  }
  let keptShown = null;
  function keepRows(state) {
    if (!storage || restoring) return;
    const kept = state.unsaved && !state.closed ? api.logKept(bridge) : '';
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
        say(texts.storageFull, true);
      }
    }
  }
  function offerKeptRows() {
    openStorage();
    if (!restoring) return;
    words();
    const rows = restoring.split('\n').filter(Boolean).length;
    $('restore-detail').textContent = texts.restoreDetail.replaceAll('%1', rows);
    $('restore').hidden = false;
    root.inert = true;
    $('restore-yes').focus();
  }
  function answerRestore(restore) {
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
  $('restore-yes').addEventListener('click', () => answerRestore(true));
  $('restore-no').addEventListener('click', () => answerRestore(false));
  $('restore').addEventListener('keydown', (event) => {
    if (event.key === 'Escape') answerRestore(false);
  });
  $('discard-yes').addEventListener('click', () => act(() => api.answerDiscard(bridge, 1)));
  // Saved first, the page ends; where it cannot know the file arrived, the
  // question goes and the log says what became of the table.
  $('discard-save').addEventListener('click', () => {
    act(() => api.answerDiscard(bridge, 0));
    if (saveCsv()) act(() => api.requestClose(bridge));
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
    offerKeptRows,
    // After a restart the table is made anew.
    forgetShown() {
      logShown = '';
    },
    // The plot's pixels follow the page's scale.
    rescale(scale) {
      if (!chart) return;
      chart.options.devicePixelRatio = devicePixelRatio * scale;
      chart.resize();
    },
  };
}
