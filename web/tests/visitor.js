// The page as visitors meet it, in Chromium and in Firefox ESR: over a slow network (400 ms,
// 400 kbit/s) a press made while the module loads is answered once it has, a link's values are
// in the boxes at once and nothing moves when loading ends; links made in a decimal-comma
// language list the same in every other; and a printout from a dark system is the same dark
// text on white paper as from a light one, every column of the design list on the page. The
// first results on the slow network, first visit and repeat, are reported, not judged.
// node visitor.js <site folder>
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve } = require('./server.js');
const { check, checkThat, done } = require('./checks.js');
const { launch, names, open, patience, ready } = require('./browsers.js');

const [site] = process.argv.slice(2);
const slow = { latency: 400, bytesPerSecond: 400000 / 8 };
const value = (page, id) => page.$eval('#' + id, (box) => box.value);
// A click into a box, all of it selected with the keyboard, and the text typed over it.
async function typeOver(page, id, text) {
  await page.click('#' + id);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type(text);
}
// Each row's parts, its cells under the captions CT, RT/kΩ and RD/Ω.
const rowCells = (page) => page.$$eval('#design-list tbody tr', (rows) =>
  rows.map((row) => ['CT', 'RT/kΩ', 'RD/Ω'].map((caption) => row.querySelector(`td[data-label="${caption}"]`).textContent).join(' ')));

// Where every element that shows is, held in the page by the element itself: the module adds
// elements (the hints' lines, the waveforms' drawings, the series' options), so an element's
// number in the page is not the same element before and after it has loaded.
const places = (page) => page.evaluateHandle(() => {
  const found = new Map();
  for (const e of document.querySelectorAll('body *')) {
    const r = e.getBoundingClientRect();
    if (e.getClientRects().length) found.set(e, [r.left + scrollX, r.top + scrollY]);
  }
  return found;
});
// The elements there before and after that moved, each named by its tag, id and text.
const movedBetween = (page, before, after) => page.evaluate((before, after) => [...before].filter(([e, [x, y]]) =>
  after.has(e) && (Math.abs(after.get(e)[0] - x) > 0.5 || Math.abs(after.get(e)[1] - y) > 0.5))
  .map(([e]) => `${e.tagName}${e.id ? '#' + e.id : ''} "${e.textContent.trim().slice(0, 20)}"`), before, after);

// A first visit on the slow network with the module held back until the test lets it come:
// what the page shows meanwhile, a press then, and what the press gives once it has loaded.
async function checkWhileLoading(name) {
  let release;
  const module = new Promise((resolve) => { release = resolve; });
  const server = await serve(site, { ...slow, hold: (file) => (/^\/korvane\.[0-9a-f]+\.wasm$/.test(file) ? module : null) });
  const browser = await launch(name);
  try {
    const page = await browser.newPage();
    page.setDefaultTimeout(patience);
    await page.setViewport({ width: 1366, height: 768 });
    const loaded = page.goto(server.origin + '/?ct=103&rt=10&rd=100&F=100k&D=500n&cs=e24');
    loaded.catch(() => {}); // awaited below; a failure here is told there
    await page.waitForFunction(() => location.search.includes('ct=103') && document.readyState !== 'loading' &&
      !!document.getElementById('CT'));
    const before = await places(page);
    check(`${name}: while loading, a link's values are in the boxes`, await page.$$eval(
      '#CT, #RT, #RD, #design-frequency, #design-dead-time', (boxes) => boxes.map((b) => b.value).join(' ')), '103 10 100 100k 500n');
    check(`${name}: the design says it is loading, and shows no empty list`, await page.evaluate(() =>
      `${document.getElementById('design-reason').textContent} ${document.getElementById('design-result').getClientRects().length}`),
    '正在载入…… 0');
    checkThat(`${name}: the results say they are loading`, (await page.$eval('#F', (b) => b.placeholder)) === '载入中');

    // A person types and presses Enter before the module is there: no plain submission.
    await typeOver(page, 'CT', '472');
    await page.keyboard.press('Enter');
    check(`${name}: a press while loading is kept, and said so`, await page.evaluate(() =>
      `${document.documentElement.dataset.ready} ${document.getElementById('F').placeholder} ${location.search.includes('ct=103')}`),
    'undefined 载入后即计算 true');
    release();
    await loaded;
    await ready(page);
    await page.waitForFunction(() => document.getElementById('F').value !== '');
    const answered = `${await value(page, 'CT')} ${await value(page, 'F')} | ${await value(page, 'T')}`;
    await page.click('#Command1');
    check(`${name}: once loaded, the press is answered with what was typed`, answered,
      `472 ${await value(page, 'F')} | ${await value(page, 'T')}`);
    checkThat(`${name}: not with the link's values`, !answered.includes('14.64'), answered);
    check(`${name}: the link's design lists, with its series in any case`,
      `${(await rowCells(page)).length} ${await value(page, 'design-resistor-series')}`, '10 E24');
    const after = await places(page);
    check(`${name}: nothing moved when loading ended`, (await movedBetween(page, before, after)).join(', '), '');
  } finally {
    release();
    await browser.close();
    await server.stop();
  }
}

