// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The model's state on the page: after every action the page asks the model
// for its state and sets each element to it, and puts a new frame on the
// canvas when the model has made one.

import { picture as pictureData, parsed } from './bundled.js';

export function createMirror(page) {
  const { api, bridge, controls, elements, inputs, roles, root } = page;
  const $ = (id) => document.getElementById(id);
  let framesShown = -1;
  let context = null; // the picture's canvas's
  let contrastShown = false; // the high-contrast view is on the page
  let addressTimer = 0;
  // Before the first mirror nothing of the model's state is on the page.
  const nothingShown = { min: [], max: [], text: [], visible: [], spoken: {} };
  // The controls that have an element on the page, with their index in the
  // model's state (found at the first mirror, once the page has built them).
  let shown = null;
  const findShown = () =>
    controls
      .map((c, i) => ({
        i,
        name: c.name,
        kind: c.kind,
        element: elements[c.name],
        input: inputs[c.name],
      }))
      .filter((c) => c.element);

  // The frame at the canvas's size (the fit decides it) from the model;
  // nothing before the fit has decided it: the page's start puts the first
  // frame on the canvas as it lays the page out, once.
  function present() {
    const canvas = inputs[roles.picture];
    const size = page.fit.pictureSize;
    if (!size) return;
    if (canvas.width !== size) canvas.width = canvas.height = size;
    context ??= canvas.getContext('2d');
    context.putImageData(api.frame(bridge, size), 0, 0);
  }

  // The address follows the settings, without new history entries, so that
  // copying it shares the experiment as it stands. While a slider is dragged
  // it is set once the movement rests: browsers ignore a page that changes
  // its address hundreds of times in a few seconds. One timer waits for the
  // rest; an event while it runs only moves the moment on, rather than
  // stopping it and starting another for every event.
  let addressQuery = '';
  let addressDue = 0;
  function followAddress(query) {
    addressQuery = query;
    addressDue = performance.now() + 200;
    if (addressTimer) return;
    const setAddress = () => {
      const wait = addressDue - performance.now();
      if (wait > 0) {
        addressTimer = setTimeout(setAddress, wait);
        return;
      }
      addressTimer = 0;
      try {
        if (location.search !== addressQuery) {
          history.replaceState(null, '', location.pathname + addressQuery);
        }
      } catch (error) {
        // Some browsers allow no address changes for pages opened from a file.
      }
    };
    addressTimer = setTimeout(setAddress, 200);
  }

  // The controls: what only the model changes is compared with the state
  // last mirrored, not read back from the page (a slider event's mirror
  // would otherwise read some hundred properties of the page); what the user
  // changes in the page (a slider's position, a box's tick) is compared with
  // the element itself.
  function mirrorControls(was, state) {
    shown ??= findShown();
    for (const { i, name, kind, element, input } of shown) {
      if (kind === 'scrollbar') {
        // A tube's ratings narrow the designed range.
        if (was.min[i] !== state.min[i]) input.min = state.min[i];
        if (was.max[i] !== state.max[i]) input.max = state.max[i];
        if (+input.value !== state.value[i]) input.value = state.value[i];
        const spoken = state.spoken[name];
        if (was.spoken[name] !== spoken) input.setAttribute('aria-valuetext', spoken);
      } else if ((kind === 'checkbox' || kind === 'radio') && input.checked !== !!state.value[i]) {
        input.checked = !!state.value[i];
      } else if (kind === 'edit' && was.text[i] !== state.text[i]) {
        // Only the model writes into the edits (they are read-only).
        input.value = state.text[i];
      } else if (kind === 'label' && state.text[i] && was.text[i] !== state.text[i]) {
        // A label's text from the model (the coil page's note) in place of its caption.
        element.textContent = state.text[i];
      }
      if (was.visible[i] !== state.visible[i]) element.hidden = !state.visible[i];
    }
    for (const image of page.pictures) {
      if (!image.hasAttribute('src') && !image.closest('[hidden]')) {
        const data = pictureData(image.dataset.picture);
        // Shown before the page has been read to its end: once it has.
        if (data) image.src = data;
        else parsed.then(mirror);
      }
    }
  }

  // The picture: its frame, and what it says to a screen reader.
  function mirrorPicture(was, state) {
    if (state.frames !== framesShown) {
      framesShown = state.frames;
      present();
    }
    const picture = inputs[roles.picture];
    if (was.spoken[roles.picture] !== state.spoken[roles.picture]) {
      picture.setAttribute('aria-description', state.spoken[roles.picture]);
      // Said once it changes (a new path shape or radius), not on every step;
      // nothing while an information page covers the picture.
      $('picture-says').textContent = state.spoken[roles.picture];
      if (state.spoken[roles.picture]) picture.removeAttribute('aria-hidden');
      else picture.setAttribute('aria-hidden', 'true');
    }
  }

  // The window as a whole: ended, covered by a question, its page, its
  // contrast, and what the model has done so far.
  function mirrorWindow(was, state) {
    // The notice of the end takes the keyboard focus to "Neu starten".
    if (state.closed !== was.closed) {
      $('ended').hidden = !state.closed;
      if (state.closed) $('restart').focus();
    }
    const inert =
      state.closed ||
      state.asking ||
      !$('restore').hidden ||
      !$('licences').hidden ||
      !$('notes').hidden;
    if (root.inert !== inert) {
      root.inert = inert;
      // Beneath a dialog the page does not scroll: nothing in it can be
      // reached then, by the keyboard or otherwise.
      $('page').classList.toggle('covered', inert);
    }
    if (state.page !== was.page) root.dataset.page = state.page;
    // What the model has done so far, for tests and teachers' own tools.
    if (state.frames !== was.frames) root.dataset.frames = state.frames;
    if (state.runs !== was.runs) root.dataset.runs = state.runs;
    if (state.high_contrast !== contrastShown) {
      contrastShown = state.high_contrast;
      for (const c of controls) {
        if (c.text) elements[c.name].style.color = contrastShown ? c.textHigh : c.text;
      }
      root.dataset.contrast = contrastShown ? 'high' : 'normal';
    }
  }

  function mirror() {
    const state = JSON.parse(api.state(bridge));
    const was = page.state ?? nothingShown;
    mirrorControls(was, state);
    mirrorPicture(was, state);
    page.state = state;
    page.notices.follow(state);
    page.log.follow(state);
    page.electron.follow(state);
    mirrorWindow(was, state);
    // The language and the view stay in the address where the link chose them.
    followAddress(state.link ? '?' + state.link : '');
  }

  // Runs a user's action on the model and mirrors the result. An action the
  // model refused (a control that is not there, or not of its kind) is said
  // on the console, where a developer looks. A control that hid itself
  // ("Info" becomes "Simulation") hands the keyboard focus on as the model
  // says, unless showing the result has placed it already (a closed log
  // gives it back to its button).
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

  return {
    act,
    mirror,
    present,
    // After a restart every frame is new to the page.
    forgetFrames() {
      framesShown = -1;
    },
  };
}
