// The counting of checks that the page's tests share: each check prints "ok" or "not ok"
// with what it found, and done() prints the tally and sets the exit status.
'use strict';

let passes = 0;
let failures = 0;

function check(what, actual, expected) {
  if (actual === expected) {
    ++passes;
    console.log(`ok - ${what}`);
  } else {
    ++failures;
    console.log(`not ok - ${what}: got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
  }
}

function checkThat(what, holds, detail = '') {
  check(what + (holds || !detail ? '' : ` (${detail})`), holds, true);
}

function done() {
  console.log(`${passes} passed, ${failures} failed`);
  process.exitCode = failures === 0 ? 0 : 1;
}

module.exports = { check, checkThat, done };