// The first result of a link on the slow network, first visit and repeat, and the layout shift
// where the browser measures it.
async function reportFirstResult(name) {
  const server = await serve(site, slow);
  const browser = await launch(name);
  try {
    const page = await browser.newPage();
    page.setDefaultTimeout(patience);
    await page.setViewport({ width: 1366, height: 768 });
    const firstResult = async () => {
      await page.goto(server.origin + '/?ct=103&rt=10&rd=100');
      await ready(page);
      return page.evaluate(() => performance.getEntriesByName('korvane-first-result')[0].startTime / 1000);
    };
    const first = await firstResult();
    const shift = await page.evaluate(() => new Promise((resolve) => {
      if (!PerformanceObserver.supportedEntryTypes.includes('layout-shift')) resolve(null);
      new PerformanceObserver((list) => resolve(list.getEntries().filter((e) => !e.hadRecentInput)
        .reduce((sum, e) => sum + e.value, 0))).observe({ type: 'layout-shift', buffered: true });
      setTimeout(() => resolve(0), 0); // no entries at all: nothing moved
    }));
    if (shift !== null) checkThat(`${name}: the layout shift of a link's load is below 0.01`, shift < 0.01, shift);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 50));
    });
    const repeat = await firstResult();
    console.log(`# ${name}, 400 ms and 400 kbit/s, a link's first result: ${first.toFixed(2)} s on a first visit, ` +
      `${repeat.toFixed(2)} s on a repeat visit; layout shift ${shift === null ? 'not measured' : shift.toFixed(4)}`);
  } finally {
    await browser.close();
    await server.stop();
  }
}

