// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment's set-up above the measurement log: a control for each of
// its rows in their order, the tube's list with the fields of a tube of
// one's own; each change goes to the model at once, and the model's state
// comes back into them.

export function createSetup(page) {
  const { api, bridge } = page;
  const $ = (id) => document.getElementById(id);
  const act = (action) => page.mirror.act(action);
  const letter = (pairs) => {
    for (const [id, text] of pairs) $(id).textContent = text;
  };
  let setup = null;
  const decimalSign = page.english ? '.' : ',';

  // Its words and controls, when the log first opens; the set-up's texts.
  function furnish() {
    setup = JSON.parse(api.setupTexts(bridge));
    letter([
      ['setup-title', setup.title],
      ['setup-path', setup.savePath],
    ]);
    $('setup-tube').replaceChildren(...setup.tubes.map(([id, caption]) => new Option(caption, id)));
    for (const row of setup.rows) {
      if (row.kind === 'tube') $('setup-tube-label').textContent = row.caption;
      else $('setup-end').before(...setupRow(row));
    }
    // A field for each part of a tube of one's own, before its button.
    ownFields = setup.ownParts.map(([caption, whole], i) => {
      const field = Object.assign(document.createElement('input'), {
        type: 'text',
        id: `setup-own-${i}`,
        inputMode: whole ? 'numeric' : 'decimal',
        maxLength: 12,
      });
      field.setAttribute('aria-describedby', 'setup-own-message');
      field.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') applyOwnTube();
      });
      const label = Object.assign(document.createElement('label'), {
        htmlFor: field.id,
        textContent: caption,
      });
      $('setup-own-apply').parentElement.previousElementSibling.before(label, field);
      return field;
    });
    $('setup-own-apply').textContent = setup.apply;
    return setup;
  }

  // A row's control: a switch's box, a choice's list, a number's field,
  // with its caption; its remark beneath it.
  function setupRow(row) {
    const id = `setup-${row.name}`;
    const make = (tag, props) => Object.assign(document.createElement(tag), props);
    let control;
    let parts;
    const set = (typed) => act(() => api.setSetting(bridge, row.name, typed));
    if (row.kind === 'switch') {
      control = make('input', { type: 'checkbox', id });
      const tick = make('label', { className: 'tick' });
      tick.append(control, make('span', { textContent: row.caption }));
      parts = [make('span'), tick];
      control.addEventListener('change', () => set(control.checked ? '1' : '0'));
    } else {
      const label = make('label', { htmlFor: id, textContent: row.caption });
      if (row.kind === 'choice') {
        control = make('select', { id });
        control.append(...row.choices.map(([word, caption]) => new Option(caption, word)));
        control.addEventListener('change', () => set(control.value));
        parts = [label, control];
      } else {
        // A whole number in a number field; a decimal in a text field, which
        // shows it with the page's decimal sign whatever the browser's.
        control =
          row.step < 1
            ? make('input', {
                type: 'text',
                id,
                inputMode: 'decimal',
                maxLength: 12,
                className: 'setup-decimal',
              })
            : make('input', { type: 'number', id, min: row.min, max: row.max, step: row.step });
        // The model rounds and puts the number back within its range; the
        // field then shows what is used, also where that did not change.
        control.addEventListener('change', () => {
          setupShown = '';
          set(control.value.trim());
        });
        const unit = make('span');
        unit.append(control, row.unit === '°' ? row.unit : ` ${row.unit}`);
        parts = [label, unit];
      }
    }
    const note = make('p', { id: `${id}-note`, className: 'setup-note', hidden: true });
    control.setAttribute('aria-describedby', note.id);
    return [...parts, note];
  }

  // A preset by its id; a tube of one's own (no id) starts from the present one.
  $('setup-tube').addEventListener('change', () => {
    const id = $('setup-tube').value;
    act(() =>
      id ? api.setSetting(bridge, 'tube', id) : api.setTube(bridge, setup.tubes.length - 1),
    );
  });
  // A tube of one's own: its four numbers go to the model together, by the
  // button or Enter in a field; the model says why it refuses them.
  let ownFields = [];
  const applyOwnTube = () =>
    act(() => api.setOwnTube(bridge, ownFields.map((field) => field.value).join('\n')));
  $('setup-own-apply').addEventListener('click', applyOwnTube);
  let setupShown = ''; // the set-up last shown, as JSON: a slider's move leaves it alone
  let wordShown = null; // the tube whose numbers the own tube's fields show
  function mirrorSetup(now) {
    const json = JSON.stringify(now);
    if (json === setupShown) return;
    setupShown = json;
    $('setup-tube').value = now.own ? '' : now.word;
    for (const row of setup.rows) {
      if (row.kind === 'tube') continue;
      const control = $(`setup-${row.name}`);
      const value = now.values[row.name];
      control.disabled = !now.enabled[row.name];
      if (row.kind === 'switch') control.checked = value;
      else if (control.type === 'text') control.value = String(value).replace('.', decimalSign);
      else control.value = value;
      const note = $(`setup-${row.name}-note`);
      note.textContent = now.notes[row.name];
      note.hidden = !now.notes[row.name];
    }
    $('setup-own').hidden = !now.own;
    // The fields show the tube's numbers when the tube changes; refused
    // numbers stay as typed beside the message.
    if (now.word !== wordShown) {
      wordShown = now.word;
      ownFields.forEach((field, i) => (field.value = now.ownFields[i]));
    }
    $('setup-own-message').textContent = now.ownMessage;
    $('setup-own-message').hidden = !now.ownMessage;
    for (const field of ownFields) {
      if (now.ownMessage) field.setAttribute('aria-invalid', 'true');
      else field.removeAttribute('aria-invalid');
    }
  }

  // A test that hides the coils' data hides the tube's choice with them:
  // its name, its presets' numbers, the fields of one's own.
  // (After every mirroring: it may have shown the fields of one's own; the
  // choice's options and caption go once.)
  function hideTube(hidden) {
    if (!setup || !hidden) return;
    $('setup-own').hidden = true;
    if ($('setup-tube').hidden) return;
    for (const id of ['setup-tube', 'setup-tube-label']) $(id).hidden = true;
    $('setup-tube').replaceChildren();
    $('setup-tube-label').textContent = '';
  }

  return { hideTube, furnish, mirror: mirrorSetup };
}
