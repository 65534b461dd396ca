// The table of cases that the desktop's calculation and the web module must answer alike:
// the worked examples below, every text literal of the calculation's tests in each box,
// engineering notations, faults, both separators, and seeded random texts. The same table
// every run: the random texts come from a fixed seed.
'use strict';
const fs = require('fs');
const path = require('path');

// Triples worth seeing whole: the examples the README and the tests are built on.
const triples = [
  ['103', '10', '100'], ['103', '10', '1000'], ['102', '10', '100'], ['104', '10', '100'],
  ['104', '1', '0'], ['4700', '10', '100'], ['5', '10', '100'], ['103', '0.001', '0'],
  ['103', '-10', '100'], ['', 'abc', '1'], ['0', '10', '100'], ['000', '10', '100'],
  ['0.0', '10', '100'], ['103', '0', '100'], ['abc', '10', '100'], ['   ', '10', '100'],
  ['-.5', '10', '100'], ['0.5', '10', '100'], ['103', '10', '-7730'], ['103', '1e306', '1e306'],
  ['4n7', '4k7', '100Ω'], ['2.2nF', '10k', '47R'], ['10uF', '1M', '0'], ['4μ7', '2k2', '1k'],
  ['473J', '68', '220'], ['103 K', ' 10 ', '100\u3000'], ['１０３', '１０', '１００'],
  ['103', '1,5', '2,5'], ['1,5n', '4,7', '10'], ['103', '10.', '.5'], ['\ud800', '10', '100'],
  ['103', '10', '1e400'], ['99', '150', '500'], ['10', '2', '0'], ['47', '10', '100'],
  // Likely misreadings: a value for a code, a code with a sign or a point, a thousandfold
  // resistor, grouped digits, a discharge resistor below 1 Ω.
  ['4700', '10', '100'], ['4.7', '10', '100'], ['-103', '10', '100'], ['1e3', '10', '100'],
  ['0.01', '10', '100'], ['1000', '10', '100'], ['103', '10000', '100'], ['103', '0.01', '100'],
  ['103', '4700', '100'], ['103', '10', '100000'], ['103', '10', '0.5'], ['103', '10', '0.1'],
  ['103', '1.000', '100'], ['103', '10', '1.000'], ['103', '1,000', '1,500'], ['5', '10', '100'],
  ['4700J', '10000', '0.5'], ['+472', '10', '100'], ['10n', '10', '100'], ['103', '10k', '100R'],
];

// The text literals (u"…") of the calculation's tests, with their escapes read.
function testLiterals(testsDir) {
  const literals = new Set();
  for (const name of fs.readdirSync(testsDir).filter((n) => n.endsWith('_test.cpp')).sort()) {
    const source = fs.readFileSync(path.join(testsDir, name), 'utf8');
    for (const match of source.matchAll(/\bu"((?:[^"\\\n]|\\.)*)"/g)) literals.add(unescape(match[1]));
  }
  return [...literals].sort();
}

function unescape(text) {
  return text.replace(/\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|x[0-9a-fA-F]+|.)/g, (all, escape) => {
    const simple = { t: '\t', n: '\n', r: '\r', '0': '\0' };
    if (escape[0] === 'u' || escape[0] === 'U' || escape[0] === 'x')
      return String.fromCodePoint(parseInt(escape.slice(1), 16));
    return escape in simple ? simple[escape] : escape;
  });
}

