// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The electron in motion, beside the log: shown or not, played in slow
// motion or stepped, with its arrows and the numbers the model gives. The
// model keeps the clock; the page only tells it how much wall time passed
// between two animation frames.

export function createElectron(page) {
  const { api, bridge } = page;
  const $ = (id) => document.getElementById(id);
  const act = (action) => page.mirror.act(action);
  let arrows = []; // the arrows' switches' bits, as the model has them
  // Someone who asked for less motion gets the steps, not the playing.
  const lessMotion = matchMedia('(prefers-reduced-motion: reduce)');
  const lessMotionWish = () => api.setReducedMotion(bridge, lessMotion.matches ? 1 : 0);
  lessMotionWish();
  lessMotion.addEventListener('change', () => act(lessMotionWish));
  let texts = null;
  let lastTime = 0; // the animation frame's time, while playing
  let shown = ''; // the state last shown, as JSON
  let said = '';

  function furnish() {
    texts = JSON.parse(api.electronTexts(bridge));
    $('electron-title').textContent = texts.title;
    $('electron-shown-label').textContent = texts.show;
    $('electron-speed-label').textContent = texts.speed;
    $('electron-speed').replaceChildren(...texts.speeds.map((s, i) => new Option(s, i)));
    for (const [id, text] of [
      ['electron-back', texts.back],
      ['electron-forward', texts.forward],
    ]) {
      $(id).title = text;
      $(id).setAttribute('aria-label', text);
    }
    // The arrows' switches, each with its arrow's colour beside it (a
    // switch that draws no arrow of its own, "to scale", has none: its
    // caption follows its box as every other's does).
    arrows = texts.arrows.map((a) => a.bit);
    $('electron-arrows').replaceChildren(
      ...texts.arrows.map((a) => {
        const label = document.createElement('label');
        label.className = 'tick';
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.id = `electron-arrow-${a.bit}`;
        box.addEventListener('change', chooseArrows);
        label.append(box);
        if (a.colour) {
          const swatch = document.createElement('span');
          swatch.className = 'swatch';
          swatch.style.background = a.colour;
          label.append(swatch);
        }
        label.append(a.caption);
        return label;
      }),
    );
  }

  function chooseArrows() {
    const chosen = arrows.reduce((sum, b) => sum + ($(`electron-arrow-${b}`).checked ? b : 0), 0);
    act(() => api.setArrows(bridge, chosen));
  }

  let pending = false; // an animation frame asked for
  function frame(time) {
    pending = false;
    if (!page.state.electron.playing) return;
    const passed = lastTime ? time - lastTime : 0;
    lastTime = time;
    act(() => api.advanceElectron(bridge, passed));
  }

  $('electron-shown').addEventListener('change', () =>
    act(() => api.showElectron(bridge, $('electron-shown').checked ? 1 : 0)),
  );
  $('electron-play').addEventListener('click', () =>
    act(() => api.playElectron(bridge, page.state.electron.playing ? 0 : 1)),
  );
  $('electron-back').addEventListener('click', () => act(() => api.stepElectron(bridge, -1)));
  $('electron-forward').addEventListener('click', () => act(() => api.stepElectron(bridge, 1)));
  // The arrow keys step while the electron's controls have the focus.
  $('electron-controls').addEventListener('keydown', (event) => {
    if (event.target.tagName === 'SELECT') return;
    const direction = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
    if (!direction) return;
    event.preventDefault();
    act(() => api.stepElectron(bridge, direction));
  });
  $('electron-speed').addEventListener('change', () =>
    act(() => api.setMotionSpeed(bridge, +$('electron-speed').value)),
  );

  return {
    follow(state) {
      if (!state.log_open && !texts) return;
      if (!texts) furnish();
      const now = state.electron;
      // While it plays, every animation frame moves it on.
      if (!now.playing) lastTime = 0;
      else if (!pending) {
        pending = true;
        requestAnimationFrame(frame);
      }
      const json = JSON.stringify(now);
      if (json === shown) return;
      shown = json;
      $('electron-shown').checked = now.shown;
      const play = now.playing ? texts.pause : texts.play;
      if ($('electron-play').textContent !== play) $('electron-play').textContent = play;
      $('electron-play').disabled = !now.canPlay;
      $('electron-speed').value = now.speed;
      for (const bit of arrows) $(`electron-arrow-${bit}`).checked = (now.arrows & bit) !== 0;
      // The numbers change with every frame: their lines stay, with new texts.
      const lines = $('electron-numbers');
      while (lines.children.length > now.numbers.length) lines.lastElementChild.remove();
      while (lines.children.length < now.numbers.length) lines.append(document.createElement('p'));
      now.numbers.forEach((line, i) => {
        if (lines.children[i].textContent !== line) lines.children[i].textContent = line;
      });
      // Said when it changes (a circle becomes a helix), not every frame.
      if (now.spoken !== said) {
        said = now.spoken;
        $('electron-says').textContent = said;
      }
    },
  };
}
