// The two browsers the page is tested in, Debian's Chromium and Debian's Firefox ESR, started
// headless through puppeteer-core (Chromium over its DevTools protocol, Firefox over WebDriver
// BiDi) as a visitor's system would set them up: its language and its light or dark scheme.
'use strict';
const puppeteer = require('puppeteer-core');

// Far above anything plausible: only a hang trips it.
const patience = 120000;

// The browsers to test in: KORVANE_BROWSERS=chromium or =firefox for one of them.
const names = (process.env.KORVANE_BROWSERS || 'chromium firefox').split(/[\s,]+/).filter(Boolean);

// A browser with a profile kept in profile where one is given, the language locale ("de-DE")
// and a dark system where dark is set.
function launch(name, { locale = 'zh-CN', dark = false, profile } = {}) {
  const common = { headless: true, protocolTimeout: patience, timeout: patience };
  if (profile) common.userDataDir = profile;
  if (name === 'firefox') {
    return puppeteer.launch({
      ...common, browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
      extraPrefsFirefox: {
        'intl.accept_languages': locale,
        'ui.systemUsesDarkTheme': dark ? 1 : 0,
        // The clipboard as a page may use it after a person's click.
        'dom.events.asyncClipboard.readText': true,
        'dom.events.testing.asyncClipboard': true,
      },
    });
  }
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--lang=${locale}`, `--accept-lang=${locale}`];
  if (dark) args.push('--force-dark-mode');
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ ...common, executablePath: '/usr/bin/chromium', args });
}

// The page once its calculation is ready.
async function ready(page) {
  await page.waitForSelector('html[data-ready="true"]', { timeout: patience });
}

// A new page of the browser (or of a context), at a size, with a finger where touch is set and
// in a light or dark scheme where one is given, opened at url once the calculation is ready.
async function open(owner, url, { width = 1366, height = 768, touch = false, scheme } = {}) {
  const page = await owner.newPage();
  page.setDefaultTimeout(patience);
  if (scheme) await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
  await page.setViewport({ width, height, isMobile: touch, hasTouch: touch });
  await page.goto(url);
  await ready(page);
  return page;
}

module.exports = { launch, names, open, patience, ready };
