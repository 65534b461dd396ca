// The web module against the desktop's calculation, text for text: every case of cases.js
// goes through the native program (cases.cpp, linked to the calculation's library) and
// through the site's module under node, and every text each gives must be the same.
// node identical.js <web_cases program> <site folder> <folder of the calculation's tests>
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { allCases } = require('./cases.js');

const [program, site, testsDir] = process.argv.slice(2);
const names = ['frequency', 'deadTime', 'hint CT', 'hint RT', 'hint RD', 'hint F', 'hint T'];

const hex = (text) => [...Array(text.length).keys()]
  .map((i) => text.charCodeAt(i).toString(16).padStart(4, '0')).join('');
const unhex = (digits) => String.fromCharCode(...(digits.match(/.{4}/g) || []).map((d) => parseInt(d, 16)));

function nativeTexts(cases) {
  const input = cases.map(([ct, rt, rd, separator]) => [separator, ct, rt, rd].map(hex).join('\t')).join('\n') + '\n';
  const output = execFileSync(program, { input, maxBuffer: 1 << 28 }).toString();
  return output.split('\n').filter((line) => line !== '').map((line) => line.split('\t').map(unhex));
}

function webTexts(korvane, cases) {
  return cases.map(([ct, rt, rd, separator]) => {
    const r = korvane.calculate(ct, rt, rd, separator);
    return [r.frequency, r.deadTime, r.hints.CT, r.hints.RT, r.hints.RD, r.hints.F, r.hints.T];
  });
}

async function main() {
  const cases = allCases(testsDir);
  const korvane = await require(path.resolve(site, 'korvane.js'))({
    wasmBinary: fs.readFileSync(path.join(site, 'korvane.wasm')),
  });
  const native = nativeTexts(cases);
  const web = webTexts(korvane, cases);
  let differences = 0;
  let texts = 0;
  let computed = 0;
  if (native.length !== cases.length) {
    console.log(`not ok - the native program answered ${native.length} of ${cases.length} cases`);
    process.exit(1);
  }
  cases.forEach((c, i) => {
    if (native[i][1] && !/[无非超]/.test(native[i][1])) ++computed;
    names.forEach((name, k) => {
      ++texts;
      if (native[i][k] !== web[i][k]) {
        if (++differences <= 20)
          console.log(`# ${JSON.stringify(c)} ${name}: desktop ${JSON.stringify(native[i][k])}, web ${JSON.stringify(web[i][k])}`);
      }
    });
  });
  const summary = `${cases.length} cases (${computed} with results), ${texts} texts`;
  if (differences === 0) console.log(`ok - the web module gives the desktop's texts: ${summary}`);
  else console.log(`not ok - ${differences} of ${texts} texts differ (${summary})`);
  process.exitCode = differences === 0 && cases.length >= 2000 ? 0 : 1;
}

main().catch((error) => {
  console.log(`not ok - ${error.stack || error}`);
  process.exitCode = 1;
});
