// The browser face of the program: builds the designed window from the
// application model's design table, tells the model what the user did and
// mirrors its state. All behaviour is in the model (WebAssembly).
'use strict';

// Where the core cannot load or run (an old browser, WebAssembly switched
// off, a learning platform's frame that forbids it), the page says so in
// its language instead of staying blank. The core is not there to ask: the
// language follows the link and the browser as the core would decide.
function showFailure(error) {
  console.error(error);
  const asked =
    location.search.length <= 65536
      ? new URLSearchParams(location.search).getAll('lang').find((v) => v === 'en' || v === 'de')
      : undefined;
  const english = asked
    ? asked === 'en'
    : /^en([-_.]|$)/i.test(navigator.languages?.[0] || navigator.language || '');
  const failed = document.getElementById('failed');
  for (const p of failed.querySelectorAll('p[lang]')) p.hidden = p.lang !== (english ? 'en' : 'de');
  document.getElementById('failed-reason').textContent = String(error?.message || error);
  document.documentElement.lang = english ? 'en' : 'de';
  failed.hidden = false;
  document.body.dataset.ready = 'failed';
}

(async () => {
  // The WebAssembly compiles off the main thread while the page reads its
  // link.
  const loading = FadenstrahlrohrCore();
  const core = await loading;
  // Strings go to the core on the WebAssembly stack, as cwrap passes them;
  // a long one (a pasted text, a very long link) would overflow that stack
  // and goes through the heap instead. Slider moves stay on the cheap path.
  const longest = 1024;
  const wrap = (name, returns, args) => {
    const onStack = core.cwrap(name, returns, args);
    if (!args.includes('string')) return onStack;
    const onHeap = core.cwrap(
      name,
      returns,
      args.map((a) => (a === 'string' ? 'number' : a)),
    );
    return (...values) => {
      if (values.every((value, i) => args[i] !== 'string' || String(value).length <= longest)) {
        return onStack(...values);
      }
      const owned = [];
      const passed = values.map((value, i) => {
        if (args[i] !== 'string') return value;
        const size = core.lengthBytesUTF8(String(value)) + 1;
        const at = core._malloc(size);
        core.stringToUTF8(String(value), at, size);
        owned.push(at);
        return at;
      });
      try {
        return onHeap(...passed);
      } finally {
        owned.forEach((at) => core._free(at));
      }
    };
  };
  // The page's language: "lang=en" or "lang=de" in the link, otherwise
  // English where the browser's first language is English, German otherwise.
  // The core reads them as it reads every setting of a link.
  const choices = JSON.parse(wrap('fsr_link_choices', 'string', ['string'])(location.search));
  const chosen = choices.lang || null;
  const english = chosen
    ? chosen === 'en'
    : /^en([-_.]|$)/i.test(navigator.languages?.[0] || navigator.language || '');
  // Numbers follow the page's language, whatever the browser's own: a German
  // page writes and reads decimal commas, as its messages ask for them.
  const separator = english ? '.' : ',';
  const api = {
    create: wrap('fsr_create', 'number', ['string', 'number']),
    addText: wrap('fsr_add_text', null, ['number', 'string', 'string', 'string']),
    pageTexts: wrap('fsr_page_texts', 'string', ['number']),
    design: wrap('fsr_design', 'string', ['number']),
    state: wrap('fsr_state', 'string', ['number']),
    start: wrap('fsr_start', null, ['number']),
    applyLink: wrap('fsr_apply_link', 'string', ['number', 'string']),
    restart: wrap('fsr_restart', null, ['number']),
    // The actions answer why they were refused, '' when taken.
    move: wrap('fsr_move', 'string', ['number', 'string', 'number']),
    isSliderKey: wrap('fsr_is_slider_key', 'number', ['string']),
    sliderKey: wrap('fsr_slider_key', 'string', ['number', 'string', 'string']),
    tick: wrap('fsr_tick', 'string', ['number', 'string', 'number']),
    select: wrap('fsr_select', 'string', ['number', 'string']),
    click: wrap('fsr_click', 'string', ['number', 'string']),
    rgba: wrap('fsr_frame_rgba', 'number', ['number', 'number']),
    requestClose: wrap('fsr_request_close', null, ['number']),
    escape: wrap('fsr_escape', null, ['number']),
    focusAfterHidden: wrap('fsr_focus_after_hidden', 'string', ['number', 'string']),
    setHighContrast: wrap('fsr_set_high_contrast', null, ['number', 'number']),
    answerDiscard: wrap('fsr_answer_discard', null, ['number', 'number']),
    logTexts: wrap('fsr_log_texts', 'string', ['number']),
    log: wrap('fsr_log', 'string', ['number']),
    logCsv: wrap('fsr_log_csv', 'string', ['number']),
    logTabSeparated: wrap('fsr_log_tab_separated', 'string', ['number']),
    logTake: wrap('fsr_log_take', null, ['number']),
    logMeasure: wrap('fsr_log_measure', null, ['number']),
    logDiameter: wrap('fsr_log_diameter', 'number', ['number', 'number', 'string']),
    logDelete: wrap('fsr_log_delete', null, ['number', 'number']),
    logSaved: wrap('fsr_log_saved', null, ['number']),
    logClose: wrap('fsr_log_close', null, ['number']),
    logKept: wrap('fsr_log_kept', 'string', ['number']),
    logAddKept: wrap('fsr_log_add_kept', 'number', ['number', 'string']),
  };

  // The high-contrast view: "contrast=high" or "contrast=normal" in the
  // link, otherwise the browser's (and so the system's) wish for more contrast.
  const contrastChosen = choices.contrast || null;
  const moreContrast = matchMedia('(prefers-contrast: more)');
  const followContrast = () =>
    api.setHighContrast(
      bridge,
      (contrastChosen ? contrastChosen === 'high' : moreContrast.matches) ? 1 : 0,
    );
  const bridge = api.create(separator, english ? 1 : 0);
  if (english) {
    for (const [context, source, translation] of FADENSTRAHLROHR_ENGLISH) {
      api.addText(bridge, context, source, translation);
    }
  }
  const pageTexts = JSON.parse(api.pageTexts(bridge));
  document.documentElement.lang = pageTexts.lang;
  const design = JSON.parse(api.design(bridge));
  document.title = design.controls[0].caption.trim();
  document.getElementById('ended-text').textContent = pageTexts.ended;
  document.getElementById('restart').textContent = pageTexts.restart;
  const controls = design.controls;
  // The controls the page itself names (the picture, "Messprotokoll", ...).
  const roles = design.roles;
  const elements = {}; // name -> the element that shows the control
  const inputs = {}; // name -> the element the user works with
  let framesShown = -1;
  let lastState = null;
  let contrastShown = false; // the high-contrast view is on the page

  const root = document.getElementById('Form1');
  const stage = document.getElementById('stage');
  root.style.width = design.client.width + 'px';
  root.style.height = design.client.height + 'px';

  function font(element, f) {
    element.style.fontSize = f.size + 'px';
    element.style.fontWeight = f.bold ? 'bold' : 'normal';
    if (f.spacing) element.style.letterSpacing = f.spacing + 'px';
  }

  function place(element, c) {
    element.classList.add('control');
    element.style.left = c.left + 'px';
    element.style.top = c.top + 'px';
    element.style.width = c.width + 'px';
    element.style.height = c.height + 'px';
  }

  function make(c) {
    let element;
    let input;
    switch (c.kind) {
      case 'panel':
        element = document.createElement('div');
        element.className = 'panel';
        element.style.background = c.face || '#f0f0f0';
        break;
      case 'label':
        element = document.createElement('div');
        element.className = 'label';
        element.textContent = c.caption;
        break;
      case 'edit':
        element = input = document.createElement('input');
        input.type = 'text';
        input.readOnly = true;
        break;
      case 'scrollbar':
        element = input = document.createElement('input');
        input.type = 'range';
        input.min = c.range.min;
        input.max = c.range.max;
        input.step = 1;
        input.value = c.range.start;
        if (c.range.vertical) input.classList.add('vertical');
        break;
      case 'button':
        element = input = document.createElement('button');
        input.type = 'button';
        input.textContent = c.caption;
        if (c.face) element.style.background = c.face;
        break;
      case 'checkbox':
      case 'radio':
        element = document.createElement('label');
        element.className = 'switch';
        input = document.createElement('input');
        input.type = c.kind === 'radio' ? 'radio' : 'checkbox';
        if (c.kind === 'radio') input.name = 'beam-width';
        input.checked = c.checked;
        element.append(input, document.createTextNode(c.caption));
        break;
      case 'image':
        element = document.createElement('img');
        element.src = FADENSTRAHLROHR_PICTURES[c.picture];
        // An information page is a picture of text: its text, with the coil
        // data, for those who cannot see it.
        element.alt = c.alt;
        element.style.objectFit = 'none';
        element.style.objectPosition = '0 0';
        break;
      case 'paintbox':
        element = input = document.createElement('canvas');
        input.width = c.width;
        input.height = c.height;
        // Every frame is a whole picture made by the model: a canvas kept in
        // main memory takes it fastest.
        input.getContext('2d', { willReadFrequently: true });
        input.setAttribute('role', 'img');
        input.setAttribute('aria-label', pageTexts.picture);
        break;
      default:
        return;
    }
    place(element, c);
    if (c.kind !== 'paintbox' && c.kind !== 'image') font(element, c.font);
    if (c.text) element.style.color = c.text;
    (input || element).id = c.name;
    // A name for screen readers where the caption alone says too little.
    if (c.access && input) input.setAttribute('aria-label', c.access);
    if (input && input !== element) element.id = c.name + '-box';
    if (input) input.tabIndex = c.tab > 0 ? c.tab : -1;
    element.hidden = !c.visible;
    elements[c.name] = element;
    if (input) inputs[c.name] = input;
    (c.parent === 'Form1' ? root : elements[c.parent]).append(element);
  }

  // Runs what the user did on the model, then shows the result. A control
  // that hid itself ("Info" becomes "Simulation") hands the keyboard focus
  // on as the model says, unless showing the result has placed it already
  // (a closed log gives it back to its button).
  // Runs a user's action on the model and mirrors the result. An action the
  // model refused (a control that is not there, or not of its kind) is said
  // on the console, where a developer looks.
  function act(action) {
    const focused = document.activeElement;
    const refusal = action();
    if (typeof refusal === 'string' && refusal !== '') console.error(`Fadenstrahlrohr: ${refusal}`);
    mirror();
    const now = document.activeElement;
    const lost = !now || now === document.body || now.closest('[hidden]');
    if (lost && focused && focused !== document.body && focused.closest('[hidden]')) {
      const here = controls.find((c) => inputs[c.name] === focused);
      inputs[api.focusAfterHidden(bridge, here?.name ?? '')]?.focus();
    }
  }

  function forward(c) {
    const input = inputs[c.name];
    if (!input) return;
    if (c.kind === 'scrollbar') {
      input.addEventListener('input', () => act(() => api.move(bridge, c.name, +input.value)));
      // The arrow keys, PageUp/PageDown, Home and End move the slider as the
      // model says, the same way as in the desktop window.
      input.addEventListener('keydown', (event) => {
        if (event.altKey || event.ctrlKey || event.metaKey) return;
        if (!api.isSliderKey(event.key)) return;
        event.preventDefault();
        act(() => api.sliderKey(bridge, c.name, event.key));
      });
    } else if (c.kind === 'checkbox') {
      input.addEventListener('change', () =>
        act(() => api.tick(bridge, c.name, input.checked ? 1 : 0)),
      );
    } else if (c.kind === 'radio') {
      input.addEventListener('change', () => {
        if (input.checked) act(() => api.select(bridge, c.name));
      });
    } else if (c.kind === 'button') {
      input.addEventListener('click', () => act(() => api.click(bridge, c.name)));
    }
  }

  // The model's frame has 600 x 600 pixels; the canvas has as many pixels as
  // the screen gives its box (the design's scale times the device's pixel
  // ratio), filled by the model: pixel for pixel at scale 1, each pixel
  // repeated at whole multiples, averaged by area at any other scale, so that
  // every line keeps one even width (the browser's nearest-pixel scaling
  // would drop or double whole rows and columns, and with them the axis or
  // the ticks a student reads).
  const paintBox = controls.find((c) => c.kind === 'paintbox');
  let pictureSize = paintBox.width; // the canvas's pixels across
  function drawFrame(frames) {
    if (frames === framesShown) return;
    framesShown = frames;
    present();
  }
  function present() {
    const canvas = inputs[roles.picture];
    if (canvas.width !== pictureSize) canvas.width = canvas.height = pictureSize;
    // A view of the model's memory: putImageData makes the only copy. The
    // model may grow its memory while it resamples, so the view is taken after.
    const address = api.rgba(bridge, pictureSize);
    const pixels = new Uint8ClampedArray(
      core.HEAPU8.buffer,
      address,
      pictureSize * pictureSize * 4,
    );
    canvas.getContext('2d').putImageData(new ImageData(pixels, pictureSize, pictureSize), 0, 0);
  }

  function mirror() {
    const state = JSON.parse(api.state(bridge));
    controls.forEach((c, i) => {
      const element = elements[c.name];
      if (!element) return;
      const input = inputs[c.name];
      if (c.kind === 'scrollbar' && +input.value !== state.value[i]) input.value = state.value[i];
      if ((c.kind === 'checkbox' || c.kind === 'radio') && input.checked !== !!state.value[i]) {
        input.checked = !!state.value[i];
      }
      if (c.kind === 'edit' && input.value !== state.text[i]) input.value = state.text[i];
      const spoken = state.spoken[c.name];
      if (c.kind === 'scrollbar' && input.getAttribute('aria-valuetext') !== spoken) {
        input.setAttribute('aria-valuetext', spoken);
      }
      if (element.hidden !== !state.visible[i]) element.hidden = !state.visible[i];
    });
    drawFrame(state.frames);
    if (inputs[roles.picture].getAttribute('aria-description') !== state.spoken[roles.picture]) {
      inputs[roles.picture].setAttribute('aria-description', state.spoken[roles.picture]);
      // Said once it changes (a new path shape or radius), not on every step;
      // nothing while an information page covers the picture.
      document.getElementById('picture-says').textContent = state.spoken[roles.picture];
    }
    if (state.spoken[roles.picture]) inputs[roles.picture].removeAttribute('aria-hidden');
    else inputs[roles.picture].setAttribute('aria-hidden', 'true');
    lastState = state;
    if (!notices.hidden && state.link !== noticesFor) closeNotices();
    mirrorLog(state);
    // The notice of the end takes the keyboard focus to "Neu starten".
    const ended = document.getElementById('ended');
    const ending = state.closed && ended.hidden;
    ended.hidden = !state.closed;
    if (ending) document.getElementById('restart').focus();
    root.inert = state.closed || state.asking || !$('restore').hidden || !$('licences').hidden;
    root.dataset.page = state.page;
    // What the model has done so far, for tests and teachers' own tools.
    root.dataset.frames = state.frames;
    root.dataset.runs = state.runs;
    if (state.high_contrast !== contrastShown) {
      contrastShown = state.high_contrast;
      for (const c of controls) {
        if (c.text) elements[c.name].style.color = contrastShown ? c.textHigh : c.text;
      }
      root.dataset.contrast = contrastShown ? 'high' : 'normal';
    }
    // The language and the view stay in the address where the link chose them.
    followAddress(state.link ? '?' + state.link : '');
  }

  // The address follows the settings, without new history entries, so that
  // copying it shares the experiment as it stands. While a slider is dragged
  // it is set once the movement rests: browsers ignore a page that changes
  // its address hundreds of times in a few seconds.
  let addressTimer = 0;
  function followAddress(query) {
    clearTimeout(addressTimer);
    addressTimer = setTimeout(() => {
      try {
        if (location.search !== query) history.replaceState(null, '', location.pathname + query);
      } catch (error) {
        // Some browsers allow no address changes for pages opened from a file.
      }
    }, 200);
  }

  // The measurement log: a panel beside the window. Its rows, evaluation and
  // plot come from the model; the panel forwards what the user does.
  const texts = JSON.parse(api.logTexts(bridge));
  const logPanel = document.getElementById('log');
  logPanel.style.setProperty('--marked', texts.markedColour); // rows left out of the evaluation
  const $ = (id) => document.getElementById(id);
  $('log-title').textContent = texts.title;
  $('log-close').textContent = texts.close;
  $('log-take').textContent = texts.take;
  $('log-measure').textContent = texts.measure;
  $('log-csv').textContent = texts.saveCsv;
  $('log-copy').textContent = texts.copy;
  $('log-png').textContent = texts.savePlot;
  $('log-evaluation-title').textContent = texts.evaluation;
  $('discard-question').textContent = texts.discardQuestion;
  $('discard-detail').textContent = texts.discardDetail;
  $('discard-yes').textContent = texts.discard;
  $('discard-no').textContent = texts.cancel;
  const headRow = $('log-table').tHead.rows[0];
  for (const title of [...texts.columns, '']) {
    const th = document.createElement('th');
    th.textContent = title;
    th.scope = 'col';
    headRow.append(th);
  }
  let logShown = ''; // the log's JSON last shown
  const keptKey = 'fadenstrahlrohr.log';
  let chart = null;

  function say(text, failure) {
    $('log-message').textContent = text;
    $('log-message').classList.toggle('failure', !!failure);
  }

  function mirrorLog(state) {
    const wasOpen = !logPanel.hidden;
    logPanel.hidden = !state.log_open;
    if (wasOpen !== state.log_open) {
      logMoved = null;
      $('log-fallback').hidden = true;
      layout();
    }
    $('discard').hidden = !state.asking;
    if (state.asking) $('discard-no').focus();
    keepRows(state);
    if (!state.log_open) {
      if (wasOpen) inputs[roles.logButton].focus();
      return;
    }
    const json = api.log(bridge);
    if (json !== logShown) {
      logShown = json;
      showLog(JSON.parse(json));
    }
    if (!wasOpen) $('log-take').focus();
  }

  function showLog(log) {
    const body = $('log-table').tBodies[0];
    // The table is made anew; a keyboard user keeps their place in it (the
    // same row's field or button, the row before where it was deleted).
    const active = body.contains(document.activeElement) ? document.activeElement : null;
    const place = active && { row: +active.closest('tr').dataset.row, tag: active.tagName };
    body.replaceChildren();
    log.rows.forEach((row, i) => {
      const tr = document.createElement('tr');
      tr.dataset.row = i;
      if (!row.circle) tr.classList.add('marked');
      row.cells.forEach((cell, c) => {
        const td = document.createElement('td');
        if (c === texts.diameterColumn) {
          const input = document.createElement('input');
          input.type = 'text';
          input.inputMode = 'decimal';
          input.maxLength = texts.longestDiameter;
          input.value = cell;
          input.setAttribute('aria-label', `${texts.columns[c]}, ${row.name}`);
          input.addEventListener('change', () => {
            logShown = ''; // the field shows what was typed until the table is rebuilt
            act(() => api.logDiameter(bridge, i, input.value));
          });
          if (row.message) {
            input.setAttribute('aria-invalid', 'true');
            input.setAttribute('aria-describedby', `refused-${i}`);
          }
          td.append(input);
        } else {
          td.textContent = cell;
        }
        if (c === row.cells.length - 1) td.className = 'note';
        tr.append(td);
      });
      const td = document.createElement('td');
      const remove = document.createElement('button');
      remove.type = 'button';
      remove.textContent = '×';
      remove.title = texts.delete;
      remove.setAttribute('aria-label', `${texts.delete} ${i + 1}`);
      remove.addEventListener('click', () => act(() => api.logDelete(bridge, i)));
      td.append(remove);
      tr.append(td);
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
    if (place) {
      const row = Math.min(place.row, log.rows.length - 1);
      const tr = body.querySelector(`tr[data-row="${row}"]`);
      (tr?.querySelector(place.tag === 'INPUT' ? 'input' : 'button') ?? $('log-take')).focus();
    }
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
          { label: texts.points, data: points, backgroundColor: '#2060c0', pointRadius: 4 },
          {
            label: texts.fitLine,
            data: line,
            showLine: true,
            pointRadius: 0,
            borderColor: '#40a040',
            borderWidth: 2,
          },
        ],
      },
      options: {
        animation: false,
        maintainAspectRatio: false,
        locale: english ? 'en-GB' : 'de-DE',
        devicePixelRatio: devicePixelRatio * scale,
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

  $('log-take').addEventListener('click', () => act(() => api.logTake(bridge)));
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
  $('log-csv').addEventListener('click', () => {
    if (sandboxed) {
      offerToCopy(api.logTabSeparated(bridge));
      say(texts.blocked, true);
      return;
    }
    // The text decoder that brings the table over drops its byte-order mark;
    // spreadsheets need it to read UTF-8.
    const csv = api.logCsv(bridge);
    const bom = csv.startsWith('\uFEFF') ? '' : '\uFEFF';
    download(new Blob([bom, csv], { type: 'text/csv;charset=utf-8' }), texts.csvFileName);
    // A page of its own sees the browser take the file; an embedded one
    // cannot tell, so its rows stay unsaved and "ENDE" still asks.
    if (!embedded) act(() => api.logSaved(bridge));
    say(texts.handedOver + texts.csvFileName);
  });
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
  $('log-png').addEventListener('click', () => {
    if (sandboxed) {
      say(texts.blockedPlot, true);
      return;
    }
    $('log-plot').toBlob((blob) => download(blob, texts.plotFileName), 'image/png');
    say(texts.handedOver + texts.plotFileName);
  });

  // Unsaved rows are kept in the browser's storage, where the page may use
  // it, and offered back at the next start: a reload or a closed tab loses
  // nothing. Saved or discarded, they are removed.
  let storage = null;
  let restoring = ''; // rows of an earlier run, until the user answers
  try {
    storage = window.localStorage;
    restoring = storage.getItem(keptKey) || '';
  } catch (refused) {
    storage = null;
  }
  let keptShown = null;
  function keepRows(state) {
    if (!storage || restoring) return;
    const kept = state.unsaved && !state.closed ? api.logKept(bridge) : '';
    if (kept === keptShown) return;
    keptShown = kept;
    try {
      if (kept) storage.setItem(keptKey, kept);
      else storage.removeItem(keptKey);
    } catch (full) {
      // A full or refused storage keeps nothing; the rows are still here.
    }
  }
  $('log-embedded').textContent = texts.embedded;
  $('log-embedded').hidden = !(sandboxed || (embedded && !storage));
  $('restore-question').textContent = texts.restoreQuestion;
  $('restore-yes').textContent = texts.restore;
  $('restore-no').textContent = texts.discard;
  function offerKeptRows() {
    if (!restoring) return;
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
    if (restore && api.logAddKept(bridge, kept)) {
      act(() => {
        if (!lastState.log_open) api.click(bridge, roles.logButton);
      });
    } else {
      storage?.removeItem(keptKey);
      keptShown = '';
      mirror();
    }
  }
  $('restore-yes').addEventListener('click', () => answerRestore(true));
  $('restore-no').addEventListener('click', () => answerRestore(false));
  $('restore').addEventListener('keydown', (event) => {
    if (event.key === 'Escape') answerRestore(false);
  });
  $('discard-yes').addEventListener('click', () => act(() => api.answerDiscard(bridge, 1)));
  $('discard-no').addEventListener('click', () => act(() => api.answerDiscard(bridge, 0)));
  logPanel.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') act(() => api.logClose(bridge));
  });
  // Dragged aside by its title bar, with mouse, pen or finger; its place is
  // kept in design pixels until it closes.
  $('log-bar').addEventListener('pointerdown', (event) => {
    if (event.target.closest('button')) return;
    const start = { x: event.clientX, y: event.clientY };
    const from = { left: logPanel.offsetLeft, top: logPanel.offsetTop };
    const bar = event.currentTarget;
    bar.setPointerCapture(event.pointerId);
    const move = (e) => {
      const right = sizer.offsetWidth / scale - 40;
      const bottom = sizer.offsetHeight / scale - 30;
      logMoved = {
        left: Math.round(Math.max(0, Math.min(right, from.left + (e.clientX - start.x) / scale))),
        top: Math.round(Math.max(0, Math.min(bottom, from.top + (e.clientY - start.y) / scale))),
      };
      logPanel.style.left = logMoved.left + 'px';
      logPanel.style.top = logMoved.top + 'px';
    };
    bar.addEventListener('pointermove', move);
    bar.addEventListener('pointerup', () => bar.removeEventListener('pointermove', move), {
      once: true,
    });
  });
  // Leaving the page with rows that were never saved: the browser asks.
  addEventListener('beforeunload', (event) => {
    if (lastState && lastState.unsaved) {
      event.preventDefault();
      event.returnValue = '';
    }
  });

  // The arrangement on the screen. Landscape: the designed window as a whole,
  // scaled to fit, or (where that would be too small to read) to a readable
  // width with the page scrolling. Portrait: the control column below the
  // picture, both scaled to the width. The log sits beside the window where
  // the screen has room, below it where the page scrolls, over the picture
  // otherwise. Pixel scales are chosen so that the picture's box covers a
  // whole number of device pixels.
  const pageBox = document.getElementById('page');
  // The notices of a link's mistakes, above the window; they go when closed
  // or once a setting changes.
  const notices = document.getElementById('notices');
  let noticesFor = ''; // the settings they were given for
  function closeNotices() {
    if (notices.hidden) return;
    const focused = notices.contains(document.activeElement);
    notices.hidden = true;
    layout();
    if (focused) inputs[roles.firstFocus].focus();
  }
  const sizer = document.getElementById('sizer');
  const column = controls.find(
    (c) => c.parent === 'Form1' && c.kind === 'panel' && c.left > paintBox.left + paintBox.width,
  );
  const above = controls.filter((c) => c.parent === 'Form1' && c !== column);
  const portrait = {
    width: column.left + 8, // room for a finger's width beside the vertical slider
    columnTop: Math.max(...above.map((c) => c.top + c.height)) + 8,
    columnScale: (column.left - 16) / column.width,
  };
  const margin = 8;
  const logWidth = 600;
  const readable = 0.8; // below this scale the designed captions are too small
  const besideAtLeast = 0.6;
  let logMoved = null; // where the user dragged the log, in design pixels
  let scale = 1;
  const coarse = matchMedia('(pointer: coarse)');
  const printing = matchMedia('print');

  function available() {
    const v = window.visualViewport;
    const notice = notices.hidden ? 0 : notices.offsetHeight;
    if (printing.matches) return { width: 700, height: Infinity, notice: 0 }; // A4, 190 mm
    return {
      width: v ? Math.min(v.width, innerWidth) : innerWidth,
      height: (v ? Math.min(v.height, innerHeight) : innerHeight) - notice,
      notice,
    };
  }

  // A scale at which the picture covers whole device pixels, not above `s`.
  function snapped(s) {
    const across = paintBox.width * devicePixelRatio;
    return Math.max(1, Math.floor(across * s + 1e-9)) / across;
  }

  function layout() {
    const room = available();
    const logOpen = !logPanel.hidden;
    const design = { width: root.offsetWidth, height: root.offsetHeight };
    const land = Math.min(room.width / design.width, room.height / design.height);
    let mode;
    let s;
    if (printing.matches) {
      mode = 'below';
      s = room.width / design.width;
    } else if (land >= readable) {
      const beside = Math.min(
        room.width / (design.width + logWidth + margin),
        room.height / design.height,
      );
      mode = logOpen && beside >= besideAtLeast ? 'beside' : 'fit';
      s = mode === 'beside' ? beside : land;
    } else if (room.height > room.width) {
      mode = 'portrait';
      s = room.width / portrait.width;
    } else {
      mode = 'wide';
      s = Math.max(land, Math.min(room.width / design.width, readable));
    }
    arrange(mode === 'portrait');
    const size = { width: root.offsetWidth, height: root.offsetHeight };
    if (mode === 'portrait') s = room.width / size.width;
    // The page scrolls where the arrangement is taller than the screen; its
    // scroll bar takes width from the room.
    const scrolls = !printing.matches && (mode === 'portrait' || mode === 'wide');
    pageBox.classList.toggle('scrolls', scrolls);
    if (scrolls) s = Math.min(s, pageBox.clientWidth / size.width);
    scale = snapped(s);
    pictureSize = Math.round(paintBox.width * devicePixelRatio * scale);
    placeLog(mode, size);
    const logBottom =
      logOpen && !logMoved && (mode === 'below' || scrolls)
        ? logPanel.offsetTop + logPanel.offsetHeight
        : 0;
    const logRight = logOpen && mode === 'beside' ? logPanel.offsetLeft + logPanel.offsetWidth : 0;
    stage.style.transform = `scale(${scale})`;
    sizer.style.width = Math.ceil(Math.max(size.width, logRight + margin) * scale) + 'px';
    sizer.style.height = Math.ceil(Math.max(size.height, logBottom + margin) * scale) + 'px';
    root.style.setProperty('--hit', (24 / scale).toFixed(2) + 'px');
    root.classList.toggle('touch', coarse.matches);
    for (const c of controls) {
      if (c.kind === 'scrollbar') widenForTouch(c, coarse.matches ? 24 / scale : 0);
    }
    document.body.dataset.layout = mode;
    present();
    if (chart) {
      chart.options.devicePixelRatio = devicePixelRatio * scale;
      chart.resize();
    }
  }

  // A slider's box grown across its track to `across` design pixels, about
  // the same middle, so that a finger finds it; the track stays where it is.
  function widenForTouch(c, across) {
    const style = inputs[c.name].style;
    const [at, size, thin] = c.range.vertical
      ? ['left', 'width', c.width]
      : ['top', 'height', c.height];
    const grown = Math.max(thin, across);
    style[size] = grown + 'px';
    style[at] = c[at] - (grown - thin) / 2 + 'px';
  }

  // The control column in its designed place, or below the picture.
  function arrange(below) {
    const panel = elements[column.name];
    panel.style.left = (below ? margin : column.left) + 'px';
    panel.style.top = (below ? portrait.columnTop : column.top) + 'px';
    panel.style.transformOrigin = '0 0';
    panel.style.transform = below ? `scale(${portrait.columnScale})` : '';
    root.style.width = (below ? portrait.width : design.client.width) + 'px';
    root.style.height =
      (below
        ? portrait.columnTop + column.height * portrait.columnScale + margin
        : design.client.height) + 'px';
  }

  function placeLog(mode, size) {
    if (logPanel.hidden) return;
    const style = logPanel.style;
    if (logMoved) {
      Object.assign(style, { left: logMoved.left + 'px', top: logMoved.top + 'px' });
      return;
    }
    const flows = mode === 'portrait' || mode === 'wide' || mode === 'below';
    const left = mode === 'beside' ? size.width : flows ? margin : paintBox.left;
    const top = flows ? size.height : margin;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = (flows ? Math.min(size.width - 2 * margin, 2 * logWidth) : logWidth) + 'px';
    style.height = flows ? 'auto' : size.height - 2 * margin + 'px';
  }

  // The log grows and shrinks with its rows; where it lies below the window
  // the page's length follows.
  new ResizeObserver(() => {
    if (!logPanel.hidden) layout();
  }).observe(logPanel);

  controls.forEach(make);
  controls.forEach(forward);
  api.start(bridge);
  const linkNotices = JSON.parse(api.applyLink(bridge, location.search));
  followContrast();
  moreContrast.addEventListener('change', () => act(followContrast));
  if (linkNotices.length > 0) {
    $('notices-text').replaceChildren(
      ...linkNotices.map((notice) => {
        const line = document.createElement('p');
        line.textContent = notice;
        return line;
      }),
    );
    noticesFor = JSON.parse(api.state(bridge)).link;
    notices.hidden = false;
  }
  $('notices-close').setAttribute('aria-label', pageTexts.closeNotices);
  $('notices-close').title = pageTexts.closeNotices;
  $('notices-close').addEventListener('click', closeNotices);
  mirror();
  document.getElementById('restart').addEventListener('click', () => {
    api.restart(bridge);
    followContrast();
    framesShown = -1;
    logShown = '';
    mirror();
    inputs[roles.firstFocus].focus();
  });
  // The credit at the foot of the window ("Fadenstrahlrohr 0.1.0") opens the
  // licences of what this one file carries. It keeps its designed look and
  // is the keyboard's last stop in the window.
  const licences = $('licences');
  const credit = elements[roles.credit];
  const licencesTitle = `${credit.textContent} – ${pageTexts.licences}`;
  credit.classList.add('opens-licences');
  credit.tabIndex = 0;
  credit.setAttribute('role', 'button');
  credit.setAttribute('aria-label', licencesTitle);
  credit.title = pageTexts.licences;
  $('licences-title').textContent = licencesTitle;
  $('licences-intro').textContent = pageTexts.licencesIntro;
  $('licences-close').textContent = pageTexts.close;
  const showLicences = (shown) => {
    licences.hidden = !shown;
    mirror();
    (shown ? $('licences-close') : credit).focus();
  };
  credit.addEventListener('click', () => showLicences(true));
  credit.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    showLicences(true);
  });
  $('licences-close').addEventListener('click', () => showLicences(false));
  licences.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') showLicences(false);
  });
  // Escape closes an information page (the log panel and the dialogs
  // handle their own).
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || event.target.closest?.('#log, #discard, #restore, #licences'))
      return;
    if (!notices.hidden) {
      closeNotices();
      return;
    }
    act(() => api.escape(bridge));
  });
  addEventListener('resize', layout);
  window.visualViewport?.addEventListener('resize', layout);
  coarse.addEventListener('change', layout);
  printing.addEventListener('change', layout);
  addEventListener('beforeprint', layout);
  addEventListener('afterprint', layout);
  layout();
  inputs[roles.firstFocus].focus();
  offerKeptRows();
  // When the first frame was on the canvas, in milliseconds from the start
  // of loading (for the benchmark script).
  document.body.dataset.firstFrameMs = performance.now().toFixed(1);
  document.body.dataset.ready = 'true';
})().catch(showFailure);