// A design typed in German goes into the address with '.', and lists the same rows in Chinese;
// a series the page has not is said beside its list and stays in the address; a long link is
// cut between characters.
async function checkLinks(name, origin) {
  const german = await launch(name, { locale: 'de-DE' });
  let link;
  let rows;
  try {
    const page = await open(german, origin + '/');
    await page.click('#design-frequency');
    await page.keyboard.type('100k');
    await page.click('#design-dead-time');
    await page.keyboard.type('0,5u');
    await typeOver(page, 'design-deviation', '7,5');
    rows = await rowCells(page);
    link = await page.evaluate(() => location.href);
    const query = new URL(link).searchParams;
    check(`${name}: a design link made in German writes its targets with '.'`, `${query.get('d')} ${query.get('dev')}`, '0.5u 7.5');
    checkThat(`${name}: it lists rows there`, rows.length === 10 && rows[0].startsWith('332 = 3,3 nF'), rows[0]);
  } finally {
    await german.close();
  }
  const chinese = await launch(name, { locale: 'zh-CN' });
  try {
    const page = await open(chinese, link);
    check(`${name}: and the same rows in Chinese`, (await rowCells(page)).join(' / '), rows.join(' / ').split(',').join('.'));
    check(`${name}: the link's plain deviation shows in its box as the box writes it`, await value(page, 'design-deviation'), '±7.5%');

    // A link of before, its tolerance with its ± and %, reads as the plain one and is written plain.
    await page.goto(origin + '/?f=100k&d=0.5u&dev=%C2%B17.5%25');
    await ready(page);
    check(`${name}: an old link's ±7.5% reads as 7.5`, `${await value(page, 'design-deviation')} ${(await rowCells(page)).join(' / ')}`,
      `±7.5% ${rows.join(' / ').split(',').join('.')}`);
    check(`${name}: and the address carries it plain`, new URL(await page.evaluate(() => location.href)).searchParams.get('dev'), '7.5');

    await page.goto(origin + '/?F=100k&D=500n&CS=E7&rs=x');
    await ready(page);
    check(`${name}: names in any case for the design`, (await rowCells(page)).length, 10);
    const said = await page.$$eval('.unknown-series', (lines) => lines.map((l) => l.textContent).join(' / '));
    check(`${name}: an unknown series is said beside its list`, said,
      '链接中的系列 E7 不在此列（可选 E6、E12、E24），按 E12 列出 / 链接中的系列 x 不在此列（可选 E12、E24、E48、E96、E192），按 E24 列出');
    await typeOver(page, 'design-dead-time', '400n');
    const query = new URL(await page.evaluate(() => location.href)).searchParams;
    check(`${name}: and stays in the address`, `${query.get('cs')} ${query.get('rs')} ${query.get('d')}`, 'E7 x 400n');

    await page.goto(origin + '/?rt=' + 'a'.repeat(399) + '\u{1F600}&ct=103&rd=100');
    await ready(page);
    const cut = await page.evaluate(() => ({ box: document.getElementById('RT').value.length,
      address: decodeURIComponent(location.search).includes('\uFFFD') }));
    check(`${name}: a long link is cut before a character it cannot hold whole`, JSON.stringify(cut), '{"box":399,"address":false}');
  } finally {
    await chinese.close();
  }
}

