// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The arrangement on the screen. Landscape: the designed window as a whole,
// scaled to fit, or (where that would be too small to read) to a readable
// width with the page scrolling. Portrait: the control column below the
// picture, both scaled to the width. The log sits beside the window where
// the screen has room for both at a readable scale, below it otherwise,
// where the page scrolls; dragged, it may lie anywhere. The log is never shrunk with the
// window: its text and targets keep their CSS pixels (13 and 24 at least),
// and it scrolls. Pixel scales are chosen so that the picture's box covers
// a whole number of device pixels.
//
// The model's frame has 600 x 600 pixels; the canvas has as many pixels as
// the screen gives its box (the design's scale times the device's pixel
// ratio), filled by the model: pixel for pixel at scale 1, each pixel
// repeated at whole multiples, averaged by area at any other scale, so that
// every line keeps one even width (the browser's nearest-pixel scaling
// would drop or double whole rows and columns, and with them the axis or
// the ticks a student reads).

const margin = 8;
const logNarrowest = 360; // the least it is given beside the window, CSS pixels
const readable = 0.8; // below this scale the designed captions are too small

export function createFit(page) {
  const { controls, elements, inputs, root, design } = page;
  const stage = document.getElementById('stage');
  const pageBox = document.getElementById('page');
  const sizer = document.getElementById('sizer');
  const logPanel = document.getElementById('log');
  // The log's widest, CSS pixels: its width in the style sheet, read before
  // the page sets its own.
  const logWidth = parseFloat(getComputedStyle(logPanel).width);
  const paintBox = controls.find((c) => c.kind === 'paintbox');
  const column = controls.find(
    (c) =>
      c.parent === page.roles.root && c.kind === 'panel' && c.left > paintBox.left + paintBox.width,
  );
  const above = controls.filter((c) => c.parent === page.roles.root && c !== column);
  const portrait = {
    width: column.left + 8, // room for a finger's width beside the vertical slider
    columnTop: Math.max(...above.map((c) => c.top + c.height)) + 8,
    columnScale: (column.left - 16) / column.width,
  };
  const coarse = matchMedia('(pointer: coarse)');
  const printing = matchMedia('print');
  let logMoved = null; // where the user dragged the log, in design pixels
  let scale = 1;
  let pictureSize = 0; // the canvas's pixels across; 0 until the page is first laid out
  // The window's size as last arranged, in design pixels (the root has no
  // border or padding): known here, so that fitting the page reads no
  // layout back from the browser, which would make it lay out the whole
  // page before the first frame is shown.
  let arranged = { width: design.client.width, height: design.client.height };

  function available() {
    const v = window.visualViewport;
    const notice = page.notices.height;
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

  // The screen's room as the page starts, read before the window is built:
  // reading it makes the browser lay the page out, which costs little while
  // the page holds its fixed markup only and a whole layout of the window
  // (with sizes the fit is about to change) once the window is in it.
  let roomAtStart = available();

  function layout() {
    const room = roomAtStart && !page.notices.shown ? roomAtStart : available();
    roomAtStart = null;
    const logOpen = !logPanel.hidden;
    const designed = arranged;
    const land = Math.min(room.width / designed.width, room.height / designed.height);
    let mode;
    let s;
    if (printing.matches) {
      mode = 'below';
      s = room.width / designed.width;
    } else if (land >= readable) {
      // Beside: the window and the log both at the window's scale where that
      // is 1 or more; otherwise the log keeps its CSS pixels, as wide as it
      // can be and at least logNarrowest, and the window takes the rest,
      // readable.
      const besideWith = (across) =>
        Math.min((room.width - across) / (designed.width + margin), room.height / designed.height);
      let beside = Math.min(
        room.width / (designed.width + margin + logWidth),
        room.height / designed.height,
      );
      if (beside < 1) beside = besideWith(logWidth);
      if (beside < readable) beside = besideWith(logNarrowest);
      // Where that is not readable, the log goes below the window and the
      // page scrolls: nothing shrinks.
      mode = !logOpen ? 'fit' : beside >= readable ? 'beside' : 'below';
      s = mode === 'beside' ? beside : land;
    } else if (room.height > room.width) {
      mode = 'portrait';
      s = room.width / portrait.width;
    } else {
      mode = 'wide';
      s = Math.max(land, Math.min(room.width / designed.width, readable));
    }
    const size = arrange(mode === 'portrait');
    if (mode === 'portrait') s = room.width / size.width;
    // The page scrolls where the arrangement is taller than the screen; its
    // scroll bar takes width from the room.
    const scrolls =
      !printing.matches && (mode === 'portrait' || mode === 'wide' || mode === 'below');
    pageBox.classList.toggle('scrolls', scrolls);
    if (scrolls) s = Math.min(s, pageBox.clientWidth / size.width);
    scale = snapped(s);
    pictureSize = Math.round(paintBox.width * devicePixelRatio * scale);
    placeLog(mode, size, room);
    // The log's own scale undone by its transform, in the window's pixels.
    const k = logScale / scale;
    const logBottom =
      logOpen && !logMoved && (mode === 'below' || scrolls)
        ? logPanel.offsetTop + logPanel.offsetHeight * k
        : 0;
    const logRight =
      logOpen && mode === 'beside' ? logPanel.offsetLeft + logPanel.offsetWidth * k : 0;
    stage.style.transform = `scale(${scale})`;
    sizer.style.width = Math.ceil(Math.max(size.width, logRight + margin) * scale) + 'px';
    sizer.style.height = Math.ceil(Math.max(size.height, logBottom + margin) * scale) + 'px';
    root.style.setProperty('--hit', (24 / scale).toFixed(2) + 'px');
    root.classList.toggle('touch', coarse.matches);
    for (const c of controls) {
      if (c.kind === 'scrollbar') widenForTouch(c, coarse.matches ? 24 / scale : 0);
    }
    document.body.dataset.layout = mode;
    page.mirror.present();
    page.log.rescale(logScale);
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

  // The control column in its designed place, or below the picture; gives
  // the window's size.
  function arrange(below) {
    const panel = elements[column.name];
    panel.style.left = (below ? margin : column.left) + 'px';
    panel.style.top = (below ? portrait.columnTop : column.top) + 'px';
    panel.style.transformOrigin = '0 0';
    panel.style.transform = below ? `scale(${portrait.columnScale})` : '';
    arranged = below
      ? {
          width: portrait.width,
          // whole pixels, as the browser gives back an element's height
          height: Math.round(portrait.columnTop + column.height * portrait.columnScale + margin),
        }
      : { width: design.client.width, height: design.client.height };
    root.style.width = arranged.width + 'px';
    root.style.height = arranged.height + 'px';
    return arranged;
  }

  // The log lies in the window's coordinates but keeps its own scale, at
  // least the CSS pixel: it is made `logScale` times its CSS size, and its
  // width and height are given in its own pixels.
  let logScale = 1;
  function placeLog(mode, size, room) {
    logScale = Math.max(scale, 1);
    if (logPanel.hidden) return;
    const style = logPanel.style;
    style.transformOrigin = '0 0';
    style.transform = `scale(${logScale / scale})`;
    if (logMoved) {
      Object.assign(style, { left: logMoved.left + 'px', top: logMoved.top + 'px' });
      return;
    }
    const flows = mode === 'portrait' || mode === 'wide' || mode === 'below';
    const left = mode === 'beside' ? size.width : flows ? margin : paintBox.left;
    const top = flows ? size.height : margin;
    // CSS pixels across: the room beside the window, the page's width below
    // it, at most the picture's width over it.
    const across =
      mode === 'beside'
        ? Math.min(logWidth * logScale, room.width - (size.width + margin) * scale)
        : flows
          ? Math.min((size.width - 2 * margin) * scale, 2 * logWidth)
          : Math.min(logWidth, paintBox.width * scale);
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = Math.floor(across / logScale) + 'px';
    style.height = flows
      ? 'auto'
      : Math.floor(((size.height - 2 * margin) * scale) / logScale) + 'px';
  }

  // The log dragged by its title bar: `dx`, `dy` client pixels from `from`
  // (its place in design pixels when the drag began), kept inside the page.
  function dragLog(from, dx, dy) {
    const right = sizer.offsetWidth / scale - 40;
    const bottom = sizer.offsetHeight / scale - 30;
    logMoved = {
      left: Math.round(Math.max(0, Math.min(right, from.left + dx / scale))),
      top: Math.round(Math.max(0, Math.min(bottom, from.top + dy / scale))),
    };
    logPanel.style.left = logMoved.left + 'px';
    logPanel.style.top = logMoved.top + 'px';
  }

  // The log grows and shrinks with its rows; where it lies below the window
  // the page's length follows.
  new ResizeObserver(() => {
    if (!logPanel.hidden) layout();
  }).observe(logPanel);

  for (const [target, event] of [
    [window, 'resize'],
    [window.visualViewport, 'resize'],
    [coarse, 'change'],
    [printing, 'change'],
    [window, 'beforeprint'],
    [window, 'afterprint'],
  ]) {
    target?.addEventListener(event, layout);
  }

  return {
    layout,
    dragLog,
    // `element` brought into view: within the log's own scrolling, then
    // within the page's, from the box the scaled panels really take (the
    // browser's own scrolling stops at the top of a log taller than the
    // screen). The page is arranged first: a log that has just grown has
    // not yet lengthened it.
    reveal(element) {
      layout();
      element.scrollIntoView({ block: 'nearest' });
      const box = element.getBoundingClientRect();
      const room = available();
      if (box.bottom > room.height) pageBox.scrollTop += box.bottom - room.height + 8;
      else if (box.top < 0) pageBox.scrollTop += box.top - 8;
    },
    // An opened or closed log takes its own place again.
    forgetLogPlace() {
      logMoved = null;
    },
    get scale() {
      return scale;
    },
    get pictureSize() {
      return pictureSize;
    },
  };
}
