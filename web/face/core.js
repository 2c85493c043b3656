// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calls into the WebAssembly core, by the names it exports.

// Strings go to the core on the WebAssembly stack, as cwrap passes them; a
// long one (a pasted text, a very long link) would overflow that stack and
// goes through the heap instead. Slider moves stay on the cheap path.
const longest = 1024;

function wrapper(core) {
  return (name, returns, args) => {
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
}

// The core's functions for the page, one line per export (a table, however
// long). The actions answer why they were refused, '' when taken.
export function coreCalls(core) {
  const wrap = wrapper(core);
  let frameView = null; // the last frame's pixels: { address, size, memory, image }
  return {
    linkChoices: wrap('fsr_link_choices', 'string', ['string']),
    create: wrap('fsr_create', 'number', ['string', 'number']),
    addText: wrap('fsr_add_text', null, ['number', 'string', 'string', 'string']),
    pageTexts: wrap('fsr_page_texts', 'string', ['number']),
    teacherNotes: wrap('fsr_teacher_notes', 'string', ['number']),
    design: wrap('fsr_design', 'string', ['number']),
    state: wrap('fsr_state', 'string', ['number']),
    start: wrap('fsr_start', null, ['number']),
    applyLink: wrap('fsr_apply_link', 'string', ['number', 'string']),
    restart: wrap('fsr_restart', null, ['number']),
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
    logIfChanged: wrap('fsr_log_if_changed', 'string', ['number']),
    logCsv: wrap('fsr_log_csv', 'string', ['number']),
    logTabSeparated: wrap('fsr_log_tab_separated', 'string', ['number']),
    logTake: wrap('fsr_log_take', null, ['number']),
    logMeasure: wrap('fsr_log_measure', null, ['number']),
    logDiameter: wrap('fsr_log_diameter', 'number', ['number', 'number', 'string']),
    logDiameterUncertainty: wrap('fsr_log_diameter_uncertainty', 'number', [
      'number',
      'number',
      'string',
    ]),
    logDelete: wrap('fsr_log_delete', null, ['number', 'number']),
    logSaved: wrap('fsr_log_saved', null, ['number']),
    logClose: wrap('fsr_log_close', null, ['number']),
    logKept: wrap('fsr_log_kept', 'string', ['number']),
    logAddKept: wrap('fsr_log_add_kept', 'string', ['number', 'string']),
    setupTexts: wrap('fsr_setup_texts', 'string', ['number']),
    setTube: wrap('fsr_set_tube', null, ['number', 'number']),
    setOwnTube: wrap('fsr_set_own_tube', null, ['number', 'string']),
    setSetting: wrap('fsr_set_setting', 'number', ['number', 'string', 'string']),
    pathCsv: wrap('fsr_path_csv', 'string', ['number']),
    electronTexts: wrap('fsr_electron_texts', 'string', ['number']),
    showElectron: wrap('fsr_show_electron', null, ['number', 'number']),
    playElectron: wrap('fsr_play_electron', null, ['number', 'number']),
    stepElectron: wrap('fsr_step_electron', null, ['number', 'number']),
    setMotionSpeed: wrap('fsr_set_motion_speed', null, ['number', 'number']),
    setArrows: wrap('fsr_set_arrows', null, ['number', 'number']),
    setReducedMotion: wrap('fsr_set_reduced_motion', null, ['number', 'number']),
    advanceElectron: wrap('fsr_advance_electron', null, ['number', 'number']),
    // The frame's pixels as the canvas takes them: a view of the core's
    // memory, taken after the call (the core may grow its memory while it
    // resamples), so that putImageData makes the only copy. The view stays
    // while the frame stays where it is.
    frame(bridge, size) {
      const address = this.rgba(bridge, size);
      const memory = core.HEAPU8.buffer;
      if (
        !frameView ||
        frameView.address !== address ||
        frameView.size !== size ||
        frameView.memory !== memory
      ) {
        const pixels = new Uint8ClampedArray(memory, address, size * size * 4);
        frameView = { address, size, memory, image: new ImageData(pixels, size, size) };
      }
      return frameView.image;
    },
  };
}
