// A returning visitor gets a new version of the site: version 1 is served with file dates 30
// days old by Python's http.server, which sends no Cache-Control, and visited with a profile
// kept on disk; then version 2 (a new cache name in sw.js, a mark in the page) is served from
// the same place and visited again with that profile. The first reload at the latest shows
// version 2; a worker that filled its new cache from the browser's HTTP cache would go on
// showing version 1.
// node update.js <site folder>
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { check, done } = require('./checks.js');

const [site] = process.argv.slice(2);
const patience = 120000; // far above anything plausible: only a hang trips it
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

async function visit(profile, origin, reloads) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args,
                                           userDataDir: profile, protocolTimeout: patience, timeout: patience });
  const versions = [];
  try {
    const page = await browser.newPage();
    page.setDefaultTimeout(patience);
    const versionShown = () => page.evaluate(() => {
      const mark = document.querySelector('meta[name="korvane-test-version"]');
      return mark ? mark.content : '1';
    });
    await page.goto(origin + '/');
    await page.waitForSelector('html[data-ready="true"]');
    // The worker that serves the next visit is in charge: the one that is active and, once
    // an update has been found, no longer waiting or installing.
    const settled = () => page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      await registration.update().catch(() => {});
      for (;;) {
        if (!registration.installing && !registration.waiting && navigator.serviceWorker.controller) return true;
        await new Promise((done) => setTimeout(done, 50));
      }
    });
    await settled();
    versions.push(await versionShown());
    for (let i = 0; i < reloads; ++i) {
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      await settled();
      versions.push(await versionShown());
    }
  } finally {
    await browser.close();
  }
  return versions;
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-update-'));
  const served = path.join(work, 'site');
  const profile = path.join(work, 'profile');
  try {
    writeVersion(served, 1);
    let server = await pythonServer(served);
    check('version 1 shows on the first visits', (await visit(profile, server.origin, 1)).join(' '), '1 1');
    await server.stop();
    writeVersion(served, 2);
    // The same origin, as a returning visitor has it: the same port.
    server = await pythonServer(served, server.port);
    check('version 2 shows on the next reload at the latest',
          (await visit(profile, server.origin, 2)).slice(1).join(' '), '2 2');
    await server.stop();
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
  done();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
