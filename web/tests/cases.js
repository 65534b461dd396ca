// The table of cases that the desktop's calculation and the web module must answer alike:
// the spec-like triples below, every text literal of the calculation's tests in each box,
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

// Every case as [ct, rt, rd, separator].
function allCases(testsDir) {
  const cases = [];
  for (const separator of ['.', ',']) {
    for (const [ct, rt, rd] of triples) cases.push([ct, rt, rd, separator]);
    for (const text of testLiterals(testsDir)) {
      cases.push([text, '10', '100', separator]);
      cases.push(['103', text, '100', separator]);
      cases.push(['103', '10', text, separator]);
    }
  }
  randomTexts(1500, 18).forEach(([ct, rt, rd], i) => cases.push([ct, rt, rd, i % 2 ? ',' : '.']));
  return cases;
}

module.exports = { allCases };
