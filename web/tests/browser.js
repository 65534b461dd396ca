// The page in a real browser: Debian's Chromium, headless, driven through puppeteer-core
// against the site served on 127.0.0.1 by this test. It types, clicks and reads as a person
// would, reads a hint as a screen reader gets it, stops the server and computes again from
// the service worker's copy, and takes the two screenshots.
// node browser.js <site folder> <folder for the screenshots> <the site's window texts> <korvane>
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { serve } = require('./server.js');
const { check, checkThat, done } = require('./checks.js');
const { launch, open, patience, ready } = require('./browsers.js');

const [site, shots, windowTextsFile, program] = process.argv.slice(2);
const value = (page, id) => page.$eval('#' + id, (box) => box.value);

// Types into the three boxes (replacing what they hold) and clicks 计算.
async function calculate(page, ct, rt, rd) {
  for (const [id, text] of [['CT', ct], ['RT', rt], ['RD', rd]]) {
    await page.$eval('#' + id, (box) => { box.value = ''; });
    await page.type('#' + id, text);
  }
  await page.click('#Command1');
  return [await value(page, 'F'), await value(page, 'T')];
}

// What the window's control table says, as the site's build wrote it for the page (web/
// pagetexts.cpp): the captions, and the boxes' descriptions, which are their typing guides;
// the page must show each in its place.
function windowTexts() {
  const unescaped = (html) => html.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
  const captions = {};
  const guides = {};
  for (const line of fs.readFileSync(windowTextsFile, 'utf8').split('\n').filter(Boolean)) {
    const [key, text] = line.split('\t');
    const [, id, what] = key.match(/^([\w-]+)_(\w+)$/);
    if (what === 'caption') captions[id] = unescaped(text);
    else if (what === 'guide') guides[id] = unescaped(text);
  }
  return { captions, guides };
}

async function checkLikeTheWindow(page) {
  const { captions, guides } = windowTexts();
  for (const [id, caption] of Object.entries(captions)) {
    if (caption === '' || id === 'Command2') continue;
    check(`${id} says what the window's ${id} says`, await page.$eval('#' + id, (e) => e.textContent), caption);
  }
  check('the page has no 结束', await page.$('#Command2'), null);
  checkThat('the page says 结束 nowhere', !(await page.content()).includes('结束'));
  for (const [id, guide] of Object.entries(guides))
    check(`the hint of ${id} first says what the window's does`,
          await page.$eval(`#${id}-hint .guide`, (e) => e.textContent), guide);
  check('the focus starts in CT', await page.evaluate(() => document.activeElement.id), 'CT');
}

async function checkCalculation(page) {
  check('103, 10, 100 give the window\'s results', (await calculate(page, '103', '10', '100')).join(' | '),
        '14.64 KHZ | 1.3 μs');
  check('the results are announced', await page.$eval('#announce', (e) => e.textContent),
        '震荡频率 F：14.64 KHZ；死区时间 T：1.3 μs');
  await page.type('#CT', '4');
  check('typing recomputes nothing', await value(page, 'F'), '14.64 KHZ');
  check('a missing value gives 无效 twice', (await calculate(page, '', '10', '100')).join(' | '), '无效 | 无效');
  check('a zero RT gives 无效 twice', (await calculate(page, '103', '0', '100')).join(' | '), '无效 | 无效');

  // Enter in a box computes, as a click does.
  await page.$eval('#RT', (box) => { box.value = ''; });
  await page.type('#RT', '10');
  await page.keyboard.press('Enter');
  check('Enter in a box computes', await value(page, 'F'), '14.64 KHZ');
  check('the link gives the values again', await page.evaluate(() => location.search), '?ct=103&rt=10&rd=100');
}

// Whether an element shows, and the middle of it, where a person aims.
const shownOn = (page, id) => page.$eval('#' + id, (e) => getComputedStyle(e).display !== 'none');
const middleOf = (page, id) => page.$eval('#' + id, (e) => {
  const r = e.getBoundingClientRect();
  return [r.x + r.width / 2, r.y + r.height / 2];
});

// What 计算 gives beyond F and T, in sight without a hover: the values the hints of F and T
// say, a copy of them all, and the circuit's waveforms.
async function checkDerived(page) {
  await calculate(page, '103', '10', '100');
  await page.mouse.move(0, 0);
  const shown = await page.$$eval('#derived dd', (values) => values.map((dd) =>
    (dd.getClientRects().length && dd.offsetWidth > 1 ? dd.textContent : '(hidden)')).join(' | '));
  check('after 计算 the derived values are in sight', shown, '7.32064 kHz | 68.3 μs | 49.0483 % | 13.6986 kHz');
  const hints = await page.$eval('#F-hint', (h) => h.textContent) + await page.$eval('#T-hint', (h) => h.textContent);
  checkThat('as the hints of F and T say them', ['每路输出 7.32064 kHz', '振荡周期 68.3 μs', '每路最大占空比 49.0483 %', '13.6986 kHz']
    .every((said) => hints.includes(said)), hints);
  const picture = await page.$eval('#calculator-waveform', (svg) => `${svg.querySelectorAll('polyline').length} ${getComputedStyle(svg).visibility}`);
  check('and the waveforms of the calculator\'s values', picture, '4 visible');
  await page.click('#copy-results');
  await page.waitForFunction(() => document.getElementById('results-copied').textContent !== '');
  check('复制结果 copies the values, a name and a value a line', await page.evaluate(() => navigator.clipboard.readText()),
    'CT\t103\nRT kΩ\t10\nRD Ω\t100\nF\t14.64 KHZ\nT\t1.3 μs\n每路输出频率\t7.32064 kHz\n振荡周期\t68.3 μs\n' +
    '每路最大占空比\t49.0483 %\n数据手册近似\t13.6986 kHz\n');
  check('a circuit that cannot run has none of them', (await calculate(page, '103', '0', '100')) &&
    await page.$$eval('#derived dd', (values) => values.map((dd) => dd.textContent).join(' ')), '— — — —');
}

