// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's notes, as the program makes them (the snapshot command
// prints the same), on a page of their own over the window: the licences,
// which the credit at the window's foot opens, lead to them. Made when first
// asked for, in the page's language.
export function offerTeacherNotes(page) {
  const $ = (id) => document.getElementById(id);
  const notes = $('notes');
  const body = $('notes-body');
  const open = $('licences-notes');
  open.textContent = page.pageTexts.teacherNotes;
  $('notes-close').textContent = page.pageTexts.close;
  let made = false;
  const make = () => {
    const { title, pages } = JSON.parse(page.api.teacherNotes(page.bridge));
    $('notes-title').textContent = title;
    for (const { heading, blocks } of pages) {
      const section = document.createElement('section');
      const h3 = document.createElement('h3');
      h3.textContent = heading;
      section.append(h3);
      for (const block of blocks) section.append(block.table ? table(block.table) : text(block));
      body.append(section);
    }
    made = true;
  };
  const show = (shown) => {
    if (shown && !made) make();
    notes.hidden = !shown;
    $('licences').hidden = shown || $('licences').hidden;
    page.mirror.mirror();
    (shown ? $('notes-close') : page.elements[page.roles.credit]).focus();
  };
  open.addEventListener('click', () => show(true));
  $('notes-close').addEventListener('click', () => show(false));
  notes.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') show(false);
  });
}

function text({ text, strong }) {
  const p = document.createElement(strong ? 'h4' : 'p');
  p.textContent = text;
  return p;
}

// A table whose first row is its header. On a narrow screen it scrolls
// sideways, so the keyboard can reach it to scroll it.
function table(rows) {
  const element = document.createElement('table');
  element.tabIndex = 0;
  rows.forEach((cells, r) => {
    const tr = document.createElement('tr');
    for (const cell of cells) {
      const td = document.createElement(r === 0 ? 'th' : 'td');
      if (r === 0) td.scope = 'col';
      td.textContent = cell;
      tr.append(td);
    }
    element.append(tr);
  });
  return element;
}
