#!/bin/bash
# The web page's tests: the web build's conversions of doubles against the desktop's
# build, the web module's texts against the desktop's calculation, the page in headless
# Chromium, and the visitors' cases and a returning visitor in headless Chromium and Firefox
# ESR. The screenshots go into the build folder.
# test.sh <native build> <WebAssembly build> <site>
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/checks.sh"
native=$1
wasm=$2
site=$3
out=$(dirname "$site")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$native/web/web_library" >"$work/native.txt"
node "$here/run-wasm.js" "$wasm/web/web_library.js" >"$work/web.txt"
lines=$(wc -l <"$work/native.txt")
if cmp -s "$work/native.txt" "$work/web.txt" && [ "$lines" -gt 10000 ]; then
    passed "the conversions of doubles of the web build do as the desktop's ($lines lines)"
else
    failed "the conversions of doubles of the web build differ from the desktop's:"
    diff "$work/native.txt" "$work/web.txt" | head -20
fi

check_that "the web module answers the cases as the desktop does" \
    node "$here/identical.js" "$native/web/web_cases" "$site" "$here/../../tests"

check_that "the page in headless Chromium" \
    env NODE_PATH="$here/../node_modules" node "$here/browser.js" "$site" "$out" "$wasm/web/pagetexts.txt" "$native/korvane"

check_that "the visitors' cases: a slow network, links in two languages, a print from a dark system" \
    env NODE_PATH="$here/../node_modules" KORVANE_SCREENSHOTS="$out" node "$here/visitor.js" "$site"

check_that "a returning visitor gets the new version" \
    env NODE_PATH="$here/../node_modules" node "$here/update.js" "$site"

# What a visitor loads: raw, and as a server that sends the precompressed files sends them (the
# .br where there is one, else the .gz, else the file).
raw=0 gz=0 best=0
for f in "$site"/*; do
    case $f in *.gz | *.br) continue ;; esac
    size=$(stat -c %s "$f")
    raw=$((raw + size))
    if [ -f "$f.gz" ]; then gz=$((gz + $(stat -c %s "$f.gz"))); else gz=$((gz + size)); fi
    if [ -f "$f.br" ]; then best=$((best + $(stat -c %s "$f.br"))); elif [ -f "$f.gz" ]; then
        best=$((best + $(stat -c %s "$f.gz"))); else best=$((best + size)); fi
done
echo "# the site: $raw bytes raw, $gz bytes with its .gz files, $best bytes with its .br files"
checks_done