// The hints and warnings stay out of the way: a hint hidden with Escape while the pointer was
// on it shows again when its box is next focused; the pointer on CT's hint opens no hint of
// RT's, which lies under it; CT's warning covers none of the design's labels at 1366×768.
// Placeholders are readable in dark mode, and the deviation's box is named with its unit.
async function checkPolish(browser, origin) {
  const page = await open(browser, origin + '/');
  const shown = (id) => shownOn(page, id);
  const middle = (id) => middleOf(page, id);
  const [cx, cy] = await middle('CT');
  await page.mouse.move(cx, cy);
  const [hx, hy] = await page.$eval('#CT-hint', (e) => {
    const r = e.getBoundingClientRect();
    return [r.x + 10, r.bottom - 4];
  });
  await page.mouse.move(hx, hy, { steps: 8 });
  const under = await page.evaluate(([x, y]) => document.elementFromPoint(x, y).id, [hx, hy]);
  check('the pointer on CT\'s hint keeps it and opens no other', `${await shown('CT-hint')} ${await shown('RT-hint')} ${under}`,
    'true false RT');
  await page.keyboard.press('Escape');
  checkThat('Escape hides the hint under the pointer', !(await shown('CT-hint')));
  await page.mouse.move(5, 5, { steps: 4 });
  await page.keyboard.press('Tab');
  for (let i = 0; i < 40 && (await page.evaluate(() => document.activeElement.id)) !== 'CT'; ++i) await page.keyboard.press('Tab');
  checkThat('and it shows again at the next focus of its box', await shown('CT-hint'));

  await calculate(page, '4700', '10', '100');
  await page.mouse.move(0, 0);
  const covered = await page.evaluate(() => {
    const w = document.getElementById('CT-warning').getBoundingClientRect();
    return [...document.querySelectorAll('#design label, #design input, #design select')].filter((e) => {
      const r = e.getBoundingClientRect();
      return r.width > 0 && r.left < w.right && r.right > w.left && r.top < w.bottom && r.bottom > w.top;
    }).map((e) => e.textContent || e.id);
  });
  check('at 1366×768 CT\'s warning covers nothing of the design', covered.join(', '), '');
  const snapshot = await page.accessibility.snapshot({ root: await page.$('#design-deviation'), interestingOnly: false });
  checkThat('the deviation\'s box is named with its unit', /偏差.*%/.test((snapshot && snapshot.name) || ''), snapshot && snapshot.name);
  await page.close();

  const dark = await open(browser, origin + '/', { scheme: 'dark' });
  const ratios = await dark.$$eval('[placeholder]', (boxes) => boxes.map((box) => {
    const rgb = (text) => text.match(/[\d.]+/g).slice(0, 3).map(Number);
    const luminance = (c) => {
      const [r, g, b] = c.map((v) => v / 255).map((v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [a, b] = [luminance(rgb(getComputedStyle(box, '::placeholder').color)), luminance(rgb(getComputedStyle(box).backgroundColor))];
    return `${box.id} ${((Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)).toFixed(2)}`;
  }));
  check('in dark mode every placeholder reads at 4.5:1 or more', ratios.filter((r) => Number(r.split(' ')[1]) < 4.5).join(', '), '');
  await dark.close();
}

async function checkHints(page) {
  await calculate(page, '103', '10', '100');
  const snapshot = await page.accessibility.snapshot({ root: await page.$('#CT'), interestingOnly: false });
  const description = (snapshot && snapshot.description) || '';
  checkThat('a screen reader hears how CT was read', description.includes('读作 10 nF（代码 10×10³ pF）'), description);
  checkThat('and what CT takes', description.includes('输入定时电容的代码'), description);
  // What the eye sees of a hint: the circuit's part; what the box takes is left to the ear.
  const seen = (id) => page.$eval(`#${id}-hint`, (hint) => getComputedStyle(hint).display !== 'none' &&
    hint.querySelector('.circuit').innerText.trim() + (hint.querySelector('.guide').offsetWidth > 1 ? ' + guide' : ''));
  await page.hover('#RD');
  check('the pointer over RD shows its hint', await seen('RD'), '读作 100 Ω');
  await page.focus('#F');
  const frequencyHint = await seen('F');
  checkThat('the focus in F shows the frequency\'s hint', String(frequencyHint).startsWith('振荡频率 14.6413 kHz\n每路输出'), frequencyHint);
}

// A likely misreading: its warning in a balloon beside the box after 计算, at the head of the
// box's hint, announced with the results; gone at the next keystroke.
async function checkWarnings(page) {
  const balloon = (id) => page.$eval(`#${id}-warning`, (b) => (b.hidden || getComputedStyle(b).display === 'none' ? null : b.textContent));
  await calculate(page, '4700', '10', '100');
  const warning = await balloon('CT');
  checkThat('CT 4700 shows its warning', /^⚠ CT 按代码读：4700 即 47 pF；/.test(warning || ''), warning);
  const place = await page.evaluate(() => {
    const box = document.getElementById('CT').getBoundingClientRect();
    const b = document.getElementById('CT-warning').getBoundingClientRect();
    return { gap: b.top - box.bottom, overlap: Math.min(box.right, b.right) - Math.max(box.left, b.left) };
  });
  checkThat('beside CT: just under it', place.gap >= 0 && place.gap < 20 && place.overlap > 0, JSON.stringify(place));
  checkThat('only there', (await balloon('RT')) === null && (await balloon('RD')) === null);
  checkThat('the results are still computed', (await value(page, 'F')).endsWith('KHZ'));
  checkThat('and announced with the warning', (await page.$eval('#announce', (e) => e.textContent)).endsWith('\n' + warning));
  const snapshot = await page.accessibility.snapshot({ root: await page.$('#CT'), interestingOnly: false });
  const description = (snapshot && snapshot.description) || '';
  checkThat('CT\'s hint begins with it', description.startsWith(warning + ' '), description);
  await page.type('#RT', '0');
  check('a keystroke takes the balloon away', await balloon('CT'), null);
  check('a plain code has none', (await calculate(page, '472', '10', '100')) && (await balloon('CT')), null);
  await calculate(page, '103', '10000', '100');
  checkThat('RT in ohms is warned of at RT', /^⚠ RT 以 kΩ 计：10000 即 10 MΩ/.test((await balloon('RT')) || ''), await balloon('RT'));
  await page.keyboard.press('Escape');
  check('Escape takes it away', await balloon('RT'), null);
  // Tabbing on from 计算 into the design section ends the warning: it stays over no box there.
  await calculate(page, '4700', '10', '100');
  for (let i = 0; i < 30 && (await page.evaluate(() => document.activeElement.id)) !== 'design-dead-time'; ++i)
    await page.keyboard.press('Tab');
  await page.keyboard.type('5');
  check('the focus moving on ends the warning', await balloon('CT'), null);
  await page.keyboard.press('Backspace');
}

// The design section's texts: a row's cells, the spread's lines, the picture's description.
const rowTexts = (page, index) => page.$$eval('#design-list tbody tr', (rows, i) =>
  rows[i] ? [...rows[i].cells].map((cell) => cell.textContent).join(' | ') : null, index);
// The best row of a design as the command line writes it, under its header (the '#' line).
const commandLineRow = (targets) => {
  const lines = execFileSync(program, ['--design', ...targets, '--count', '1'], { env: { ...process.env, LC_ALL: 'C.UTF-8' } })
    .toString().split('\n');
  const header = lines.filter((line) => line.startsWith('# ')).pop().slice(2);
  return header + '\n' + lines.find((line) => line !== '' && !line.startsWith('#')) + '\n';
};
// The captions of the list's columns whose cells the example rows below pin.
const listCaptions = ['CT', 'RT/kΩ', 'RD/Ω', 'F', 'T', '频率误差', '最坏频率误差', '死区时间范围', '每路输出', '最大占空比', '数据手册近似'];
// A row's cells under those of the list's captions, as a person finds them by the header.
const cellsUnder = (page, index, ...captions) => page.$$eval('#design-list tbody tr', (rows, i, names) => {
  const heads = [...document.querySelectorAll('#design-list thead th')].filter((th) => !th.hidden).map((th) => th.textContent);
  return names.map((name) => (rows[i] && heads.includes(name) ? rows[i].cells[heads.indexOf(name)].textContent : `(no ${name})`)).join(' | ');
}, index, captions);

async function typeTarget(page, id, text) {
  await page.$eval('#' + id, (box) => { box.value = ''; });
  await page.type('#' + id, text);
}

async function checkDesign(page) {
  const shown = (id) => page.$eval('#' + id, (e) => !e.hidden && e.getClientRects().length > 0);
  checkThat('the design section asks for the frequency and the dead time, a line each', !(await shown('design-result')) &&
            (await page.$eval('#design-reason', (e) => e.textContent)) === '频率未填写\n死区时间未填写');
  checkThat('and blames no box for it', await page.$eval('#design-frequency', (e) => !e.hasAttribute('aria-invalid')));
  check('the series and tolerances start as the design\'s defaults',
        await page.$$eval('#DesignForm select, #design-deviation, #design-max-frequency-error, #design-ct-tolerance, #design-resistor-tolerance',
          (boxes) => boxes.map((b) => b.value).join(' ')), 'target ±10% ±10% program E12 ±5% E24 ±1%');
  check('the bench\'s order, trimmer and its tolerance start as the design\'s defaults, folded',
        await page.$$eval('#design-rank, #design-trim, #design-trim-tolerance', (boxes) => boxes.map((b) => b.value).join(' ')) +
        (await page.$eval('#design-bench', (d) => (d.open ? ' open' : ' folded'))), 'dead-time fixed ±20% folded');

  // The list comes as the targets are typed: no button.
  await typeTarget(page, 'design-frequency', '100k');
  checkThat('a frequency alone asks for the dead time', (await page.$eval('#design-reason', (e) => e.textContent)) === '死区时间未填写');
  await typeTarget(page, 'design-dead-time', '500n');
  checkThat('with the dead time the list shows', await shown('design-result'));
  check('the best row for 100 kHz and 0.5 μs', await cellsUnder(page, 0, ...listCaptions),
        '332 = 3.3 nF | 4.3 | 110 | 100.2 KHZ | 471. ns | +0.208 % | 6.548 % | 443.8–500.4 ns | 50.1 kHz | 47.6 % | 90.73 kHz（误差外）');
  check('a row says its cells with their columns\' names, a unit after its number',
        (await page.$eval('#design-list tbody tr', (tr) => tr.getAttribute('aria-label'))).split('，').slice(0, 11).join('，'),
        'CT 332 = 3.3 nF，RT 4.3 kΩ，RD 110 Ω，F 100.2 KHZ，T 471. ns，频率误差 +0.208 %，最坏频率误差 6.548 %，死区时间范围 443.8–500.4 ns，每路输出 50.1 kHz，最大占空比 47.6 %，数据手册近似 90.73 kHz（误差外）');
  checkThat('the list\'s size is announced', (await page.$eval('#design-count', (e) => e.textContent)).startsWith('列出 10 组，最好的一组：CT 332 = 3.3 nF'));
  check('the reason\'s live region stays in the accessibility tree while it is empty', await page.$eval('#design-reason',
    (e) => `${e.textContent === ''} ${getComputedStyle(e).display !== 'none'} ${e.getAttribute('aria-live')}`), 'true true polite');
  check('the list holds ten rows', await page.$$eval('#design-list tbody tr', (rows) => rows.length), 10);
  check('and the first is selected', await page.$eval('#design-list tbody tr[aria-selected="true"]', (r) => r.sectionRowIndex), 0);
  check('its spread', await page.$$eval('#design-spread li', (items) => items.map((i) => i.textContent).join(' / ')),
        '按 CT 误差 ±5%、电阻误差 ±1%： / 振荡频率 94.5–107 kHz / 每路输出频率 47.2–53.3 kHz / 死区时间 444–500 ns / 每路最大占空比 47.6–47.7 %' +
        ' / 数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD))：90.73 kHz');
  check('the picture says the outputs are at their largest duty', await page.$eval('#design-legend', (e) => e.textContent),
        '输出 A、B 按最大占空比画出');
  // The selected row copies with the columns' names first, as a spreadsheet takes it.
  await page.click('#design-copy');
  check('复制此行 copies the row as the command line writes it: its header, numbers without units',
        await page.evaluate(() => navigator.clipboard.readText()), commandLineRow(['--frequency', '100k', '--dead-time', '500n']));
  // The targets are in the address: a reload keeps the design.
  check('the address holds the targets', await page.evaluate(() => {
    const query = new URLSearchParams(location.search);
    return `${query.get('f')} ${query.get('d')} ${query.get('dev')}`;
  }), '100k 500n 10');
  const picture = await page.$eval('#design-waveform', (svg) => ({
    traces: svg.querySelectorAll('polyline').length, dead: svg.querySelectorAll('rect.dead').length,
    words: [...svg.querySelectorAll('text')].map((t) => t.textContent).join(' '),
    label: svg.getAttribute('aria-label'),
  }));
  checkThat('its waveforms: CT, the clock, A and B, two dead times', picture.traces === 4 && picture.dead === 2, JSON.stringify(picture));
  checkThat('with the period and the dead time marked', picture.words.includes('周期 9.9792 μs') && picture.words.includes('死区 471.9 ns'), picture.words);
  checkThat('and said in words to a screen reader', picture.label.startsWith('两个振荡周期，每个 9.9792 μs'), picture.label);

  // 代入计算器 fills the calculator's boxes and computes: F and T are the row's.
  await page.click('#design-apply');
  check('代入计算器 fills the three boxes', `${await value(page, 'CT')} ${await value(page, 'RT')} ${await value(page, 'RD')}`, '332 4.3 110');
  check('and computes the row\'s F and T', `${await value(page, 'F')} | ${await value(page, 'T')}`, '100.2 KHZ | 471. ns');

  // The keyboard: down a row, Enter hands it over; a double click does too.
  await page.focus('#design-list tbody tr[aria-selected="true"]');
  await page.keyboard.press('ArrowDown');
  check('the down key selects the next row', await page.evaluate(() => document.activeElement.sectionRowIndex), 1);
  await page.keyboard.press('Enter');
  check('Enter on the list hands its row over', `${await value(page, 'RD')} | ${await value(page, 'T')}`, '120 | 514. ns');
  await page.click('#design-list tbody tr:nth-child(3)', { clickCount: 2 });
  check('so does a double click', `${await value(page, 'CT')} ${await value(page, 'RT')} ${await value(page, 'RD')}`, '472 3 82');

  // Each output's frequency, and a CT the designer has.
  await page.click('#design-per-output');
  await typeTarget(page, 'design-frequency', '50k');
  check('50 kHz per output is 100 kHz of the oscillator', await cellsUnder(page, 0, 'F'), '100.2 KHZ');
  await typeTarget(page, 'design-frequency', '100k');
  await typeTarget(page, 'design-ct', '4n7');
  checkThat('a CT the designer has fixes the list\'s CT', (await page.$$eval('#design-list tbody td.ct', (cells) => cells.map((c) => c.textContent)))
    .every((text) => text === '472 = 4.7 nF'));
  await typeTarget(page, 'design-ct', '');
  await page.click('input[name="frequencyOf"][value="oscillator"]');

  // 至少: a floor for the dead time at every corner, the frequency within the bound.
  await page.select('#design-dead-time-mode', 'atLeast');
  await typeTarget(page, 'design-dead-time', '400n');
  check('at least 400 ns: the best row by the floor', await cellsUnder(page, 0, 'CT', 'RT/kΩ', 'RD/Ω', '最坏频率误差', '死区时间范围'),
        '332 = 3.3 nF | 4.3 | 100 | 7.008 % | 403.5–455.0 ns');
  checkThat('the deviation waits and the bound reads', await page.$eval('#design-deviation', (e) => e.disabled) &&
            !(await page.$eval('#design-max-frequency-error', (e) => e.disabled)));
  await typeTarget(page, 'design-rt', '6k8; 4.3');
  checkThat('the RTs one has are the list\'s', (await page.$$eval('#design-list tbody td.rt', (cells) => cells.map((c) => c.textContent)))
    .every((text) => text === '4.3' || text === '6.8'));
  await typeTarget(page, 'design-rt', '');
  await page.select('#design-formula', 'datasheet');
  checkThat('the datasheets\' formula ranks, the line over the list says so',
            (await page.$eval('#design-none-within', (e) => e.textContent)).startsWith('按数据手册近似式'));
  await page.select('#design-formula', 'program');
  await page.select('#design-dead-time-mode', 'target');
  await typeTarget(page, 'design-dead-time', '500n');

  // Targets that cannot be met: a reason in place of the list, at the box concerned.
  await typeTarget(page, 'design-dead-time', '20u');
  check('a dead time as long as the period is refused', await page.$eval('#design-reason', (e) => e.textContent), '死区时间须短于振荡周期 10 μs');
  checkThat('in place of the list', !(await shown('design-result')));
  check('the dead-time box says so', await page.$eval('#design-dead-time', (b) => `${b.getAttribute('aria-invalid')} ${b.getAttribute('aria-describedby')}`),
        'true design-reason design-dead-time-guide');
  await typeTarget(page, 'design-dead-time', '500n');
  await typeTarget(page, 'design-ct-tolerance', '100');
  check('a tolerance the spread cannot take is named where the spread was', await page.$eval('#design-tolerance-reason', (e) => e.textContent), 'CT 误差超出范围');
  checkThat('while the list stays', await shown('design-result') && (await rowTexts(page, 0)).startsWith('332 = 3.3 nF'));
  await typeTarget(page, 'design-ct-tolerance', '5');

  // What a designer is told over the list: nothing close, a closer one left out, RD 0.
  await typeTarget(page, 'design-frequency', '400k');
  await typeTarget(page, 'design-dead-time', '2u');
  checkThat('nothing close is said over the list', (await page.$eval('#design-none-within', (e) => e.textContent))
    .includes('\n最接近的组合仍差 -60.107 %'));
  await typeTarget(page, 'design-dead-time', '0.2u');
  check('a closer one left out is named', (await page.$eval('#design-none-within', (e) => e.textContent)).split('\n')[1],
        '已略去更接近目标的 152 / 2.2 / 110（412.3 kHz）：振荡频率超出数据手册的 100 Hz–400 kHz');
  await typeTarget(page, 'design-frequency', '1k');
  await typeTarget(page, 'design-dead-time', '0');
  checkThat('RD 0 gets its note under the spread', (await page.$$eval('#design-spread li', (items) => items.map((i) => i.textContent)))
    .some((line) => line.startsWith('RD 为 0：')));
  // A link with targets designs at once, and survives a reload.
  const link = await page.evaluate(() => location.href);
  await page.reload();
  await ready(page);
  check('a reload keeps the targets', `${await value(page, 'design-frequency')} ${await value(page, 'design-dead-time')}`, '1k 0');
  check('and the list', await cellsUnder(page, 0, 'CT', 'RT/kΩ', 'RD/Ω'), '223 = 22 nF | 68 | 0');
  checkThat('the link was a link', link.includes('f=1k'), link);
  await typeTarget(page, 'design-frequency', '100k');
  await typeTarget(page, 'design-dead-time', '500n');
  await checkBench(page);
}

// The bench, folded under the list: the board's parts from the calculator's boxes at a press,
// the frequency measured calibrating the list, the trimmer's columns coming with it.
async function checkBench(page) {
  await calculate(page, '332', '4.3', '100');
  await page.select('#design-dead-time-mode', 'atLeast');
  await typeTarget(page, 'design-dead-time', '400n');
  await page.click('#design-bench > summary');
  await page.click('#design-board-from-calculator');
  check('取计算器的值 takes the calculator\'s boxes',
        await page.$$eval('#design-board-ct, #design-board-rt, #design-board-rd', (boxes) => boxes.map((b) => b.value).join(' ')),
        '332 4.3 100');
  checkThat('until the frequency measured is typed, it is asked for',
            (await page.$eval('#design-reason', (e) => e.textContent)).includes('实测频率未填写'));
  await typeTarget(page, 'design-measured-frequency', '93.1k');
  checkThat('the factors are said over the list', (await page.$eval('#design-none-within', (e) => e.textContent))
    .includes('按实测电路 332 / 4.3 / 100 校准'));
  check('and the list is the calibrated one', await cellsUnder(page, 0, 'CT', 'RT/kΩ', 'RD/Ω'), '102 = 1 nF | 13 | 330');
  for (const id of ['design-board-ct', 'design-board-rt', 'design-board-rd', 'design-measured-frequency'])
    await typeTarget(page, id, '');
  await page.select('#design-trim', 'trim');
  checkThat('a trimmer greys out the bound and the order', await page.$eval('#design-max-frequency-error', (b) => b.disabled) &&
            await page.$eval('#design-rank', (b) => b.disabled) && !(await page.$eval('#design-trim-tolerance', (b) => b.disabled)));
  check('its columns come with it', await cellsUnder(page, 0, 'CT', 'RT/kΩ', 'RD/Ω', '微调电阻'), '472 = 4.7 nF | 2.4 | 91 | 1 kΩ');
  await page.select('#design-trim', 'fixed');
  await page.select('#design-dead-time-mode', 'target');
  await typeTarget(page, 'design-dead-time', '500n');
  await page.click('#design-bench > summary');
  // Back to the top, as the wheel takes a reader there.
  await page.mouse.wheel({ deltaY: -10000 });
  await page.waitForFunction(() => window.scrollY === 0);
}

async function checkPrivacy(page, origin, requested) {
  checkThat('the page asks for nothing beyond its own files',
            requested.every((url) => url.startsWith(origin + '/')), requested.filter((u) => !u.startsWith(origin)).join(' '));
  check('the page sets no cookies', (await page.cookies()).length, 0);
  const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
  checkThat('its policy allows only its own files', /default-src 'none'/.test(policy) && !/https?:/.test(policy), policy);
}

async function checkCommaLanguage(browser, origin) {
  const page = await browser.newPage();
  const session = await page.createCDPSession();
  await session.send('Emulation.setLocaleOverride', { locale: 'de-DE' });
  await session.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: 'de-DE' });
  await page.goto(origin + '/', { timeout: patience });
  await ready(page);
  check('in German the results take a comma', (await calculate(page, '103', '10', '100')).join(' | '), '14,64 KHZ | 1,3 μs');
  check('and a comma is read', (await calculate(page, '103', '1,5', '0')).join(' | '),
        (await calculate(page, '103', '1.5', '0')).join(' | '));
  await calculate(page, '103', '10', '1.000');
  const grouped = await page.$eval('#RD-warning', (b) => (b.hidden ? null : b.textContent));
  check('where a point groups digits, 1.000 is asked about', grouped, '⚠ RD 1.000 读作 1；若指 1000，请写 1000');
  await typeTarget(page, 'design-frequency', '0,1M');
  await typeTarget(page, 'design-dead-time', '0,5u');
  check('the design reads and writes a comma', await cellsUnder(page, 0, ...listCaptions),
        '332 = 3,3 nF | 4,3 | 110 | 100,2 KHZ | 471, ns | +0,208 % | 6,548 % | 443,8–500,4 ns | 50,1 kHz | 47,6 % | 90,73 kHz（误差外）');
  await page.click('#design-apply');
  check('and hands its texts over as the boxes take them', `${await value(page, 'RT')} | ${await value(page, 'F')}`, '4,3 | 100,2 KHZ');
  // A link made here works in every language: its numbers are written with '.'.
  await calculate(page, '472', '4,7', '0');
  const link = await page.evaluate(() => location.href);
  const query = new URL(link).searchParams;
  check('a link made in German writes its numbers with a point', `${query.get('ct')} ${query.get('rt')} ${query.get('rd')}`, '472 4.7 0');
  await page.close();
  const chinese = await browser.newPage();
  const zh = await chinese.createCDPSession();
  await zh.send('Emulation.setLocaleOverride', { locale: 'zh-CN' });
  await zh.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: 'zh-CN' });
  await chinese.goto(link, { timeout: patience });
  await ready(chinese);
  check('and computes in a Chinese browser', `${await value(chinese, 'F')} | ${await value(chinese, 'T')}`,
        (await calculate(chinese, '472', '4.7', '0')).join(' | '));
  checkThat('not as 非数字', (await value(chinese, 'F')) !== '非数字');
  // Parameter names in any case.
  await chinese.goto(origin + '/?CT=103&Rt=10&rD=100', { timeout: patience });
  await ready(chinese);
  check('a link\'s names are read in any case', `${await value(chinese, 'F')} | ${await value(chinese, 'T')}`, '14.64 KHZ | 1.3 μs');
  await chinese.close();
}

