// The page's events over the compiled calculation: 计算 (or Enter in a box) reads the three
// boxes, the module computes, and the results, hints, derived values and announcement are
// written. No rule of the calculation lives here; typing recomputes nothing, as in the window.
// The design section (design.js) starts with it. This script runs before the page's body is
// read, so that no press is lost while the module loads: a press then is answered once it has.
'use strict';

(function () {
  const boxes = ['CT', 'RT', 'RD', 'F', 'T'];
  const element = (id) => document.getElementById(id);

  // Until the calculation has loaded, 计算 and Enter are kept, and said so; what is typed
  // stays, and is computed once it has loaded. The page's policy forbids a form's own
  // submission, so every one is the page's to answer.
  let compute = null;
  let asked = false;
  document.addEventListener('submit', (event) => {
    event.preventDefault();
    if (event.target.id !== 'Form1') return;
    if (compute) {
      compute();
    } else {
      asked = true;
      element('loading').textContent = '正在载入计算……载入后即计算';
      for (const id of ['F', 'T']) element(id).placeholder = '载入后即计算';
    }
  }, true);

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

  // A link's values by parameter name in any case (?CT=103); of a name given twice, the last.
  function linkValues() {
    const values = {};
    for (const [name, value] of new URLSearchParams(location.search)) values[name.toLowerCase()] = value;
    return values;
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
  // beside it, until the next keystroke or click elsewhere. All of them are also kept for the
  // printout, which has no balloons.
  function showWarnings(warnings, first) {
    const printed = element('derived-warnings');
    printed.textContent = '';
    for (const name of ['CT', 'RT', 'RD']) {
      const balloon = element(name + '-warning');
      balloon.textContent = name === first ? warnings[name] : '';
      balloon.hidden = name !== first;
      for (const line of warnings[name].split('\n').filter(Boolean)) {
        const item = document.createElement('li');
        item.textContent = line;
        printed.appendChild(item);
      }
    }
    return first ? warnings[first] : '';
  }

  function hideWarnings() {
    for (const name of ['CT', 'RT', 'RD']) element(name + '-warning').hidden = true;
  }

  // A hint, as WCAG 1.4.13 asks: it stays while the pointer moves from its box onto it (it lets
  // the pointer through, so the page tracks where the pointer is), and Escape hides it without
  // moving the focus, until the pointer or the focus leaves the box or the box is focused anew.
  // While the pointer is on one hint, the boxes under it open none of their own.
  function keepHints() {
    // Each hint the pointer showed, with its box, while the pointer is on one or the other.
    const held = new Map();
    // Where the pointer keeps a hint: its box, and the hint itself while it shows.
    const within = (event, box, hint) => [box, hint].some((e) => {
      const r = e.getBoundingClientRect();
      return r.width > 0 && event.clientX >= r.left && event.clientX <= r.right &&
        event.clientY >= r.top && event.clientY <= r.bottom;
    });
    const holding = () => document.documentElement.classList.toggle('hint-held',
      [...held.keys()].some((hint) => hint.classList.contains('held')));
    for (const name of boxes) {
      const box = element(name);
      const hint = element(name + '-hint');
      box.addEventListener('pointerenter', (event) => {
        // A box under another's hint, which the pointer is on, opens none.
        if ([...held].some(([other, otherBox]) => other !== hint && other.classList.contains('held') &&
          within(event, otherBox, other))) return;
        held.set(hint, box);
      });
      box.addEventListener('pointerleave', () => hint.classList.remove('dismissed'));
      box.addEventListener('focus', () => hint.classList.remove('dismissed'));
      box.addEventListener('focusout', () => hint.classList.remove('dismissed'));
    }
    document.addEventListener('pointermove', (event) => {
      for (const [hint, box] of held) {
        const inside = within(event, box, hint);
        // Only a hint that shows is held: one hidden by Escape is not.
        hint.classList.toggle('held', inside && !hint.classList.contains('dismissed'));
        if (!inside) held.delete(hint);
      }
      holding();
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
      holding();
    });
  }

  // What the hints of F and T say, in sight: each value in its place, a dash where the
  // circuit has none; and the waveforms of the circuit.
  function showDerived(result) {
    const derived = result.derived;
    for (const [id, name] of [['derived-output', 'outputFrequency'], ['derived-period', 'period'],
      ['derived-duty', 'maxDuty'], ['derived-datasheet', 'datasheetFrequency']])
      element(id).textContent = derived[name] || '—';
    element('copy-results').disabled = false;
    element('results-copied').textContent = '';
    showWaveforms(result.waveforms);
  }

  // The results as a person pastes them into a message or a spreadsheet: a name and its value
  // on each line, tab between.
  async function copyResults() {
    const lines = [['CT', element('CT').value], ['RT kΩ', element('RT').value], ['RD Ω', element('RD').value],
      ['F', element('F').value], ['T', element('T').value]];
    for (const item of document.querySelectorAll('#derived dl > div'))
      lines.push([item.querySelector('dt').textContent, item.querySelector('dd').textContent]);
    try {
      await navigator.clipboard.writeText(lines.map((line) => line.join('\t')).join('\n') + '\n');
      element('results-copied').textContent = '已复制';
    } catch (error) {
      element('results-copied').textContent = '无法复制';
    }
  }

  function show(result) {
    element('F').value = result.frequency;
    element('T').value = result.deadTime;
    showHints(result.hints);
    const warning = showWarnings(result.warnings, result.firstWarned);
    showDerived(result);
    element('announce').textContent =
      '震荡频率 F：' + result.frequency + '；死区时间 T：' + result.deadTime + (warning ? '\n' + warning : '');
    if (performance.getEntriesByName('korvane-first-result').length === 0)
      performance.mark('korvane-first-result');
  }

  // The link that gives these values again, in any browser's language.
  function remember(ct, rt, rd, separator) {
    const query = new URLSearchParams(location.search);
    for (const name of [...query.keys()]) if (/^(ct|rt|rd)$/i.test(name)) query.delete(name);
    for (const [name, value] of [['ct', ct], ['rt', rt], ['rd', rd]]) query.set(name, korvaneDesign.plain(value, separator));
    history.replaceState(null, '', '?' + query.toString());
  }

  // As soon as the boxes are there, before the module: a link's values in them, the focus in
  // CT, the hints kept.
  function prepare() {
    const link = linkValues();
    for (const name of ['ct', 'rt', 'rd']) if (name in link) element(name.toUpperCase()).value = link[name];
    korvaneDesign.fill(link);
    keepHints();
    // The focus in CT, as in the window, without its hint: that opens once the visitor acts.
    const root = document.documentElement;
    root.classList.add('focus-given');
    const acted = () => root.classList.remove('focus-given');
    for (const kind of ['keydown', 'pointerdown']) document.addEventListener(kind, acted, { once: true, capture: true });
    element('CT').focus();
    element('copy-results').addEventListener('click', copyResults);
    showWaveforms = korvaneWaveform.picture(element('calculator-waveform'), element('calculator-legend'));
  }
  let showWaveforms = null;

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
    element('loading').textContent = '';
    for (const id of ['F', 'T']) element(id).removeAttribute('placeholder');

    // No box holds more than any value needs, as in the desktop's window; a link's longer
    // value is cut as the module cuts a box's text. A list of parts is cut after its last
    // whole value, pasted or linked, and the note beside it says which values were left out.
    for (const box of document.querySelectorAll('input.box, input.entry:not(.part)')) {
      box.maxLength = korvane.maxTextLength();
      box.value = korvane.boxText(box.value);
    }
    for (const box of document.querySelectorAll('input.part')) {
      const cutWhole = () => {
        if (box.value.length <= korvane.maxTextLength()) return;
        const list = korvane.listText(box.value, box.dataset.box);
        box.value = list.text;
        element(box.id + '-cut').textContent = list.note;
      };
      cutWhole();
      box.addEventListener('input', cutWhole);
    }

    const link = linkValues();
    if ('ct' in link || 'rt' in link || 'rd' in link || asked) compute();
    performance.mark('korvane-calculator-ready');

    // The design's module once the calculator has answered: a row fills the three boxes and
    // computes, as 计算 would.
    loadDesign().then((design) => {
      korvaneDesignList.start(design, separator, (row) => {
        element('CT').value = row.ct;
        element('RT').value = row.rt;
        element('RD').value = row.rd;
        compute();
        form.scrollIntoView({ block: 'nearest' });
      });
      performance.mark('korvane-ready');
      document.documentElement.dataset.ready = 'true';
    }, failed);
  }

  // The design's module and the list's script, whose files the page names.
  function loadDesign() {
    const [moduleScript, code, listScript] = document.querySelector('meta[name="korvane-design-module"]').content.split(' ');
    const load = (src) => new Promise((resolve, reject) => {
      const tag = document.createElement('script');
      tag.src = src;
      tag.onload = resolve;
      tag.onerror = reject;
      document.head.appendChild(tag);
    });
    return Promise.all([load(moduleScript), load(listScript)])
      .then(() => createKorvaneDesign({ locateFile: () => code }));
  }

  function failed(error) {
    element('loading').textContent = '';
    element('failure').hidden = false;
    console.error(error);
  }

  // A returning visitor's browser looks for a new worker when it likes: Firefox soon, Chromium
  // a second after a load ends, which a reload every second or two puts off again and again.
  // So the page asks its worker at once whether the server serves a version other than its own;
  // where it does, the worker takes the page from the server from then on (the next reload
  // shows the new version, its unchanged files still from the worker's copies), and the page
  // says that the new version is ready, to be taken with one tap. The same once a new worker is
  // in place. A first visit registers the worker once the page has loaded, so that its
  // downloads do not hold up the first result on a slow network.
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    const container = navigator.serviceWorker;
    const own = document.querySelector('meta[name="korvane-version"]').content;
    const learn = () => {
      if (!container.controller) return;
      const channel = new MessageChannel();
      channel.port1.onmessage = (event) => {
        if (!event.data) return;
        element('new-version').hidden = false;
        container.ready.then((registration) => registration.update()).catch(() => {});
      };
      container.controller.postMessage({ pageVersion: own }, [channel.port2]);
    };
    const register = () =>
      container.register('sw.js', { updateViaCache: 'none' }).catch((error) => console.warn(error));
    if (container.controller) {
      container.addEventListener('controllerchange', learn);
      learn();
    } else if (document.readyState === 'complete') register();
    else window.addEventListener('load', register, { once: true });
  }

  function whenBodyRead(then) {
    if (document.readyState !== 'loading') then();
    else document.addEventListener('readystatechange', then, { once: true });
  }

  whenBodyRead(() => {
    prepare();
    // The link of the values and targets shown, for an installed page that has no address
    // bar: the system's sharing where there is one, else the clipboard.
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
    element('take-new-version').addEventListener('click', () => location.reload());
    keepOffline();
  });
  // The module's script comes after the body.
  document.addEventListener('DOMContentLoaded', () => {
    const code = element('calculator-module').href;
    createKorvane({ locateFile: () => code }).then(start, failed);
  });
})();
