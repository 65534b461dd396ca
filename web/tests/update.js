// A returning visitor gets a new version of the site, in Chromium and in Firefox ESR, from two
// servers: Python's http.server, which sends Last-Modified and no Cache-Control, and the one of
// `make serve`, which lets browsers keep the files named after their contents. Version 1 is
// served with file dates 30 days old and visited with a profile kept on disk; then version 2,
// built again from the page's sources with a change to the page and to its script, is served
// from the same place and visited again with that profile. The page says at once that version 2
// is ready, and one tap shows it; a visitor who reloads every 1.5 s has it by the third reload;
// and the new version brings only the files that changed. The test makes none of the browser's
// checks itself.
// node update.js <site folder> <WebAssembly build> <source tree>
'use strict';
const { execFileSync, spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { check, checkThat, done } = require('./checks.js');
const { launch, names, open, patience, ready } = require('./browsers.js');
const { serve } = require('./server.js');

const [site, wasm, source] = process.argv.slice(2);

// Version 1: the site as built, its files 30 days old.
function writeFirstVersion(folder) {
  fs.rmSync(folder, { recursive: true, force: true });
  fs.cpSync(site, folder, { recursive: true });
  const old = new Date(Date.now() - 30 * 24 * 3600 * 1000);
  for (const name of fs.readdirSync(folder)) fs.utimesSync(path.join(folder, name), old, old);
}

// Version 2 over version 1, as its build writes it: a mark in the page and a line more in its
// script, so that the page and the page's script change and every other file stays.
function writeSecondVersion(folder, work) {
  const page = path.join(work, 'page');
  fs.rmSync(page, { recursive: true, force: true });
  fs.cpSync(path.join(source, 'web/page'), page, { recursive: true });
  const html = path.join(page, 'index.html.in');
  fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace('<head>', '<head>\n<meta name="korvane-test-version" content="2">'));
  fs.appendFileSync(path.join(page, 'app.js'), 'window.korvaneTestVersion = 2;\n');
  execFileSync('cmake', [`-DSITE=${folder}`, `-DPAGE=${page}`, `-DRESOURCES=${path.join(source, 'resources')}`,
    `-DMODULE=${path.join(wasm, 'web/korvane.js')}`, `-DDESIGN_MODULE=${path.join(wasm, 'web/korvane-design.js')}`,
    `-DTEXTS=${path.join(wasm, 'web/pagetexts.txt')}`, '-P', path.join(source, 'web/site.cmake')], { stdio: 'inherit' });
}

// Python's own static server on 127.0.0.1, on the port given or a free one.
function pythonServer(folder, port = 0) {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', String(port), '--directory', folder],
                        { stdio: ['ignore', 'pipe', 'ignore'] });
    let said = '';
    child.stdout.on('data', (data) => {
      said += data;
      const found = /port (\d+)/.exec(said);
      if (found) {
        resolve({
          origin: `http://127.0.0.1:${found[1]}`, port: Number(found[1]), sent: () => null,
          stop: () => new Promise((done) => { child.removeAllListeners('exit'); child.on('exit', done); child.kill(); }),
        });
      }
    });
    child.on('exit', () => reject(new Error('http.server ended')));
  });
}
// The server of `make serve`, on the port given or a free one.
const projectServer = (folder, port = 0) => serve(folder, { port });

// The version the page shows.
const versionShown = (page) => page.evaluate(() => {
  const mark = document.querySelector('meta[name="korvane-test-version"]');
  return mark ? mark.content : '1';
});

// A first visit: the page, until its worker keeps it for the next.
async function firstVisit(name, profile, origin) {
  const browser = await launch(name, { profile });
  try {
    const page = await open(browser, origin + '/');
    await page.waitForFunction(() => !!navigator.serviceWorker.controller);
    await page.reload();
    await ready(page);
    return `${await versionShown(page)} ${await page.evaluate(() => !!navigator.serviceWorker.controller)}`;
  } finally {
    await browser.close();
  }
}