// Nothing covers what a person reaches for: at each size, with the mouse or a finger, after
// typing into a box, a click or tap at the middle of every other box and of 计算 lands there,
// whatever hint or warning shows; and 计算 computes with RD's hint open.
async function checkReach(browser, origin, width, height, touch) {
  const page = await open(browser, origin + '/', { width, height, touch });
  const size = `${width}×${height}${touch ? ' (touch)' : ''}`;
  const press = async (id) => {
    await page.$eval('#' + id, (e) => e.scrollIntoView({ block: 'center' }));
    const [x, y] = await page.$eval('#' + id, (e) => {
      const r = e.getBoundingClientRect();
      return [r.x + r.width / 2, r.y + r.height / 2];
    });
    if (touch) await page.touchscreen.tap(x, y); else await page.mouse.click(x, y);
  };
  const active = () => page.evaluate(() => document.activeElement.id);
  const missed = [];
  for (const from of ['CT', 'RT', 'RD', 'F', 'T']) {
    for (const to of ['CT', 'RT', 'RD', 'F', 'T', 'Command1']) {
      if (to === from) continue;
      await press(from);
      await page.keyboard.type(from === 'CT' ? '4700' : '10'); // 4700 gets a warning at 计算
      await press(to);
      if ((await active()) !== to) missed.push(`${from}→${to} reached ${await active()}`);
    }
  }
  check(`at ${size} every box and 计算 take the click meant for them`, missed.join(', '), '');
  for (const [id, text] of [['CT', '103'], ['RT', '10'], ['RD', '100']]) {
    await press(id);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.type(text);
  }
  await press('Command1');
  check(`at ${size} 计算 computes with RD's hint open`, `${await value(page, 'F')} | ${await value(page, 'T')}`, '14.64 KHZ | 1.3 μs');
  await page.close();
}