// A small seeded generator (mulberry32), the same in every run.
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// count cases of three random texts.
function randomTexts(count, seed) {
  const random = generator(seed);
  const pick = (items) => items[Math.floor(random() * items.length)];
  const digits = (n) => Array.from({ length: n }, () => pick('0123456789')).join('');
  const forms = [
    // Capacitor codes, with or without a tolerance letter or blanks.
    () => digits(1 + Math.floor(random() * 4)) + pick(['', '', 'J', 'k', ' M', '\u3000']),
    // Decimal numbers with a separator, a sign or an exponent.
    () => pick(['', '-', '+']) + digits(1 + Math.floor(random() * 6)) + pick(['', '.', ',']) +
      digits(Math.floor(random() * 5)) + pick(['', '', 'e' + Math.floor(random() * 40 - 20), 'E+3']),
    // Engineering values, both forms.
    () => digits(1 + Math.floor(random() * 3)) + pick(['p', 'n', 'u', 'μ', 'µ', 'k', 'K', 'M', 'R', 'r']) +
      digits(Math.floor(random() * 3)) + pick(['', 'F', 'f', 'Ω', 'Ω']),
    // Full-width forms of a Chinese input method.
    () => [...digits(1 + Math.floor(random() * 4))].map((d) => String.fromCharCode(0xff10 + +d)).join('') +
      pick(['', '．５', '。２']),
    // Anything at all from the characters the boxes meet.
    () => Array.from({ length: Math.floor(random() * 9) }, () =>
      pick([...'0123456789.,-+eEkKnpuμFΩRMJx \t', '\u3000', '\ufe0f', '\ud800', '\udc00', '１', '．'])).join(''),
    // Long numbers, past the 15 digits a double keeps.
    () => digits(10 + Math.floor(random() * 30)) + pick(['', '.' + digits(20)]),
  ];
  // Most cases hold a plausible text in each box, so that most of them compute; the rest
  // take any form in any box.
  const cases = [];
  for (let i = 0; i < count; ++i) {
    if (random() < 0.7)
      cases.push([pick([forms[0], forms[0], forms[2], forms[3]])(), pick([forms[1], forms[2]])(),
                  pick([forms[1], forms[2]])()]);
    else
      cases.push([pick(forms)(), pick(forms)(), pick(forms)()]);
  }
  return cases;
}

// The digit-group separator of a language that writes decimals with separator.
const groupOf = (separator) => (separator === ',' ? '.' : ',');

// Every case as [ct, rt, rd, separator, group separator].
function allCases(testsDir) {
  const cases = [];
  for (const separator of ['.', ',']) {
    const group = groupOf(separator);
    for (const [ct, rt, rd] of triples) cases.push([ct, rt, rd, separator, group]);
    for (const text of testLiterals(testsDir)) {
      cases.push([text, '10', '100', separator, group]);
      cases.push(['103', text, '100', separator, group]);
      cases.push(['103', '10', text, separator, group]);
    }
  }
  // Languages that group digits with a blank, or not at all.
  for (const group of ['', ' ', '\u00a0', '\u202f', "'"])
    for (const [ct, rt, rd] of triples) cases.push([ct, rt, rd, ',', group]);
  randomTexts(1500, 18).forEach(([ct, rt, rd], i) => cases.push([ct, rt, rd, i % 2 ? ',' : '.', groupOf(i % 2 ? ',' : '.')]));
  return cases;
}

// The design section's targets: each box of a plain target through texts of every kind, one
// at a time, for both frequencies and both separators; a grid of targets across the range
// and the series; and seeded random targets. Every case as the page hands its boxes to the
// module: each input's text under its name, a choice's by the choice's name.
const designBase = {
  frequency: '100k', frequencyOf: 'oscillator', deadTime: '500n', deviation: '10', capacitorSeries: 'E12',
  resistorSeries: 'E24', ctTolerance: '5', resistorTolerance: '1', fixedCt: '',
  deadTimeMode: 'target', maxFrequencyError: '10', formula: 'program', fixedRt: '', fixedRd: '',
};
const frequencyOfs = ['oscillator', 'eachOutput'];
const designTexts = {
  frequency: ['100k', '100kHz', '0.1M', '100 kHz', '100000', '14.64 KHZ', '4k7', '１００ｋ', '100', '99.9',
    '400k', '400001', '150', '40k', '200k', '1M', '', '   ', 'abc', '500n', '1e400', '-100k', '100,5k',
    '0x10', '100kk', '\ud800'],
  deadTime: ['500n', '0.5u', '0.5μs', '0.5 µs', '500 ns', '0', '50p', '20u', '1.3ms', '-1n', '1m', '',
    '100k', 'abc', '5e-7', '0,5u', '１ｕ'],
  deviation: ['10', '±10%', '± 10 %', '0', '0.5', '1', '50', '1000', '', '-5', 'abc', '0,5', '1e999'],
  ctTolerance: ['5', '±5%', '0', '0.25', '20', '99.9', '100', '150', '-1', 'abc', '', '0,5'],
  resistorTolerance: ['1', '±1%', '0', '0.1', '5', '100', '-0.5', 'x', '', '2,5'],
  fixedCt: ['', '  ', '472', '473J', '103K', '4n7', '4,7n', '4.7nF', '100n', '0.2u', '204', '205',
    '105', '101', '102', 'abc', '4700', '-.5', '5', '47', '\u3000472\u3000', '\ud800', '０．１ｕ',
    '472 332;222', '472；4n7', '472 ,'],
  fixedRt: ['', '4.3', '4k7; 10 3.3', '200', 'abc', '1.5'],
  fixedRd: ['', '0', '100 150;110', '1k', '-1', '0.5'],
};
// The sign-off mode: a floor for the dead time, the bound, with either formula.
const signOffTexts = {
  deadTime: ['400n', '0', '1u', '200u', ''],
  maxFrequencyError: ['10', '±7%', '1', '0', '-1', 'x', ''],
  ctTolerance: ['5', '10', 'abc'],
};