// A returning visit as the visitor makes it, with nothing but the browser's own checks: the
// page as it opens, then, once it says a new version is ready, a tap on 更新, and a reload.
async function tappingVisit(name, profile, origin) {
  const browser = await launch(name, { profile });
  try {
    const page = await open(browser, origin + '/');
    const opened = await versionShown(page);
    const since = Date.now();
    if (opened === '1') await page.waitForSelector('#new-version:not([hidden])');
    const said = Date.now() - since;
    let tapped = opened;
    if (opened === '1') {
      const [x, y] = await page.$eval('#take-new-version', (b) => {
        const r = b.getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2];
      });
      await Promise.all([page.waitForNavigation(), page.mouse.click(x, y)]);
      await ready(page);
      tapped = await versionShown(page);
    }
    await page.reload();
    await ready(page);
    console.log(`# ${name}: the new version was said ready ${said} ms after the page had opened`);
    return `${opened === '1' ? 'said' : 'shown'} ${tapped} ${await versionShown(page)}`;
  } finally {
    await browser.close();
  }
}

// A returning visitor who presses reload every 1.5 s, whatever the page is doing (the interval
// is the visitor's, not a wait for the page): how many reloads until version 2 shows, up to 10.
async function reloadingVisit(name, profile, origin) {
  const browser = await launch(name, { profile });
  try {
    const page = await browser.newPage();
    page.setDefaultTimeout(patience);
    await page.setViewport({ width: 1366, height: 768 });
    let reloads = 0;
    let pressed = Date.now();
    await page.goto(origin + '/', { waitUntil: 'domcontentloaded' });
    while ((await versionShown(page)) !== '2' && reloads < 10) {
      await new Promise((resolve) => setTimeout(resolve, Math.max(0, pressed + 1500 - Date.now())));
      pressed = Date.now();
      ++reloads;
      await page.reload({ waitUntil: 'domcontentloaded' });
    }
    await ready(page);
    return reloads;
  } finally {
    await browser.close();
  }
}

// A visit with the server out of reach: the page still opens from the worker's copies, whichever
// version they hold, and computes. Its result is read again where the driver lost the page's
// script context as the worker took the page over (seen once in each browser, the page itself
// going on computing).
async function offlineVisit(name, profile, origin) {
  const browser = await launch(name, { profile });
  try {
    const page = await open(browser, origin + '/?ct=103&rt=10&rd=100');
    for (let tries = 1; ; ++tries) {
      try {
        return await page.$eval('#F', (box) => box.value);
      } catch (error) {
        if (tries === 3 || !/Target closed/.test(String(error))) throw error;
      }
    }
  } finally {
    await browser.close();
  }
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-update-'));
  try {
    for (const name of names) {
      for (const [server, start] of [['http.server', pythonServer], ['make serve', projectServer]]) {
        for (const visit of ['tapping', 'reloading']) {
          const served = path.join(work, 'site');
          const profile = path.join(work, `profile-${name}-${server.replace(/\W/g, '')}-${visit}`);
          writeFirstVersion(served);
          let running = await start(served);
          check(`${name}, ${server}: version 1 shows on the first visit and its reload, from the worker`,
            await firstVisit(name, profile, running.origin), '1 true');
          await running.stop();
          writeSecondVersion(served, work);
          // The same origin, as a returning visitor has it: the same port.
          running = await start(served, running.port);
          if (visit === 'tapping') {
            const met = await tappingVisit(name, profile, running.origin);
            checkThat(`${name}, ${server}: a returning visitor is told of version 2 at once, and one tap or the next reload shows it`,
              met === 'said 2 2' || met === 'shown 2 2', met);
          } else {
            const reloads = await reloadingVisit(name, profile, running.origin);
            console.log(`# ${name}, ${server}: version 2 showed after ${reloads} reloads 1.5 s apart`);
            checkThat(`${name}, ${server}: reloading every 1.5 s, version 2 shows by the third reload`, reloads <= 3, `${reloads} reloads`);
            const sent = running.sent();
            if (sent) {
              check(`${name}, ${server}: version 2 brings only the page, its changed script and the worker`,
                [...sent.keys()].map((file) => file.replace(/\.[0-9a-f]{10}\./, '.*.')).sort().join(' '), '/ /page.*.js /sw.js');
            }
            await running.stop();
            check(`${name}, ${server}: and then, the server out of reach, the page still opens and computes`,
              await offlineVisit(name, profile, running.origin), '14.64 KHZ');
            running = null;
          }
          if (running) await running.stop();
          fs.rmSync(profile, { recursive: true, force: true });
        }
      }
    }
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
  done();
}

main().catch((error) => {
  console.log(`not ok - ${error.stack || error}`);
  process.exitCode = 1;
});