// A hint as WCAG 1.4.13 asks: the pointer moves from the box onto the hint and it stays; Escape
// hides it and leaves the focus where it was.
async function checkHintRules(browser, origin) {
  const page = await open(browser, origin + '/');
  const shown = (id) => shownOn(page, id);
  const middle = (id) => middleOf(page, id);
  await page.mouse.click(...(await middle('F')));
  const [bx, by] = await middle('RT');
  await page.mouse.move(bx, by);
  checkThat('a hint shows while the pointer is over its box', await shown('RT-hint'));
  const [hx, hy] = await middle('RT-hint');
  await page.mouse.move(hx, hy, { steps: 10 });
  checkThat('and stays while the pointer moves onto it', await shown('RT-hint'));
  await page.mouse.move(5, 5);
  checkThat('and goes when the pointer leaves both', !(await shown('RT-hint')));
  await page.mouse.click(...(await middle('RD')));
  checkThat('the focused box shows its hint', await shown('RD-hint'));
  await page.keyboard.press('Escape');
  check('Escape hides it and leaves the focus where it was', `${await shown('RD-hint')} ${await page.evaluate(() => document.activeElement.id)}`, 'false RD');
  await page.keyboard.press('Tab');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  checkThat('and it shows again once the focus comes back', await shown('RD-hint'));
  await page.close();
}

