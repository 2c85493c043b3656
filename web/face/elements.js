// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The designed window as page elements: one element per row of the model's
// design table, placed and lettered as designed, and the user's actions on
// them forwarded to the model.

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

// Makes the element of the control `c` and puts it into its parent. The
// element that shows it goes to page.elements, the one the user works with
// (a slider, a button, the tick of a switch) to page.inputs. One case per
// control kind, each a few lines: the switch is long, no case is.
function make(page, c) {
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
      if (c.face) element.style.background = c.face;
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
      // The picture goes in when its page is first shown (the mirror puts
      // it in): the pages' pictures are large, and most lessons never open
      // them.
      element.dataset.picture = c.picture;
      page.pictures.push(element);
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
      // Every frame is a whole, opaque picture made by the model: a canvas
      // kept in main memory, told that it has no transparency, takes it
      // fastest (a third less time than one with an alpha channel).
      input.getContext('2d', { willReadFrequently: true, alpha: false });
      input.setAttribute('role', 'img');
      input.setAttribute('aria-label', page.pageTexts.picture);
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
  page.elements[c.name] = element;
  if (input) page.inputs[c.name] = input;
  (c.parent === page.roles.root ? page.root : page.elements[c.parent]).append(element);
}

// Tells the model what the user does with the control `c`.
function forward(page, c) {
  const { api, bridge } = page;
  const act = (action) => page.mirror.act(action);
  const input = page.inputs[c.name];
  if (!input) return;
  if (c.kind === 'scrollbar') {
    input.addEventListener('input', () => act(() => api.move(bridge, c.name, +input.value)));
    // The arrow keys, PageUp/PageDown, Home and End move the slider as the
    // model says, the same way as in the desktop window.
    input.addEventListener('keydown', (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      // Shift with PageUp/PageDown: the apparatus's large step.
      const page = event.key === 'PageUp' || event.key === 'PageDown';
      const key = event.shiftKey && page ? 'Shift+' + event.key : event.key;
      if (!api.isSliderKey(key)) return;
      event.preventDefault();
      act(() => api.sliderKey(bridge, c.name, key));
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

// Builds every control of the design and forwards its events.
export function buildWindow(page) {
  page.root.style.width = page.design.client.width + 'px';
  page.root.style.height = page.design.client.height + 'px';
  for (const c of page.controls) make(page, c);
  for (const c of page.controls) forward(page, c);
}