// The printout: one A4 page, the same from a dark system as from a light one, with the
// calculator's warnings, the RD 0 note and every column of the design list within the page.
async function checkPrint(name, origin, work) {
  const url = origin + '/?ct=4700&rt=10&rd=0&f=100k&d=0';
  const pictures = {};
  for (const dark of [false, true]) {
    const browser = await launch(name, { dark });
    try {
      const page = await open(browser, url);
      checkThat(`${name}: the system is ${dark ? 'dark' : 'light'}`,
        await page.evaluate(() => matchMedia('(prefers-color-scheme: dark)').matches) === dark);
      // The faces in place and the pictures drawn at their widths, as a person printing sees them.
      await page.evaluate(() => document.fonts.ready.then(() => new Promise((done) =>
        requestAnimationFrame(() => requestAnimationFrame(done)))));
      const columns = await page.$$eval('#design-list thead th', (ths) => ths.filter((th) => !th.hidden).map((th) => th.textContent));
      const listed = await page.$$eval('#design-list tbody tr', (rows) => rows.map((row) => row.cells[0].textContent));
      const said = await page.$eval('#design-question', (p) => p.textContent);
      const pdf = path.join(work, `${name}-${dark ? 'dark' : 'light'}.pdf`);
      fs.writeFileSync(pdf, await page.pdf({ format: 'A4', printBackground: true }));
      const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
      const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }))[1]);
      check(`${name}, ${dark ? 'dark' : 'light'}: printed on one page`, pages, 1);
      checkThat(`${name}, ${dark ? 'dark' : 'light'}: the print carries CT's warning and the RD 0 note`,
        text.includes('CT 按代码读：4700 即 47 pF') && text.includes('RD 为 0'), text);
      // Every listed row, by its CT, and the question the list answers, its first words at least
      // (a long line wraps on paper).
      const flat = text.replace(/\s+/g, '');
      const rowsFound = listed.filter((ct) => flat.includes(ct.replace(/\s+/g, ''))).length;
      check(`${name}, ${dark ? 'dark' : 'light'}: the print holds every listed row and the question`,
        `${rowsFound} of ${listed.length}, ${flat.includes(said.replace(/\s+/g, '').slice(0, 30))}`, `${listed.length} of ${listed.length}, true`);
      // Each column's name, whole and inside the page's printable width.
      const words = execFileSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' });
      const width = Number(/<page width="([\d.]+)"/.exec(words)[1]);
      const edge = width - (12 / 25.4) * 72 + 1; // the page's margin, 12 mm
      const cut = columns.filter((column) => {
        const word = column.split(' ')[0];
        const at = [...words.matchAll(/<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)<\/word>/g)]
          .find((w) => w[3] === word);
        return !at || Number(at[2]) > edge;
      });
      check(`${name}, ${dark ? 'dark' : 'light'}: every column of the design list is on the page`, cut.join(' '), '');
      const picture = path.join(work, `${name}-${dark ? 'dark' : 'light'}`);
      execFileSync('pdftoppm', ['-r', '50', '-singlefile', pdf, picture]);
      pictures[dark] = fs.readFileSync(picture + '.ppm');
      if (dark && name === 'chromium' && process.env.KORVANE_SCREENSHOTS) {
        execFileSync('pdftoppm', ['-r', '80', '-png', '-singlefile', pdf, path.join(process.env.KORVANE_SCREENSHOTS, 'web-print-dark')]);
      }
    } finally {
      await browser.close();
    }
  }
  // Where the two differ, as pixels of the page at 50 dpi: none.
  const [light, dark] = [pictures[false], pictures[true]];
  let differ = light.length === dark.length ? 0 : -1;
  const box = [Infinity, Infinity, -1, -1];
  const width = Number(light.toString('latin1', 0, 40).split(/\s+/)[1]);
  const start = light.length - width * Number(light.toString('latin1', 0, 40).split(/\s+/)[2]) * 3;
  for (let i = start; differ >= 0 && i < light.length; i += 3) {
    if (light[i] === dark[i] && light[i + 1] === dark[i + 1] && light[i + 2] === dark[i + 2]) continue;
    ++differ;
    const [x, y] = [((i - start) / 3) % width, Math.floor((i - start) / 3 / width)];
    box[0] = Math.min(box[0], x); box[1] = Math.min(box[1], y); box[2] = Math.max(box[2], x); box[3] = Math.max(box[3], y);
  }
  check(`${name}: the print from a dark system is the print from a light one`,
    differ === 0 ? 'the same' : `${differ} pixels differ, within ${box.join(' ')}`, 'the same');
}

// The texts that do not show whole: a box's text or placeholder wider than its room, and an
// element whose content is wider than the box that clips it.
const cutTexts = (page) => page.evaluate(() => {
  const measure = document.createElement('canvas').getContext('2d');
  const found = [];
  for (const e of document.querySelectorAll('body *')) {
    if (!e.getClientRects().length || e.closest('[hidden], .sr-only, .hint, svg')) continue;
    // What is hidden from the eye and kept for the ear, as the cards' column names.
    let clipped = false;
    for (let a = e; a && !clipped; a = a.parentElement) clipped = getComputedStyle(a).clipPath !== 'none';
    if (clipped) continue;
    const style = getComputedStyle(e);
    if (e.matches('input:not([type="radio"]):not([type="checkbox"])')) {
      const text = e.value || e.placeholder;
      measure.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      const room = e.getBoundingClientRect().width - ['paddingLeft', 'paddingRight', 'borderLeftWidth', 'borderRightWidth']
        .reduce((sum, side) => sum + parseFloat(style[side]), 0);
      if (text && measure.measureText(text).width > room + 1) found.push(`#${e.id} "${text}"`);
    } else if (style.overflowX !== 'visible' && e.scrollWidth > e.clientWidth + 1) {
      found.push(`${e.tagName.toLowerCase()}${e.id ? '#' + e.id : ''}.${e.className} ${e.scrollWidth - e.clientWidth} px`);
    } else if (e.children.length === 0 && e.textContent.trim()) {
      // A line of text beyond the screen's edge.
      const r = e.getBoundingClientRect();
      if (r.right > document.documentElement.clientWidth + 1) found.push(`${e.tagName.toLowerCase()}.${e.className} "${e.textContent.trim().slice(0, 20)}"`);
    }
  }
  return found;
});