// A first visit over a slow network (DevTools' "Slow 3G": 2 s of latency, about 50 KB/s): the
// page says the calculation is loading, keeps what is typed, and computes once it has loaded
// when Enter was pressed meanwhile. The time to a link's first result is reported, not judged.
async function slowPage(browser) {
  const context = await browser.createBrowserContext(); // no cache, no service worker yet
  const page = await context.newPage();
  page.setDefaultTimeout(patience);
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', {
    offline: false, latency: 2000, downloadThroughput: 50000, uploadThroughput: 50000,
  });
  return { page, context };
}

async function checkSlowStart(browser, origin) {
  const { page, context } = await slowPage(browser);
  await page.goto(origin + '/', { waitUntil: 'domcontentloaded' });
  await page.waitForSelector('#CT');
  const loading = () => page.$eval('#loading', (e) => (e.hidden ? '' : e.textContent));
  const early = await page.evaluate(() => performance.getEntriesByName('korvane-calculator-ready').length === 0);
  check('on a slow first visit the page says the calculation is loading', early ? await loading() : '正在载入计算……',
        '正在载入计算……');
  await page.type('#CT', '103');
  await page.keyboard.press('Tab');
  await page.type('#RT', '10');
  await page.keyboard.press('Tab');
  await page.type('#RD', '100');
  await page.keyboard.press('Enter');
  if (early && await page.evaluate(() => performance.getEntriesByName('korvane-calculator-ready').length === 0))
    check('Enter meanwhile is taken, and said so', await loading(), '正在载入计算……载入后即计算');
  await ready(page);
  await page.waitForFunction(() => document.getElementById('F').value !== '');
  check('once loaded it computes what was typed', `${await value(page, 'F')} | ${await value(page, 'T')} | ${await loading()}`,
        '14.64 KHZ | 1.3 μs | ');
  await context.close();

  const link = await slowPage(browser);
  await link.page.goto(origin + '/?ct=103&rt=10&rd=100');
  await ready(link.page);
  const first = await link.page.evaluate(() => performance.getEntriesByName('korvane-first-result')[0].startTime);
  console.log(`# Slow 3G, a link's first result: ${(first / 1000).toFixed(1)} s`);
  await link.context.close();
}

