// The page's tables: a click on a column's heading sorts the rows by it
// (again: the other way), and the filter box keeps the rows that hold what
// is typed. Each table keeps its rows in an array; a long one shows them a
// page at a time, as laying out tens of thousands of rows at once would
// take the browser seconds.
'use strict';

const collator = new Intl.Collator(undefined, { sensitivity: 'base' });

function setUpTable(table) {
  const body = table.tBodies[0];
  const rows = Array.from(body.rows);
  const index = new Map(rows.map((row, i) => [row, i]));
  // Every row in the order the table is sorted in, and those the filter keeps.
  let sorted = rows;
  let wanted = '';
  // Worked out once, when first needed: each row's text for the filter and
  // each column's sort keys.
  let texts = null;
  const keys = new Map();

  const filter = table.dataset.filter ? document.getElementById(table.dataset.filter) : null;
  const count = table.dataset.count ? document.getElementById(table.dataset.count) : null;
  const pageSize = Number(table.dataset.page ?? rows.length) || rows.length;
  let first = 0;
  let shown = rows;
  const pager = table.dataset.page ? document.createElement('p') : null;
  const previous = document.createElement('button');
  const next = document.createElement('button');
  const where = document.createElement('span');
  if (pager) {
    pager.className = 'pager';
    previous.type = next.type = 'button';
    previous.textContent = 'Previous';
    next.textContent = 'Next';
    previous.addEventListener('click', () => turn(-pageSize));
    next.addEventListener('click', () => turn(pageSize));
    pager.append(previous, ' ', where, ' ', next);
    table.after(pager);
  }

  function keysOf(column, numeric) {
    if (!keys.has(column)) {
      keys.set(column, rows.map((row) => {
        const cell = row.cells[column];
        return numeric ? Number(cell.dataset.value ?? cell.textContent) : cell.textContent;
      }));
    }
    return keys.get(column);
  }

  const number = (n) => n.toLocaleString('en');

  // Puts the page of the rows shown that starts at `first` into the table.
  function render() {
    const fragment = document.createDocumentFragment();
    for (const row of shown.slice(first, first + pageSize)) fragment.append(row);
    body.replaceChildren(fragment);
    if (pager) {
      const last = Math.min(first + pageSize, shown.length);
      where.textContent = shown.length === 0 ? 'no rows'
        : `rows ${number(first + 1)} to ${number(last)} of ${number(shown.length)}`;
      previous.disabled = first === 0;
      next.disabled = last >= shown.length;
    }
  }

  function turn(by) {
    first = Math.max(0, Math.min(first + by, shown.length - 1));
    first -= first % pageSize;
    render();
  }

  function show() {
    if (wanted !== '' && texts === null) texts = rows.map((row) => row.textContent.toLowerCase());
    shown = wanted === '' ? sorted : sorted.filter((row) => texts[index.get(row)].includes(wanted));
    first = 0;
    render();
    if (count) count.textContent = `${number(shown.length)} of ${number(rows.length)} shown`;
  }

  const headings = Array.from(table.tHead.rows[0].cells);
  headings.forEach((heading, column) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = heading.textContent;
    heading.replaceChildren(button);
    button.addEventListener('click', () => {
      const numeric = heading.classList.contains('number');
      const ascending = heading.getAttribute('aria-sort') !== 'ascending';
      for (const other of headings) other.removeAttribute('aria-sort');
      heading.setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
      const columnKeys = keysOf(column, numeric);
      const compare = numeric
        ? (a, b) => columnKeys[index.get(a)] - columnKeys[index.get(b)]
        : (a, b) => collator.compare(columnKeys[index.get(a)], columnKeys[index.get(b)]);
      // Equal keys keep the table's first order, RIN by RIN.
      sorted = rows.slice().sort((a, b) => (ascending ? compare(a, b) : compare(b, a)) ||
                                          index.get(a) - index.get(b));
      show();
    });
  });

  if (filter) {
    filter.addEventListener('input', () => {
      wanted = filter.value.trim().toLowerCase();
      show();
    });
  }
  if (count || pager) show();
}

for (const table of document.querySelectorAll('table.sortable')) setUpTable(table);