// How the page sits at a laptop's size and on a phone: no hint opens at the start, no text is
// cut; on the phone every control is at least 44 px high and the selected card's spread and
// actions come right after it.
async function checkLayout(name, origin) {
  const browser = await launch(name);
  try {
    for (const [width, height, touch] of [[1366, 768, false], [390, 844, true]]) {
      const size = `${width}×${height}`;
      const page = await open(browser, origin + '/?ct=4700&rt=10&rd=100&f=100k&d=500n', { width, height, touch });
      const hints = await page.$$eval('.hint', (all) => all.filter((h) => getComputedStyle(h).display !== 'none').map((h) => h.id));
      check(`${name} at ${size}: the focus starts in CT, and no hint opens unasked`,
        `${await page.evaluate(() => document.activeElement.id)} ${hints.join(' ')}`, 'CT ');
      const press = async (selector) => {
        await page.$eval(selector, (e) => e.scrollIntoView({ block: 'center' }));
        const [x, y] = await page.$eval(selector, (e) => {
          const r = e.getBoundingClientRect();
          return [r.x + r.width / 2, r.y + r.height / 2];
        });
        if (touch) await page.touchscreen.tap(x, y); else await page.mouse.click(x, y);
      };
      await press('#Command1');
      await page.mouse.move(0, 0);
      check(`${name} at ${size}: no text is cut`, (await cutTexts(page)).join(', '), '');
      if (!touch) {
        await page.close();
        continue;
      }
      const low = await page.evaluate(() => [...document.querySelectorAll('button, select, input')]
        .filter((e) => e.getClientRects().length && !e.closest('[hidden], .sr-only'))
        .map((e) => (e.type === 'radio' ? e.closest('label') : e))
        .filter((e) => e.getBoundingClientRect().height < 44)
        .map((e) => `${e.id || e.textContent.trim() || e.tagName} ${e.getBoundingClientRect().height.toFixed(0)} px`));
      check(`${name} at ${size}: every control is at least 44 px high`, low.join(', '), '');
      await press('#design-list tbody tr[aria-selected="false"]');
      const apart = await page.evaluate(() => {
        const card = document.querySelector('#design-list tbody tr[aria-selected="true"]').getBoundingClientRect();
        const [apply, copy, spread] = ['design-apply', 'design-copy', 'design-spread']
          .map((id) => document.getElementById(id).getBoundingClientRect());
        return Math.max(apply.top, copy.top, spread.top) - card.bottom < 400 && spread.top >= card.bottom;
      });
      checkThat(`${name} at ${size}: a tapped card's spread and actions come right after it`, apart);
      await press('#design-apply');
      check(`${name} at ${size}: and its 代入计算器 hands its row over`, await page.$eval('#RD', (b) => b.value), '120');
      await page.close();
    }
  } finally {
    await browser.close();
  }
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-visitor-'));
  const server = await serve(site);
  try {
    for (const name of names) {
      await checkWhileLoading(name);
      await reportFirstResult(name);
      await checkLinks(name, server.origin);
      await checkLayout(name, server.origin);
      await checkPrint(name, server.origin, work);
    }
  } finally {
    await server.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
  done();
}

main().catch((error) => {
  console.log(`not ok - ${error.stack || error}`);
  process.exitCode = 1;
});