// At 200 % zoom (half the CSS pixels of a phone 390 wide and of a 1366 screen) the page does not
// scroll sideways, and every "误差 ±" and "偏差 ±" stays on the line of its box.
async function checkZoom(browser, origin) {
  for (const [width, height, touch] of [[195, 422, true], [683, 384, false]]) {
    const page = await open(browser, origin + '/?ct=4700&rt=10&rd=100&f=100k&d=500n', { width, height, touch });
    check(`at ${width} CSS pixels (200 % zoom) the page is as wide as the screen`,
          await page.evaluate(() => document.documentElement.scrollWidth), width);
    const apart = await page.$$eval('.pair label', (labels) => labels.filter((label) => {
      const l = label.getBoundingClientRect();
      const b = document.getElementById(label.htmlFor).getBoundingClientRect();
      const middle = (l.top + l.bottom) / 2;
      return middle < b.top || middle > b.bottom;
    }).map((label) => label.htmlFor));
    check(`at ${width} CSS pixels each tolerance's label stays beside its box`, apart.join(' '), '');
    await page.close();
  }
}

// The share button: the system's sharing where the browser has it, else the link to the
// clipboard, the values and targets shown in it.
async function checkShare(page) {
  await calculate(page, '103', '10', '100');
  const sharing = await page.evaluate(() => 'share' in navigator);
  if (sharing) {
    checkThat('the share button is there for the system\'s sharing', await page.$eval('#share', (b) => !b.disabled));
    return;
  }
  await page.click('#share');
  await page.waitForFunction(() => document.getElementById('share-said').textContent !== '');
  check('without the system\'s sharing, 分享链接 copies the link', await page.evaluate(async () =>
    `${await navigator.clipboard.readText() === location.href} ${document.getElementById('share-said').textContent}`), 'true 已复制链接');
}

