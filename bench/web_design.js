// The page's largest design list, 1,000 rows, and its usual one, 10, as the page's module
// answers them in headless Chromium: the search, the rows' texts and pictures, and their way
// into JavaScript objects; then the same list put into the page's table. The median of the
// rounds, in ms, for each site given (a site built with -O2 beside one built with -Oz, say).
// node web_design.js <site folder>...
'use strict';
const path = require('path');
const { serve } = require('../web/tests/server.js');
const { launch, ready } = require('../web/tests/browsers.js');

const rounds = Number(process.env.ROUNDS || 21);

async function measure(site, count) {
  const server = await serve(site);
  const browser = await launch('chromium');
  try {
    const page = await browser.newPage();
    await page.goto(server.origin + '/');
    await ready(page);
    return await page.evaluate(async (rounds, count) => {
      const [, code] = document.querySelector('meta[name="korvane-design-module"]').content.split(' ');
      const korvane = await createKorvaneDesign({ locateFile: () => code });
      const defaults = korvane.designDefaults('.');
      const targets = { frequency: '100k', perOutput: false, deadTime: '500n', deviation: '100',
        capacitorSeries: 'E24', resistorSeries: 'E96', ctTolerance: defaults.ctTolerance,
        resistorTolerance: defaults.resistorTolerance, fixedCt: '', count: String(count) };
      const answers = [];
      const tables = [];
      let rows = 0;
      for (let i = 0; i < rounds; ++i) {
        const start = performance.now();
        const answer = korvane.design(targets, '.');
        answers.push(performance.now() - start);
        rows = answer.rows.length;
        const body = document.createElement('tbody');
        const drawn = performance.now();
        for (const row of answer.rows) {
          const tr = body.insertRow();
          for (const text of row.cells) tr.insertCell().textContent = text;
        }
        document.getElementById('design-list').replaceChild(body, document.querySelector('#design-list tbody'));
        document.body.getBoundingClientRect();
        tables.push(performance.now() - drawn);
      }
      const median = (list) => list.sort((a, b) => a - b)[list.length >> 1];
      return { rows, answer: median(answers), table: median(tables) };
    }, rounds, count);
  } finally {
    await browser.close();
    await server.stop();
  }
}

async function main() {
  for (const count of [1000, 10]) for (const site of process.argv.slice(2)) {
    const { rows, answer, table } = await measure(site, count);
    console.log(`${path.basename(path.resolve(site))}: ${rows} rows, the module's answer ${answer.toFixed(1)} ms, ` +
      `the table ${table.toFixed(1)} ms (median of ${rounds})`);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
