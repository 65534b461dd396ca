// The page's events over the compiled calculation: 计算 (or Enter in a box) reads the three
// boxes, the module computes, and the results, hints and announcement are written. No rule of
// the calculation lives here; typing recomputes nothing, as in the window.
'use strict';

(function () {
  const boxes = ['CT', 'RT', 'RD', 'F', 'T'];
  const element = (id) => document.getElementById(id);

  // The decimal separator of the browser's language, as the desktop takes its locale's;
  // the calculation reads '.' whatever it is.
  function decimalSeparator() {
    const language = (navigator.languages && navigator.languages[0]) || navigator.language;
    try {
      const parts = new Intl.NumberFormat(language).formatToParts(1.5);
      const decimal = parts.find((part) => part.type === 'decimal');
      return decimal && decimal.value === ',' ? ',' : '.';
    } catch (error) {
      return '.';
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

  function show(result) {
    element('F').value = result.frequency;
    element('T').value = result.deadTime;
    showHints(result.hints);
    element('announce').textContent =
      '震荡频率 F：' + result.frequency + '；死区时间 T：' + result.deadTime;
    if (performance.getEntriesByName('korvane-first-result').length === 0)
      performance.mark('korvane-first-result');
  }

  // The link that gives these values again.
  function remember(ct, rt, rd) {
    const query = new URLSearchParams({ ct: ct, rt: rt, rd: rd });
    history.replaceState(null, '', '?' + query.toString());
  }

  function start(korvane) {
    const form = element('Form1');
    const button = element('Command1');
    const separator = decimalSeparator();
    const compute = () => {
      const ct = element('CT').value;
      const rt = element('RT').value;
      const rd = element('RD').value;
      show(korvane.calculate(ct, rt, rd, separator));
      remember(ct, rt, rd);
    };
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      compute();
    });
    button.disabled = false;

    const query = new URLSearchParams(location.search);
    if (query.has('ct') || query.has('rt') || query.has('rd')) {
      element('CT').value = query.get('ct') || '';
      element('RT').value = query.get('rt') || '';
      element('RD').value = query.get('rd') || '';
      compute();
    }
    performance.mark('korvane-ready');
    document.documentElement.dataset.ready = 'true';
  }

  element('CT').focus();
  createKorvane().then(start, (error) => {
    element('failure').hidden = false;
    console.error(error);
  });

  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn(error));
  }
})();
