// The web module against the desktop's calculation and design, text for text: every case of
// cases.js goes through the native program (cases.cpp, linked to the calculation's library)
// and through the site's module under node, and every text each gives must be the same: the
// calculator's results and hints, and the design section's whole answer, a JSON text.
// node identical.js <web_cases program> <site folder> <folder of the calculation's tests>
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { allCases, designCases } = require('./cases.js');

const [program, site, testsDir] = process.argv.slice(2);
const calcNames = ['frequency', 'deadTime', 'hint CT', 'hint RT', 'hint RD', 'hint F', 'hint T',
  'warning CT', 'warning RT', 'warning RD'];
const designOrder = ['perOutput', 'frequency', 'deadTime', 'deviation', 'capacitorSeries', 'resistorSeries',
  'ctTolerance', 'resistorTolerance', 'fixedCt'];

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
      web: (k) => {
        const r = k.calculate(ct, rt, rd, separator, group);
        return [r.frequency, r.deadTime, r.hints.CT, r.hints.RT, r.hints.RD, r.hints.F, r.hints.T,
          r.warnings.CT, r.warnings.RT, r.warnings.RD];
      },
      names: calcNames,
    });
  }
  for (const [targets, separator] of designCases()) {
    const texts = designOrder.map((name) => (name === 'perOutput' ? (targets.perOutput ? '1' : '0') : targets[name]));
    all.push({
      what: JSON.stringify([targets, separator]), kind: 'design', fields: [separator, ...texts],
      web: (k) => [k.designText(targets, separator)], names: ['design'],
    });
  }
  for (const separator of ['.', ','])
    all.push({ what: separator, kind: 'defaults', fields: [separator], web: (k) => [k.designDefaultsText(separator)], names: ['defaults'] });
  return all;
}

function nativeTexts(list) {
  const input = list.map((c) => [c.kind, ...c.fields.map(hex)].join('\t')).join('\n') + '\n';
  const output = execFileSync(program, { input, maxBuffer: 1 << 30 }).toString();
  return output.split('\n').filter((line) => line !== '').map((line) => line.split('\t').map(unhex));
}

async function main() {
  const list = cases();
  const korvane = await require(path.resolve(site, 'korvane.js'))({
    wasmBinary: fs.readFileSync(path.join(site, 'korvane.wasm')),
  });
  const native = nativeTexts(list);
  if (native.length !== list.length) {
    console.log(`not ok - the native program answered ${native.length} of ${list.length} cases`);
    process.exit(1);
  }
  let differences = 0;
  let texts = 0;
  const counts = { calc: 0, computed: 0, warned: 0, design: 0, rows: 0, refused: 0 };
  list.forEach((c, i) => {
    const web = c.web(korvane);
    if (c.kind === 'calc') {
      ++counts.calc;
      if (native[i][1] && !/[无非超]/.test(native[i][1])) ++counts.computed;
      if (native[i].slice(7).some((warning) => warning !== '')) ++counts.warned;
    } else if (c.kind === 'design') {
      ++counts.design;
      const answer = JSON.parse(native[i][0]); // and so is JSON
      if (answer.rows.length > 0) ++counts.rows; else ++counts.refused;
    }
    c.names.forEach((name, k) => {
      ++texts;
      if (native[i][k] !== web[k] && ++differences <= 20)
        console.log(`# ${c.what} ${name}: desktop ${JSON.stringify(native[i][k]).slice(0, 400)}, web ${JSON.stringify(web[k]).slice(0, 400)}`);
    });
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
