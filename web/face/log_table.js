// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The log's table: a row per measurement with its delete button, its
// diameter's field and that of its own uncertainty, a refusal beneath its
// row. It is made anew from the
// model's rows, and a keyboard user keeps their place in it.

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

  // The row's diameter, or its own uncertainty (`uncertainty`), typed in.
  function diameterField(row, i, cell, column, uncertainty) {
    const input = document.createElement('input');
    input.type = 'text';
    input.inputMode = 'decimal';
    input.maxLength = texts().longestDiameter;
    input.value = cell;
    input.setAttribute('aria-label', `${texts().columns[column]}, ${row.name}`);
    input.addEventListener('change', () => {
      typed(); // the field shows what was typed until the table is rebuilt
      act(() =>
        (uncertainty ? api.logDiameterUncertainty : api.logDiameter)(bridge, i, input.value),
      );
    });
    if (row.message) {
      input.setAttribute('aria-invalid', 'true');
      input.setAttribute('aria-describedby', `refused-${i}`);
    }
    return input;
  }

  function deleteCell(i) {
    const td = document.createElement('td');
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = '×';
    remove.title = texts().delete;
    remove.setAttribute('aria-label', `${texts().delete} ${i + 1}`);
    remove.addEventListener('click', () => act(() => api.logDelete(bridge, i)));
    td.append(remove);
    return td;
  }

  function refusal(row, i) {
    const note = document.createElement('tr');
    const cell = document.createElement('td');
    cell.colSpan = row.cells.length + 1; // (more than the columns shown: the row's width)
    cell.className = 'refused';
    cell.id = `refused-${i}`;
    cell.textContent = row.message;
    note.append(cell);
    return note;
  }

  // The rows of `log`; with `focusNewRow` ("Messwert übernehmen") the new
  // row's diameter, in view, takes what is typed next; otherwise the
  // keyboard stays on the same row's field or button (the row before where
  // it was deleted).
  function show(log, focusNewRow) {
    const body = $('log-table').tBodies[0];
    const active = body.contains(document.activeElement) ? document.activeElement : null;
    const place = active && { row: +active.closest('tr').dataset.row, tag: active.tagName };
    body.replaceChildren();
    hideColumns(log.shown);
    log.rows.forEach((row, i) => {
      const tr = document.createElement('tr');
      tr.dataset.row = i;
      if (!row.circle) tr.classList.add('marked');
      tr.append(deleteCell(i));
      row.cells.forEach((cell, c) => {
        if (!log.shown[c]) return;
        const td = document.createElement('td');
        if (c === texts().diameterColumn) td.append(diameterField(row, i, cell, c, false));
        else if (c === texts().uncertaintyColumn) {
          td.append(diameterField(row, i, cell, c, true));
        } else td.textContent = cell;
        if (c === row.cells.length - 1) td.className = 'note';
        tr.append(td);
      });
      body.append(tr);
      if (row.message) body.append(refusal(row, i));
    });
    if (focusNewRow && log.rows.length > 0) {
      const field = body.querySelector(`tr[data-row="${log.rows.length - 1}"] input`);
      field?.focus();
      field?.scrollIntoView({ block: 'nearest' });
    } else if (place) {
      const row = Math.min(place.row, log.rows.length - 1);
      const tr = body.querySelector(`tr[data-row="${row}"]`);
      (tr?.querySelector(place.tag === 'INPUT' ? 'input' : 'button') ?? $('log-take')).focus();
    }
  }

  return { furnish, show };
}