// A first visit fetches each file once: the service worker that keeps them offline asks the
// server whether they changed instead of fetching them again.
async function checkFetchedOnce(browser) {
  const server = await serve(site);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.setDefaultTimeout(patience);
  await page.goto(server.origin + '/');
  await ready(page);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((done) => setTimeout(done, 50));
  });
  const twice = [...server.sent()].filter(([, times]) => times > 1).map(([name, times]) => `${name} ${times}×`);
  check('a first visit fetches each file once, the service worker\'s copies included', twice.join(', '), '');
  await context.close();
  await server.stop();
}

// Printed: one A4 page, no buttons, every design row in black on white, the selected one bold,
// and no focus ring on the focused box.
async function checkPrint(browser, origin) {
  const page = await open(browser, origin + '/?ct=103&rt=10&rd=100&f=100k&d=500n');
  await page.mouse.click(...(await middleOf(page, 'CT')));
  await page.emulateMediaType('print');
  const printed = await page.evaluate(() => {
    const shown = (e) => getComputedStyle(e).display !== 'none';
    const rows = [...document.querySelectorAll('#design-list tbody tr')].filter(shown);
    const look = (row) => `${getComputedStyle(row).backgroundColor} ${getComputedStyle(row.cells[0]).color} ${getComputedStyle(row.cells[0]).fontWeight}`;
    return {
      buttons: [...document.querySelectorAll('button')].filter((b) => b.getClientRects().length > 0).length,
      rows: rows.length,
      selected: rows[0] ? look(rows[0]) : '',
      other: rows[1] ? look(rows[1]) : '',
      results: `${document.getElementById('F').value} ${shown(document.getElementById('calculator-waveform'))}`,
      focus: `${document.activeElement.id} ${getComputedStyle(document.activeElement).outlineStyle}`,
    };
  });
  check('printed: no buttons, every row black on white, the selected one bold, the results and their waveforms, no focus ring',
        JSON.stringify(printed),
        JSON.stringify({ buttons: 0, rows: 10, selected: 'rgb(255, 255, 255) rgb(0, 0, 0) 700',
          other: 'rgb(255, 255, 255) rgb(0, 0, 0) 400', results: '14.64 KHZ true', focus: 'CT none' }));
  await page.screenshot({ path: path.join(shots, 'web-print.png'), fullPage: true });
  const pdf = await page.pdf({ format: 'A4', printBackground: true });
  check('and on one A4 page', (Buffer.from(pdf).toString('latin1').match(/\/Type\s*\/Page[^s]/g) || []).length, 1);
  await page.close();
}

// The pictures of the page for the README, light and dark: a laptop's screen with a warning and
// the design's list, a phone's with the warning and with the list.
async function takeScreenshots(browser, origin) {
  for (const scheme of ['light', 'dark']) {
    const page = await open(browser, origin + '/?f=100k&d=500n', { scheme });
    await calculate(page, '103', '10', '100');
    await page.mouse.move(0, 0);
    await page.screenshot({ path: path.join(shots, `web-1366x768-derived-${scheme}.png`) });
    await calculate(page, '4700', '10', '100');
    await page.mouse.move(0, 0);
    await page.screenshot({ path: path.join(shots, `web-1366x768-${scheme}.png`) });
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
    await ready(page);
    await calculate(page, '4700', '10', '100');
    await page.mouse.move(0, 0);
    await page.screenshot({ path: path.join(shots, `web-390x844-${scheme}.png`) });
    await page.$eval('#design-title', (title) => title.scrollIntoView());
    await page.screenshot({ path: path.join(shots, `web-390x844-design-${scheme}.png`) });
    // The values a result gives, in sight under the calculator, without a hover.
    await page.$eval('#F', (box) => box.scrollIntoView({ block: 'start' }));
    await page.mouse.move(0, 0);
    await page.screenshot({ path: path.join(shots, `web-390x844-derived-${scheme}.png`) });
    await page.close();
  }
}