function designCases() {
  const cases = [];
  for (const separator of ['.', ',']) {
    for (const frequencyOf of frequencyOfs) {
      for (const [box, texts] of Object.entries(designTexts))
        for (const text of texts) cases.push([{ ...designBase, frequencyOf, [box]: unescape(text) }, separator]);
      for (const formula of ['program', 'datasheet'])
        for (const [box, texts] of Object.entries(signOffTexts))
          for (const text of texts) cases.push([{ ...designBase, frequencyOf, deadTimeMode: 'atLeast', formula, [box]: text }, separator]);
      for (const capacitorSeries of ['E6', 'E12', 'E24', 'E7', ''])
        for (const resistorSeries of ['E12', 'E24', 'E48', 'E96', 'e192 ', 'E384'])
          cases.push([{ ...designBase, frequencyOf, capacitorSeries, resistorSeries }, separator]);
    }
  }
  // Across the range: low, high, tight and loose deviations, no dead time, each series.
  const grid = { frequency: ['100', '1k', '10k', '65k', '150k', '399k'], deadTime: ['0', '200n', '2u', '40u'],
    deviation: ['1', '30'], series: [['E6', 'E12'], ['E24', 'E96']] };
  for (const frequency of grid.frequency)
    for (const deadTime of grid.deadTime)
      for (const deviation of grid.deviation)
        for (const [capacitorSeries, resistorSeries] of grid.series)
          for (const frequencyOf of frequencyOfs)
            cases.push([{ ...designBase, frequency, deadTime, deviation, capacitorSeries, resistorSeries, frequencyOf }, '.']);
  // Random targets: mostly plausible, with a random CT now and then.
  const random = generator(1518);
  const pick = (items) => items[Math.floor(random() * items.length)];
  const number = (low, high) => String(+(low * Math.pow(high / low, random())).toPrecision(1 + Math.floor(random() * 4)));
  for (let i = 0; i < 300; ++i) {
    const separator = i % 2 ? ',' : '.';
    const comma = (text) => (separator === ',' && random() < 0.5 ? text.replace('.', ',') : text);
    cases.push([{
      frequency: comma(number(50, 500000)) + pick(['', 'Hz', ' Hz']),
      frequencyOf: random() < 0.3 ? 'eachOutput' : 'oscillator',
      deadTime: comma(number(0.01, 50)) + pick(['u', 'μs', 'µs', 'us']),
      deviation: comma(number(0.1, 60)),
      capacitorSeries: pick(['E6', 'E12', 'E24']),
      resistorSeries: pick(['E12', 'E24', 'E96']),
      ctTolerance: comma(number(0.1, 30)),
      resistorTolerance: comma(number(0.05, 10)),
      fixedCt: random() < 0.2 ? pick(['1', '2', '3', '4', '6', '8']) + pick(['0', '2', '5', '7']) + pick(['2', '3', '4']) + pick(['', 'J', 'K']) : '',
    }, separator]);
  }
  return cases;
}

module.exports = { allCases, designCases };
