// The page's events over the compiled calculation: 计算 (or Enter in a box) reads the three
// boxes, the module computes, and the results, hints and announcement are written. No rule of
// the calculation lives here; typing recomputes nothing, as in the window. The design section
// (design.js) starts with it.
'use strict';

(function () {
  const boxes = ['CT', 'RT', 'RD', 'F', 'T'];
  const element = (id) => document.getElementById(id);

  // The decimal separator of the browser's language, as the desktop takes its locale's (the
  // calculation reads '.' whatever it is), and its digit-group separator, '' where it has none.
  function separators() {
    const language = (navigator.languages && navigator.languages[0]) || navigator.language;
    try {
      const parts = new Intl.NumberFormat(language).formatToParts(1234567.5);
      const decimal = parts.find((part) => part.type === 'decimal');
      const group = parts.find((part) => part.type === 'group');
      return { decimal: decimal && decimal.value === ',' ? ',' : '.', group: group ? group.value : '' };
    } catch (error) {
      return { decimal: '.', group: '' };
    }
  }

  // The circuit's hint of each box, with what the box takes still read after it, as the
  // window's accessible descriptions say it.
  function showHints(hints) {
    for (const name of boxes) {
      const hint = element(name + '-hint');
      hint.querySelector('.circuit').textContent = hints[name] + '\n';
      hint.querySelector('.guide').classList.add('sr-only');
    }
  }

  // As the window's balloon does: the warnings of the first box that was likely misread,
  // beside it, until the next keystroke or click elsewhere.
  function showWarnings(warnings, first) {
    for (const name of ['CT', 'RT', 'RD']) {
      const balloon = element(name + '-warning');
      balloon.textContent = name === first ? warnings[name] : '';
      balloon.hidden = name !== first;
    }
    return first ? warnings[first] : '';
  }

  function hideWarnings() {
    for (const name of ['CT', 'RT', 'RD']) element(name + '-warning').hidden = true;
  }

  // A hint, as WCAG 1.4.13 asks: it stays while the pointer moves from its box onto it (it lets
  // the pointer through, so the page tracks where the pointer is), and Escape hides it without
  // moving the focus, until the pointer or the focus leaves the box.
  function keepHints() {
    // Each hint the pointer showed, with the area of its box and itself, while the pointer is
    // in that area.
    const held = new Map();
    for (const name of boxes) {
      const box = element(name);
      const hint = element(name + '-hint');
      box.addEventListener('pointerenter', () => {
        const b = box.getBoundingClientRect();
        const h = hint.getBoundingClientRect();
        held.set(hint, { left: Math.min(b.left, h.left), right: Math.max(b.right, h.right),
          top: Math.min(b.top, h.top), bottom: Math.max(b.bottom, h.bottom) });
      });
      box.addEventListener('pointerleave', () => hint.classList.remove('dismissed'));
      box.addEventListener('focusout', () => hint.classList.remove('dismissed'));
    }
    document.addEventListener('pointermove', (event) => {
      for (const [hint, area] of held) {
        const inside = event.clientX >= area.left && event.clientX <= area.right &&
          event.clientY >= area.top && event.clientY <= area.bottom;
        hint.classList.toggle('held', inside);
        if (!inside) held.delete(hint);
      }
    });
    document.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape') return;
      for (const name of boxes) {
        const hint = element(name + '-hint');
        if (element(name) === document.activeElement || hint.classList.contains('held') ||
            element(name).matches(':hover')) {
          hint.classList.add('dismissed');
          hint.classList.remove('held');
          held.delete(hint);
        }
      }
    });
  }

  function show(result) {
    element('F').value = result.frequency;
    element('T').value = result.deadTime;
    showHints(result.hints);
    const warning = showWarnings(result.warnings, result.firstWarned);
    element('announce').textContent =
      '震荡频率 F：' + result.frequency + '；死区时间 T：' + result.deadTime + (warning ? '\n' + warning : '');
    if (performance.getEntriesByName('korvane-first-result').length === 0)
      performance.mark('korvane-first-result');
  }

  // The link that gives these values again, in any browser's language: its numbers are written
  // with '.', which the calculation reads whatever the separator.
  function remember(ct, rt, rd, separator) {
    const query = new URLSearchParams(location.search);
    for (const name of [...query.keys()]) if (/^(ct|rt|rd)$/i.test(name)) query.delete(name);
    const plain = (text) => (separator === '.' ? text : text.split(separator).join('.'));
    for (const [name, value] of [['ct', ct], ['rt', rt], ['rd', rd]]) query.set(name, plain(value));
    history.replaceState(null, '', '?' + query.toString());
  }

  // A link's values by parameter name in any case (?CT=103); of a name given twice, the last.
  function linkValues() {
    const values = {};
    for (const [name, value] of new URLSearchParams(location.search)) values[name.toLowerCase()] = value;
    return values;
  }

  // Until the calculation has loaded, 计算 and Enter are remembered, and said so; what is typed
  // stays, and is computed once it has loaded.
  let compute = null;
  let asked = false;
  element('Form1').addEventListener('submit', (event) => {
    event.preventDefault();
    if (compute) {
      compute();
    } else {
      asked = true;
      element('loading').textContent = '正在载入计算……载入后即计算';
    }
  });

  function start(korvane) {
    const form = element('Form1');
    const { decimal: separator, group } = separators();
    compute = () => {
      const ct = element('CT').value;
      const rt = element('RT').value;
      const rd = element('RD').value;
      show(korvane.calculate(ct, rt, rd, separator, group));
      remember(ct, rt, rd, separator);
    };
    form.addEventListener('input', hideWarnings);
    document.addEventListener('pointerdown', (event) => {
      if (!event.target.closest('.warning, #Command1')) hideWarnings();
    });
    document.addEventListener('keydown', (event) => { if (event.key === 'Escape') hideWarnings(); });
    // The focus leaving for any control but 计算, which shows the warning, ends it too.
    document.addEventListener('focusin', (event) => { if (event.target.id !== 'Command1') hideWarnings(); });
    element('loading').hidden = true;
    element('loading').textContent = '';

    // A row of the design fills the three boxes and computes, as 计算 would.
    korvaneDesign.start(korvane, separator, (row) => {
      element('CT').value = row.ct;
      element('RT').value = row.rt;
      element('RD').value = row.rd;
      compute();
      form.scrollIntoView({ block: 'nearest' });
    });

    // No box holds more than any value needs, as in the desktop's window.
    for (const box of document.querySelectorAll('input.box, input.entry'))
      box.maxLength = korvane.maxTextLength();

    // A parameter given twice counts with its last value, as an option would on a command line.
    const link = linkValues();
    const last = (name) => (link[name] || '').slice(0, korvane.maxTextLength());
    if ('ct' in link || 'rt' in link || 'rd' in link) {
      element('CT').value = last('ct');
      element('RT').value = last('rt');
      element('RD').value = last('rd');
      compute();
    } else if (asked) {
      compute();
    }
    performance.mark('korvane-ready');
    document.documentElement.dataset.ready = 'true';
  }

  // The link of the values and targets shown, for an installed page that has no address bar:
  // the system's sharing where there is one, else the clipboard.
  element('share').addEventListener('click', async () => {
    const said = element('share-said');
    try {
      if (navigator.share) {
        await navigator.share({ title: 'Korvane', url: location.href });
        said.textContent = '';
      } else {
        await navigator.clipboard.writeText(location.href);
        said.textContent = '已复制链接';
      }
    } catch (error) {
      said.textContent = error && error.name === 'AbortError' ? '' : '无法分享';
    }
  });

  keepHints();
  element('CT').focus();
  createKorvane().then(start, (error) => {
    element('loading').hidden = true;
    element('failure').hidden = false;
    console.error(error);
  });

  // The worker that keeps the files for offline use starts once the page has loaded, so that its
  // downloads do not hold up the first result on a slow network.
  if ('serviceWorker' in navigator) {
    const register = () =>
      navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch((error) => console.warn(error));
    if (document.readyState === 'complete') register(); else window.addEventListener('load', register, { once: true });
  }
})();
