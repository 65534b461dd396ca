// The waveforms of a design's row, drawn into an SVG from the times and texts the module
// gives (its timeline): the voltage on CT, the clock pulse, and outputs A and B over two
// oscillator periods, with the dead times shaded and the period marked. Only drawing lives
// here: every time and every word comes from the module.
'use strict';

window.korvaneWaveform = (function () {
  const ns = 'http://www.w3.org/2000/svg';
  const height = 216;
  // The picture's rows: where each trace is low and high, in pixels from the top.
  const rows = {
    ct: { low: 92, high: 40 },
    clock: { low: 124, high: 108 },
    outputA: { low: 152, high: 136 },
    outputB: { low: 180, high: 164 },
  };
  const axisAt = 192;

  function add(parent, name, attributes, text) {
    const node = document.createElementNS(ns, name);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
    if (text !== undefined) node.textContent = text;
    parent.appendChild(node);
    return node;
  }

  // A trace that is high during the spans [from, to] and low elsewhere, from 0 to end.
  function pulses(x, row, spans, end) {
    const points = [[x(0), row.low]];
    for (const [from, to] of spans) {
      points.push([x(from), row.low], [x(from), row.high], [x(to), row.high], [x(to), row.low]);
    }
    points.push([x(end), row.low]);
    return points.map((p) => p.join(',')).join(' ');
  }

  function draw(svg, waveforms) {
    while (svg.firstChild) svg.removeChild(svg.firstChild);
    if (!waveforms) {
      svg.removeAttribute('aria-label');
      return;
    }
    const { timeline, texts } = waveforms;
    // In the picture's own pixels, so that lines and words stay sharp and readable at any width.
    const width = Math.max(240, Math.round(svg.getBoundingClientRect().width) || 600);
    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
    svg.setAttribute('aria-label', texts.description);
    add(svg, 'title', {}, texts.description);

    const left = 76;
    const right = width - 14;
    const x = (t) => left + (t / timeline.end) * (right - left);
    const { charge, period, end } = timeline;
    const dead = [[charge, period], [period + charge, end]];

    for (const [from, to] of dead)
      add(svg, 'rect', { class: 'dead', x: x(from), y: 24, width: Math.max(x(to) - x(from), 1), height: axisAt - 24 });

    add(svg, 'polyline', {
      class: 'trace ct',
      points: [[0, rows.ct.low], [charge, rows.ct.high], [period, rows.ct.low],
        [period + charge, rows.ct.high], [end, rows.ct.low]].map(([t, y]) => `${x(t)},${y}`).join(' '),
    });
    add(svg, 'polyline', { class: 'trace clock', points: pulses(x, rows.clock, dead, end) });
    add(svg, 'polyline', { class: 'trace output', points: pulses(x, rows.outputA, [[0, charge]], end) });
    add(svg, 'polyline', { class: 'trace output', points: pulses(x, rows.outputB, [[period, period + charge]], end) });

    for (const [key, name] of [['ct', texts.ctVoltage], ['clock', texts.clock], ['outputA', texts.outputA], ['outputB', texts.outputB]])
      add(svg, 'text', { class: 'name', x: 4, y: rows[key].low - 2 }, name);

    // The time axis with its ticks, and its name and unit under the traces' names.
    add(svg, 'line', { class: 'axis', x1: left, y1: axisAt, x2: right, y2: axisAt });
    // Where the ticks stand close, as on a phone, every other one is named.
    const spacing = timeline.ticks.length > 1 ? x(timeline.ticks[1]) - x(timeline.ticks[0]) : Infinity;
    const named = spacing < 28 ? 2 : 1;
    timeline.ticks.forEach((tick, i) => {
      add(svg, 'line', { class: 'tick', x1: x(tick), y1: axisAt, x2: x(tick), y2: axisAt + 4 });
      if (i % named === 0)
        add(svg, 'text', { x: x(tick), y: axisAt + 16, 'text-anchor': 'middle' }, texts.ticks[i]);
    });
    add(svg, 'text', { class: 'name', x: 4, y: axisAt + 16 }, texts.axis);

    // The period over the first one, the dead time beside the first discharge's end.
    add(svg, 'path', { class: 'mark', d: `M${x(0)},14 v8 M${x(0)},18 H${x(period)} M${x(period)},14 v8` });
    add(svg, 'text', { class: 'mark-text', x: x(period / 2), y: 13, 'text-anchor': 'middle' }, texts.period);
    add(svg, 'text', { class: 'mark-text', x: x(period) + 4, y: rows.ct.high - 4 }, texts.deadTime);
  }

  // A picture with its legend line: the function that shows waveforms in it (none: an empty
  // picture). It keeps what it shows, to draw it again in its own pixels when its width changes.
  function picture(svg, legend) {
    let shown = null;
    new ResizeObserver(() => { if (shown) draw(svg, shown); }).observe(svg);
    return (waveforms) => {
      shown = waveforms;
      draw(svg, waveforms);
      legend.textContent = waveforms ? waveforms.texts.legend : '';
    };
  }

  return { picture };
})();
