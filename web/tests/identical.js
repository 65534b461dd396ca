// The web module against the desktop's calculation and design, text for text: every case of
// cases.js goes through the native program (cases.cpp, linked to the calculation's library),
// which writes the page's record as JSON, and through the site's module under node, which
// hands it over as an object; the two must hold the same fields in the same order, every text
// the same code units and every number the same double.
// node identical.js <web_cases program> <site folder> <folder of the calculation's tests>
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { allCases, designCases } = require('./cases.js');

const [program, site, testsDir] = process.argv.slice(2);

const hex = (text) => [...Array(text.length).keys()]
  .map((i) => text.charCodeAt(i).toString(16).padStart(4, '0')).join('');
const unhex = (digits) => {
  const units = (digits.match(/.{4}/g) || []).map((d) => parseInt(d, 16));
  let text = '';
  for (let i = 0; i < units.length; i += 4096) text += String.fromCharCode(...units.slice(i, i + 4096));
  return text;
};

// Every case as { kind, fields for the native program, web(korvane) giving its texts, names }.
function cases() {
  const all = [];
  for (const [ct, rt, rd, separator, group] of allCases(testsDir)) {
    all.push({
      what: JSON.stringify([ct, rt, rd, separator, group]), kind: 'calc', fields: [separator, ct, rt, rd, group],
      web: (k) => k.calculator.calculate(ct, rt, rd, separator, group),
    });
  }
  for (const [targets, separator] of designCases()) {
    // Each input by its name, as the page hands them to the module.
    const texts = Object.entries(targets).flat();
    all.push({
      what: JSON.stringify([targets, separator]), kind: 'design', fields: [separator, ...texts],
      web: (k) => k.design.design(targets, separator),
    });
  }
  for (const separator of ['.', ','])
    all.push({ what: separator, kind: 'defaults', fields: [separator], web: (k) => k.design.designDefaults(separator) });
  return all;
}

// One of the site's modules, its files named after their contents (korvane.0123456789.js).
function siteModule(stem) {
  const file = (extension) => path.join(site, fs.readdirSync(site)
    .find((name) => new RegExp(`^${stem}\\.[0-9a-f]+\\.${extension}$`).test(name)));
  return require(path.resolve(file('js')))({ wasmBinary: fs.readFileSync(file('wasm')) });
}

function nativeTexts(list) {
  const input = list.map((c) => [c.kind, ...c.fields.map(hex)].join('\t')).join('\n') + '\n';
  const output = execFileSync(program, { input, maxBuffer: 1 << 30 }).toString();
  return output.split('\n').filter((line) => line !== '').map((line) => JSON.parse(unhex(line)));
}

async function main() {
  const list = cases();
  const korvane = { calculator: await siteModule('korvane'), design: await siteModule('korvane-design') };
  const native = nativeTexts(list);
  if (native.length !== list.length) {
    console.log(`not ok - the native program answered ${native.length} of ${list.length} cases`);
    process.exit(1);
  }
  let differences = 0;
  let texts = 0;
  const counts = { calc: 0, computed: 0, warned: 0, design: 0, rows: 0, refused: 0 };
  // Every leaf of the two records, by its path: the same fields in the same order, each text
  // the same code units, each number the same double (null where none is finite).
  const compare = (what, at, desktop, web) => {
    const differ = (why) => {
      if (++differences <= 20) console.log(`# ${what} ${at}: ${why}`);
    };
    if (desktop !== null && typeof desktop === 'object') {
      if (web === null || typeof web !== 'object' || Array.isArray(desktop) !== Array.isArray(web))
        return differ(`desktop ${JSON.stringify(desktop).slice(0, 200)}, web ${String(web).slice(0, 200)}`);
      const keys = Object.keys(desktop);
      if (keys.join() !== Object.keys(web).join())
        return differ(`fields ${keys.join()} on the desktop, ${Object.keys(web).join()} on the web`);
      for (const key of keys) compare(what, `${at}.${key}`, desktop[key], web[key]);
      return undefined;
    }
    if (typeof desktop === 'string') ++texts;
    if (!Object.is(desktop, web))
      differ(`desktop ${JSON.stringify(desktop).slice(0, 400)}, web ${JSON.stringify(web).slice(0, 400)}`);
    return undefined;
  };
  list.forEach((c, i) => {
    const desktop = native[i];
    if (c.kind === 'calc') {
      ++counts.calc;
      if (desktop.deadTime && !/[无非超]/.test(desktop.deadTime)) ++counts.computed;
      if (Object.values(desktop.warnings).some((warning) => warning !== '')) ++counts.warned;
    } else if (c.kind === 'design') {
      ++counts.design;
      if (desktop.rows.length > 0) ++counts.rows; else ++counts.refused;
    }
    compare(c.what, c.kind, desktop, c.web(korvane));
  });
  const summary = `${counts.calc} calculations (${counts.computed} with results, ${counts.warned} with warnings), ` +
    `${counts.design} design targets (${counts.rows} with a list, ${counts.refused} with a reason), ${texts} texts`;
  if (differences === 0) console.log(`ok - the web module gives the desktop's texts: ${summary}`);
  else console.log(`not ok - ${differences} of ${texts} texts differ (${summary})`);
  process.exitCode = differences === 0 && counts.calc >= 2000 && counts.warned >= 100 && counts.rows >= 100 && counts.refused >= 50 ? 0 : 1;
}

main().catch((error) => {
  console.log(`not ok - ${error.stack || error}`);
  process.exitCode = 1;
});
