// A returning visitor gets a new version of the site, in Chromium and in Firefox ESR: version 1
// is served with file dates 30 days old by Python's http.server, which sends Last-Modified and
// no Cache-Control, and visited with a profile kept on disk; then version 2 (a new cache name in
// sw.js, a mark in the page) is served from the same place and visited again with that
// profile. The page says at once that version 2 is ready, one tap shows it, and so does a
// reload; a worker that filled its new cache from the browser's HTTP cache would go on showing
// version 1. The test makes none of the browser's checks itself.
// node update.js <site folder>
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { check, checkThat, done } = require('./checks.js');
const { launch, names, open, ready } = require('./browsers.js');

const [site] = process.argv.slice(2);
// The site as version n in folder: version 2 has a mark in the page and a new cache name.
function writeVersion(folder, n) {
  fs.rmSync(folder, { recursive: true, force: true });
  fs.cpSync(site, folder, { recursive: true });
  if (n === 2) {
    const page = path.join(folder, 'index.html');
    fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<head>', '<head>\n<meta name="korvane-test-version" content="2">'));
    const worker = path.join(folder, 'sw.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const cacheName = '([^']*)'/, "const cacheName = '$1-2'"));
  } else {
    const old = new Date(Date.now() - 30 * 24 * 3600 * 1000);
    for (const name of fs.readdirSync(folder)) fs.utimesSync(path.join(folder, name), old, old);
  }
}

// Python's own static server on 127.0.0.1, on the port given or a free one; resolves to its
// origin and port.
function pythonServer(folder, port = '0') {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', port, '--directory', folder],
                        { stdio: ['ignore', 'pipe', 'ignore'] });
    let said = '';
    child.stdout.on('data', (data) => {
      said += data;
      const found = /port (\d+)/.exec(said);
      if (found) {
        resolve({
          origin: `http://127.0.0.1:${found[1]}`, port: found[1],
          stop: () => new Promise((done) => { child.removeAllListeners('exit'); child.on('exit', done); child.kill(); }),
        });
      }
    });
    child.on('exit', () => reject(new Error('http.server ended')));
  });
}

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
async function returningVisit(name, profile, origin) {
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

async function main() {
  for (const name of names) {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-update-'));
    const served = path.join(work, 'site');
    const profile = path.join(work, 'profile');
    try {
      writeVersion(served, 1);
      let server = await pythonServer(served);
      check(`${name}: version 1 shows on the first visit and its reload, from the worker`,
        await firstVisit(name, profile, server.origin), '1 true');
      await server.stop();
      writeVersion(served, 2);
      // The same origin, as a returning visitor has it: the same port.
      server = await pythonServer(served, server.port);
      const met = await returningVisit(name, profile, server.origin);
      checkThat(`${name}: a returning visitor is told of version 2 at once, and one tap or the next reload shows it`,
        met === 'said 2 2' || met === 'shown 2 2', met);
      await server.stop();
    } finally {
      fs.rmSync(work, { recursive: true, force: true });
    }
  }
  done();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