// WCAG 2.2 AA as axe-core checks it, in each state of the page, at a desktop's and a phone's
// size: no violation.
async function checkAccessibility(browser, origin) {
  for (const [width, height, touch, scheme] of [[1366, 768, false, 'light'], [390, 844, true, 'light'],
    [1366, 768, false, 'dark'], [390, 844, true, 'dark']]) {
    const page = await browser.newPage();
    page.setDefaultTimeout(patience);
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await page.setBypassCSP(true); // for axe-core's own script
    await page.setViewport({ width, height, isMobile: touch, hasTouch: touch });
    await page.goto(origin + '/');
    await ready(page);
    await page.addScriptTag({ path: require.resolve('axe-core') });
    const violations = async (state) => {
      const found = await page.evaluate(async () => (await axe.run(document, {
        runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'],
      })).violations.map((v) => `${v.id} at ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
      check(`axe-core at ${width}×${height}, ${scheme}, ${state}: no violation`, found.join('; '), '');
    };
    await violations('empty');
    await calculate(page, '103', '10', '100');
    await violations('with results');
    await calculate(page, '4700', '10', '100');
    await violations('with a warning');
    await typeTarget(page, 'design-frequency', '100k');
    await typeTarget(page, 'design-dead-time', '500n');
    await page.focus('#design-list tbody tr[aria-selected="true"]');
    await violations('with the design list');
    await typeTarget(page, 'design-dead-time', '20u');
    await violations('with the design\'s reason');
    await page.close();
  }
}

async function main() {
  const server = await serve(site);
  const origin = server.origin;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-chromium-'));
  const browser = await launch('chromium', { profile });
  try {
    // The page's copy button writes to the clipboard, which the test reads back.
    await browser.defaultBrowserContext().overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const page = await browser.newPage();
    page.setDefaultTimeout(patience);
    const requested = [];
    page.on('request', (request) => requested.push(request.url()));
    const problems = [];
    page.on('console', (m) => { if (m.type() === 'error') problems.push(`${m.text()} (${m.location().url})`); });
    page.on('pageerror', (e) => problems.push(String(e)));
    await page.setViewport({ width: 1366, height: 768 });

    // A shared link computes at once; the time until its result is the page's start.
    await page.goto(origin + '/?ct=102&rt=10&rd=100');
    await ready(page);
    check('a link with values computes', `${await value(page, 'F')} | ${await value(page, 'T')}`, '146.4 KHZ | 130 ns');
    const firstResult = await page.evaluate(() => performance.getEntriesByName('korvane-first-result')[0].startTime);
    console.log(`# load to first result: ${firstResult.toFixed(0)} ms`);

    // A parameter given twice counts with its last value; no box holds more than a value needs.
    await page.goto(origin + '/?ct=472&ct=103&rt=10&rd=100');
    await ready(page);
    check('a parameter given twice takes its last value', `${await value(page, 'CT')} | ${await value(page, 'F')}`,
          '103 | 14.64 KHZ');
    await page.$eval('#CT', (box) => { box.value = ''; });
    await page.type('#CT', '7'.repeat(450));
    check('a box takes no more than 400 characters', (await value(page, 'CT')).length, 400);
    await page.goto(origin + '/?ct=' + '7'.repeat(5000) + '&rt=10&rd=100');
    await ready(page);
    check('nor from a link', (await value(page, 'CT')).length, 400);
    // A list of parts is cut after its last whole value: 10.55, which the 400th character
    // parts, is left out whole, and the note beside the lists says so; the rows take 4.3 alone.
    await page.goto(origin + '/?f=100k&d=500n&frt=' + encodeURIComponent('4.3 '.repeat(99) + '10.55 6.8'));
    await ready(page);
    check('a linked list cut after its last whole value', (await value(page, 'design-rt')).split(' ').pop(), '4.3');
    check('the note says which values were left out', await page.$eval('#design-rt-cut', (e) => e.textContent),
          'RT 的列表超过 400 个字符，只留下了前 99 个值；略去了 10.55、6.8');
    check('the rows take the values listed', [...new Set((await page.$$eval('#design-list tbody tr td.rt',
          (cells) => cells.map((c) => c.textContent))))].join(' '), '4.3');
    check('the address keeps whole values', new URL(page.url()).searchParams.get('frt').split(' ').pop(), '4.3');

    await page.goto(origin + '/');
    await ready(page);
    await checkLikeTheWindow(page);
    await checkCalculation(page);
    await checkHints(page);
    await checkDerived(page);
    await checkWarnings(page);
    await checkDesign(page);
    await checkShare(page);
    await checkPrivacy(page, origin, requested);
    for (const [width, height, touch] of [[800, 600, false], [1366, 768, false], [390, 844, true], [320, 568, true]])
      await checkReach(browser, origin, width, height, touch);
    await checkAccessibility(browser, origin);
    await checkHintRules(browser, origin);
    await checkPolish(browser, origin);
    await checkSlowStart(browser, origin);
    await checkZoom(browser, origin);
    await checkPrint(browser, origin);
    await checkFetchedOnce(browser);
    await takeScreenshots(browser, origin);

    // The screenshots: the window's arrangement with a hint open beside the design of 100 kHz
    // and 0.5 μs, and a phone's column, at its top with a warning and at the design's list.
    await calculate(page, '103', '10', '100');
    await page.hover('#CT');
    await page.screenshot({ path: path.join(shots, 'web-1366x768.png') });
    const fits = await page.$eval('#design-waveform', (svg) => svg.getBoundingClientRect().bottom);
    checkThat('on a 1366×768 screen the design\'s waveforms are in view', fits <= 768, `bottom at ${fits}`);
    await page.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
    await ready(page); // a phone's viewport loads the page again, from its link
    await calculate(page, '4700', '10', '100');
    await page.mouse.move(0, 0);
    checkThat('on a phone the warning is under CT', await page.$eval('#CT-warning', (b) => !b.hidden &&
      b.getBoundingClientRect().top >= document.getElementById('CT').getBoundingClientRect().bottom));
    await page.screenshot({ path: path.join(shots, 'web-360x740.png') });
    const warned = await page.evaluate(() => document.documentElement.scrollWidth);
    checkThat('and the page still fits 360 pixels', warned <= 360, `${warned} px`);
    await typeTarget(page, 'design-frequency', '100k');
    await typeTarget(page, 'design-dead-time', '500n');
    await page.$eval('#design-title', (title) => title.scrollIntoView());
    await page.screenshot({ path: path.join(shots, 'web-360x740-design.png') });
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    checkThat('the page fits a phone 360 pixels wide, the design\'s list too', width <= 360, `${width} px`);
    await page.setViewport({ width: 1366, height: 768 });
    await ready(page);

    await checkCommaLanguage(browser, origin);

    // Offline: the service worker has the files; with the server gone the page still computes.
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.reload();
    await ready(page);
    checkThat('a service worker holds the page', await page.evaluate(() => !!navigator.serviceWorker.controller));
    await server.stop();
    const gone = await fetch(origin + '/').then(() => false, () => true);
    checkThat('the server is stopped', gone);
    await page.goto(origin + '/?ct=104&rt=1&rd=0');
    await ready(page);
    check('offline, a link still computes', await value(page, 'F'), '14.92 KHZ');
    check('offline, 计算 still computes', (await calculate(page, '103', '10', '100')).join(' | '), '14.64 KHZ | 1.3 μs');
    checkThat('nothing went wrong in the page', problems.length === 0, problems.join('; '));
  } finally {
    await browser.close();
    await server.stop().catch(() => {});
    fs.rmSync(profile, { recursive: true, force: true });
  }
  done();
}

main().catch((error) => {
  console.log(`not ok - ${error.stack || error}`);
  process.exitCode = 1;
});
