// The design section's events over the compiled design search: every keystroke in a target
// asks the module again, and its answer is shown: a reason in place of the list, or the list
// with the selected row's spread and waveforms. "代入计算器" (a double click on a row, Enter
// on the list) hands the row's three texts to the calculator. No rule of the search lives here.
// It comes with the design's module, after the calculator's first result; design.js, which
// has put a link's targets into the boxes, gives it the question.
'use strict';

window.korvaneDesignList = (function () {
  const element = (id) => document.getElementById(id);
  const { plain, question, boxOf, linkedSeries } = window.korvaneDesign;

  // A series' list, chosen as the link says in any case (cs=e24); a series it has not is said
  // beside the list, which keeps the design's own choice, and stays in the address until
  // another is chosen.
  function fillSeries(name, select, series) {
    for (const each of series.names) {
      const option = document.createElement('option');
      option.value = each;
      option.textContent = each;
      select.appendChild(option);
    }
    const asked = linkedSeries.get(name);
    const named = asked === undefined ? undefined : series.names.find((each) => each.toLowerCase() === asked.toLowerCase());
    select.value = named || series.chosen;
    if (named !== undefined || asked === undefined) {
      linkedSeries.delete(name);
      return;
    }
    const said = document.createElement('span');
    said.id = select.id + '-unknown';
    said.className = 'reason unknown-series';
    said.textContent = `链接中的系列 ${asked} 不在此列（可选 ${series.names.join('、')}），按 ${series.chosen} 列出`;
    select.insertAdjacentElement('afterend', said);
    select.setAttribute('aria-describedby', said.id);
    select.setAttribute('aria-invalid', 'true');
    select.addEventListener('input', () => {
      linkedSeries.delete(name);
      said.remove();
      select.removeAttribute('aria-describedby');
      select.removeAttribute('aria-invalid');
    }, { once: true });
  }

  function start(korvane, separator, apply) {
    const defaults = korvane.designDefaults(separator);
    fillSeries('cs', element('design-capacitor-series'), defaults.capacitorSeries);
    fillSeries('rs', element('design-resistor-series'), defaults.resistorSeries);
    // The boxes a link left empty take the design's defaults; those it filled show its texts as
    // the boxes write them (dev=10 as ±10%).
    for (const [name, text] of [['deviation', defaults.deviation], ['ctTolerance', defaults.ctTolerance],
      ['resistorTolerance', defaults.resistorTolerance], ['maxFrequencyError', defaults.maxFrequencyError],
      ['trimTolerance', defaults.trimTolerance]])
      boxOf(name).value = boxOf(name).value === '' ? text : korvane.boxTextOfLink(name, boxOf(name).value, separator);

    const body = element('design-list').querySelector('tbody');
    // The list's columns as the page's build wrote its header from calc/'s table of a row's columns, in the
    // order of the cells the module gives: each cell's class, caption, name and unit.
    const columns = [...element('design-list').querySelectorAll('thead th')].map((th) => ({
      id: th.dataset.column, caption: th.textContent, name: th.dataset.name, unit: th.dataset.unit,
    }));
    let shownColumns = columns;
    const showWaveforms = korvaneWaveform.picture(element('design-waveform'), element('design-legend'));
    let rows = [];
    let fieldNames = [];
    let selected = -1;

    // Each input's text, or its choice's name, under its name.
    function targets() {
      return Object.fromEntries(question().map(({ name }) => [name, boxOf(name).value]));
    }

    // The box a fault is about says so, and is described by it; an empty box is still to be
    // typed, not at fault.
    function markBoxes(faults) {
      for (const { name, kind } of question()) {
        const box = boxOf(name);
        if (!(box instanceof HTMLInputElement)) continue;
        const reason = faults.find((f) => f.box === name && f.reading !== 'empty');
        const guide = box.getAttribute('aria-describedby') || '';
        const own = guide.split(' ').filter((part) => part && !part.endsWith('reason')).join(' ');
        if (reason) {
          box.setAttribute('aria-invalid', 'true');
          const by = kind === 'tolerance' ? 'design-tolerance-reason' : 'design-reason';
          box.setAttribute('aria-describedby', (by + ' ' + own).trim());
        } else {
          box.removeAttribute('aria-invalid');
          if (own) box.setAttribute('aria-describedby', own); else box.removeAttribute('aria-describedby');
        }
      }
    }

    // The list's rows, without the one that holds the selected card's spread on a phone.
    const listed = () => [...body.rows].filter((tr) => !tr.classList.contains('selected-detail'));
    // On a phone, where the list is a column of cards, the selected card's spread and actions
    // come right after it, in a row of their own; elsewhere under the list.
    const phone = matchMedia('(max-width: 599px)');
    const detail = element('design-detail');
    function placeDetail() {
      const holder = body.querySelector('tr.selected-detail');
      const tr = listed()[selected];
      if (phone.matches && tr) {
        const row = holder || document.createElement('tr');
        if (!holder) {
          row.className = 'selected-detail';
          row.insertCell();
        }
        row.cells[0].colSpan = shownColumns.length;
        tr.after(row);
        row.cells[0].appendChild(detail);
      } else {
        element('design-result').appendChild(detail);
        if (holder) holder.remove();
      }
    }
    phone.addEventListener('change', placeDetail);

    function select(index, focus) {
      selected = index;
      listed().forEach((tr, i) => {
        tr.setAttribute('aria-selected', String(i === index));
        tr.tabIndex = i === index ? 0 : -1;
      });
      const row = rows[index];
      const spread = element('design-spread');
      spread.textContent = '';
      for (const line of row ? row.spread.concat(row.notes) : []) {
        const item = document.createElement('li');
        item.textContent = line;
        spread.appendChild(item);
      }
      element('design-apply').disabled = !row;
      element('design-copy').disabled = !row;
      showWaveforms(row ? row.waveforms : null);
      placeDetail();
      if (row && focus) listed()[index].focus();
    }

    // A row as a screen reader says it: each cell after its column's name, the unit after the
    // number ("RT/kΩ" says "RT 4.3 kΩ").
    function spoken(row) {
      return row.cells.map((text, i) => {
        const { name, unit } = shownColumns[i];
        return unit ? `${name} ${text} ${unit}` : `${name} ${text}`;
      }).join('，');
    }

    function show(answer) {
      const faults = answer.faults;
      element('design-reason').classList.remove('loading');
      element('design-reason').textContent = faults.map((f) => f.text).join('\n');
      // Targets still to be typed are asked for, not blamed.
      element('design-reason').classList.toggle('to-type', faults.length > 0 && faults.every((f) => f.reading === 'empty'));
      element('design-result').hidden = faults.length > 0;
      element('design-question').textContent = answer.question;
      element('design-none-within').textContent = answer.notes.join('\n');
      element('design-tolerance-reason').textContent = answer.toleranceFaults.map((f) => f.text).join('\n');
      markBoxes([...faults, ...answer.toleranceFaults]);

      // The columns of this list: a column that only some targets give comes or goes.
      if (faults.length === 0) {
        const listed = new Set(answer.columns);
        for (const th of element('design-list').querySelectorAll('thead th')) th.hidden = !listed.has(th.dataset.column);
        shownColumns = columns.filter((column) => listed.has(column.id));
      }
      rows = answer.rows;
      fieldNames = answer.fieldNames;
      element('design-result').appendChild(detail);
      body.textContent = '';
      for (const row of rows) {
        const tr = body.insertRow();
        shownColumns.forEach((column, i) => {
          const cell = tr.insertCell();
          cell.className = column.id;
          cell.dataset.label = column.caption;
          cell.textContent = row.cells[i];
        });
        tr.setAttribute('aria-label', spoken(row));
      }
      // The list's size and its best row, said once each time they change.
      const said = rows.length ? `列出 ${rows.length} 组，最好的一组：${spoken(rows[0])}` : '';
      if (element('design-count').textContent !== said) element('design-count').textContent = said;
      // New targets: the best row selected, as in the window.
      select(rows.length ? 0 : -1, false);
    }

    // The address keeps the targets as typed, their numbers written with '.' so that a link
    // made in any language lists the same rows in every other, a percentage's number alone
    // (dev=10 for ±10%); the calculator's values stay beside them. Nothing of the design goes
    // into the address before a target is typed.
    function remember() {
      const query = new URLSearchParams(location.search);
      const asked = boxOf('frequency').value || boxOf('deadTime').value;
      const names = new Set(question().map(({ parameter }) => parameter));
      for (const name of [...query.keys()]) if (names.has(name.toLowerCase())) query.delete(name);
      for (const { name, parameter, kind, flag } of question()) {
        const box = boxOf(name);
        const value = linkedSeries.has(parameter) ? linkedSeries.get(parameter)
          : flag ? (box.value === flag ? '1' : '')
            : kind === 'choice' ? box.value : plain(korvane.linkText(name, box.value), separator);
        if (asked && value) query.set(parameter, value);
      }
      const search = query.toString();
      history.replaceState(null, '', search ? '?' + search : location.pathname);
    }

    // The selected row as a spreadsheet takes it: the columns' names, then its cells.
    async function copySelected() {
      const row = rows[selected];
      if (!row) return;
      // The command line's columns and fields: numbers without units, for a spreadsheet.
      const text = fieldNames.join('\t') + '\n' + row.fields.join('\t') + '\n';
      try {
        await navigator.clipboard.writeText(text);
        element('design-copied').textContent = '已复制此行';
      } catch (error) {
        element('design-copied').textContent = '无法复制';
      }
    }

    // Each mode reads its own box; the other's waits, greyed, as typed.
    const modeBoxes = () => {
      const atLeast = element('design-dead-time-mode').value === 'atLeast';
      element('design-deviation').disabled = atLeast;
      element('design-max-frequency-error').disabled = !atLeast;
      element('design-deviation-pair').hidden = atLeast;
      element('design-max-frequency-error-pair').hidden = !atLeast;
      // A trimmer trims the error away: no bound and no order, and a tolerance of its own.
      const trimmed = element('design-trim').value === 'trim';
      element('design-max-frequency-error').disabled = !atLeast || trimmed;
      element('design-rank').disabled = !atLeast || trimmed;
      element('design-trim-tolerance').disabled = !trimmed;
    };
    const update = () => { modeBoxes(); show(korvane.design(targets(), separator)); remember(); };
    const applySelected = () => { if (rows[selected]) apply(rows[selected].parts); };

    element('DesignForm').addEventListener('input', update);
    // The bench's boxes belong to the form but stand under the list, folded.
    element('design-bench').addEventListener('input', update);
    // The board measured is the one in the calculator's boxes, at a press.
    element('design-board-from-calculator').addEventListener('click', () => {
      for (const [box, from] of [['design-board-ct', 'CT'], ['design-board-rt', 'RT'], ['design-board-rd', 'RD']])
        element(box).value = element(from).value;
      update();
    });
    body.addEventListener('click', (event) => {
      const tr = event.target.closest('tr');
      if (tr && listed().includes(tr)) select(listed().indexOf(tr), true);
    });
    body.addEventListener('dblclick', (event) => { if (listed().includes(event.target.closest('tr'))) applySelected(); });
    body.addEventListener('keydown', (event) => {
      if (!listed().includes(event.target)) return; // the selected card's own buttons
      const moves = { ArrowDown: selected + 1, ArrowUp: selected - 1, Home: 0, End: rows.length - 1 };
      if (event.key in moves) {
        event.preventDefault();
        select(Math.min(Math.max(moves[event.key], 0), rows.length - 1), true);
      } else if (event.key === 'Enter') {
        event.preventDefault();
        applySelected();
      }
    });
    element('design-apply').addEventListener('click', applySelected);
    element('design-copy').addEventListener('click', copySelected);

    update();
  }

  return { start };
})();
