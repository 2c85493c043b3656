// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The log's table: a row per measurement with its delete button, its
// diameter's field and that of its own uncertainty, a refusal beneath its
// row. Only the rows that changed are made anew (a full log of 200 rows
// stays as quick as one), and a keyboard user keeps their place in it.

export function createLogTable(page, texts, typed) {
  const { api, bridge } = page;
  const $ = (id) => document.getElementById(id);
  const act = (action) => page.mirror.act(action);

  // The column titles, when the log first opens. The delete buttons come
  // first: every row can be deleted in view, however wide its note.
  function furnish() {
    const headRow = $('log-table').tHead.rows[0];
    for (const title of ['', ...texts().columns]) {
      const th = document.createElement('th');
      th.textContent = title;
      th.scope = 'col';
      headRow.append(th);
    }
  }

  // The columns a test hides are not there at all: no title, no cells.
  let shownColumns = null;
  function hideColumns(shown) {
    const key = shown.join();
    if (key === shownColumns) return;
    shownColumns = key;
    const titles = [...$('log-table').tHead.rows[0].cells].slice(1);
    titles.forEach((th, c) => {
      th.hidden = !shown[c];
      th.textContent = shown[c] ? texts().columns[c] : '';
    });
  }

  // The row a control sits in, as the table counts rows now.
  const rowOf = (element) => Number(element.closest('tr').dataset.row);

  // The row's diameter, or its own uncertainty (`uncertainty`), typed in.
  function diameterField(cell, uncertainty) {
    const input = document.createElement('input');
    input.type = 'text';
    input.inputMode = 'decimal';
    input.maxLength = texts().longestDiameter;
    input.value = cell;
    input.addEventListener('change', () => {
      typed(); // the field shows what was typed until the table is mirrored
      const i = rowOf(input);
      act(() =>
        (uncertainty ? api.logDiameterUncertainty : api.logDiameter)(bridge, i, input.value),
      );
    });
    return input;
  }

  function deleteCell() {
    const td = document.createElement('td');
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = '×';
    remove.title = texts().delete;
    remove.addEventListener('click', () => {
      const i = rowOf(remove);
      act(() => api.logDelete(bridge, i));
    });
    td.append(remove);
    return td;
  }

  function refusal(row) {
    const note = document.createElement('tr');
    const cell = document.createElement('td');
    cell.colSpan = row.cells.length + 1; // (more than the columns shown: the row's width)
    cell.className = 'refused';
    cell.textContent = row.message;
    note.append(cell);
    return note;
  }

  // What a row shows, apart from its place (its number, in its name).
  const contentOf = (row) => JSON.stringify([row.cells, row.circle, row.message]);

  // A row's elements made from the model's row; `shown` the columns shown.
  function made(row, shown) {
    const tr = document.createElement('tr');
    tr.append(deleteCell());
    const tds = [];
    row.cells.forEach((cell, c) => {
      if (!shown[c]) return;
      const td = document.createElement('td');
      if (c === texts().diameterColumn) td.append(diameterField(cell, false));
      else if (c === texts().uncertaintyColumn) td.append(diameterField(cell, true));
      if (c === row.cells.length - 1) td.className = 'note';
      tds[c] = td;
      tr.append(td);
    });
    const entry = { content: '', cells: [], tds, tr, note: null, place: -1 };
    update(entry, row);
    return entry;
  }

  const inputOf = (td) => (td.firstChild?.tagName === 'INPUT' ? td.firstChild : null);
  // A field shows what the model keeps, not what was typed into it: a
  // refused entry gives way to the old value.
  function typedBack(entry, row) {
    for (const c of [texts().diameterColumn, texts().uncertaintyColumn]) {
      const input = entry.tds[c] && inputOf(entry.tds[c]);
      if (input && input.value !== row.cells[c]) input.value = row.cells[c];
    }
  }

  // The row's elements brought to what the model's row shows, cell by cell:
  // a change of the method, which changes two cells of every row, touches
  // only those.
  function update(entry, row) {
    entry.content = contentOf(row);
    entry.tr.classList.toggle('marked', !row.circle);
    row.cells.forEach((cell, c) => {
      const td = entry.tds[c];
      if (td && entry.cells[c] !== cell && !inputOf(td)) td.textContent = cell;
    });
    typedBack(entry, row);
    entry.cells = row.cells;
    if ((entry.note?.textContent ?? '') !== row.message) {
      entry.note?.remove();
      entry.note = row.message ? refusal(row) : null;
      if (entry.note) entry.tr.after(entry.note);
      entry.place = -1; // its inputs name the refusal
    }
  }

  // A row's place in the table: its number and what names it for screen
  // readers, set only where it moved.
  function place(entry, row, i) {
    if (entry.place === i) return;
    entry.place = i;
    entry.tr.dataset.row = i;
    entry.tr.querySelector('button').setAttribute('aria-label', `${texts().delete} ${i + 1}`);
    const inputs = entry.tr.querySelectorAll('input');
    const columns = [texts().diameterColumn, texts().uncertaintyColumn];
    inputs.forEach((input, k) => {
      input.setAttribute('aria-label', `${texts().columns[columns[k]]}, ${row.name}`);
      if (entry.note) {
        input.setAttribute('aria-invalid', 'true');
        input.setAttribute('aria-describedby', `refused-${i}`);
      } else {
        input.removeAttribute('aria-invalid');
        input.removeAttribute('aria-describedby');
      }
    });
    if (entry.note) entry.note.firstChild.id = `refused-${i}`;
  }

  // The rows the table shows, in order, each with what it shows.
  let entries = [];
  let columnsShown = '';

  // The rows of `log`, changed only where the model's differ from those
  // shown (a row taken, typed, deleted: that row, and the places of those
  // after it); with `focusNewRow` ("Messwert übernehmen") the new row's
  // diameter, in view, takes what is typed next; otherwise the keyboard
  // stays on the same row's field or button (the row before where it was
  // deleted).
  function show(log, focusNewRow) {
    const body = $('log-table').tBodies[0];
    const active = body.contains(document.activeElement) ? document.activeElement : null;
    const where = active && { row: rowOf(active), tag: active.tagName };
    hideColumns(log.shown);
    if (log.shown.join() !== columnsShown) {
      columnsShown = log.shown.join();
      entries = [];
      body.replaceChildren();
    }
    const remove = (entry) => {
      entry.tr.remove();
      entry.note?.remove();
    };
    const rows = log.rows;
    // The table's box scrolls sideways; without rows it has nothing the
    // keyboard reaches, so the box itself takes the keyboard then, by its name.
    const box = $('log-table-box');
    box.setAttribute('role', 'region');
    box.setAttribute('aria-label', texts().points);
    if (rows.length === 0) box.tabIndex = 0;
    else box.removeAttribute('tabindex');
    // One row deleted: its elements go; the others stay, and move up.
    if (rows.length + 1 === entries.length) {
      let k = 0;
      while (k < rows.length && entries[k].content === contentOf(rows[k])) ++k;
      const rest = rows.slice(k).every((row, j) => entries[k + 1 + j].content === contentOf(row));
      if (rest) remove(entries.splice(k, 1)[0]);
    }
    while (entries.length > rows.length) remove(entries.pop());
    rows.forEach((row, i) => {
      let entry = entries[i];
      if (!entry) {
        entry = entries[i] = made(row, log.shown);
        body.append(entry.tr);
        if (entry.note) entry.tr.after(entry.note);
      } else if (entry.content !== contentOf(row)) update(entry, row);
      else typedBack(entry, row);
      place(entry, row, i);
    });
    const focusable = (row, tag) => {
      const tr = body.querySelector(`tr[data-row="${row}"]`);
      return tr?.querySelector(tag === 'INPUT' ? 'input' : 'button');
    };
    if (focusNewRow && rows.length > 0) {
      const field = focusable(rows.length - 1, 'INPUT');
      field?.focus();
      field?.scrollIntoView({ block: 'nearest' });
    } else if (where && !body.contains(document.activeElement)) {
      const row = Math.min(where.row, rows.length - 1);
      (focusable(row, where.tag) ?? $('log-take')).focus();
    }
  }

  return { furnish, show };
}
