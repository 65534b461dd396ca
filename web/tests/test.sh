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
    env NODE_PATH="$here/../node_modules" node "$here/update.js" "$site" "$wasm" "$here/../.."

# What make serve sends, as a browser reads the headers: the compressed file where the browser
# takes it, a year's caching for a file named after its contents, a check each time for the
# page, and 304 where the browser has the page's own date.
KORVANE_SERVE_QUIET=1 python3 "$here/../../scripts/serve.py" "$site" 0 >"$work/serve.txt" &
serving=$!
# Until it says where it listens; the bound is only against a server that never starts.
for _ in $(seq 1 1200); do
    grep -q 127.0.0.1 "$work/serve.txt" && break
    kill -0 "$serving" 2>/dev/null || break
    sleep 0.1
done
origin=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/serve.txt")
module=$(cd "$site" && ls korvane.*.wasm | grep -v -E '\.(br|gz)$')
headers() { curl -s -o /dev/null -D - "$@" | tr -d '\r' | grep -i -E '^(HTTP|content-encoding|cache-control|vary)' | tr '\n' ' '; }
check "make serve sends the module compressed, to be kept for a year" \
    "$(headers -H 'Accept-Encoding: gzip, deflate, br' "$origin/$module")" \
    "HTTP/1.1 200 OK Content-Encoding: br Cache-Control: public, max-age=31536000, immutable Vary: Accept-Encoding "
check "and gzip to a browser that takes no brotli" \
    "$(headers -H 'Accept-Encoding: gzip' "$origin/$module" | grep -o 'Content-Encoding: [a-z]*')" "Content-Encoding: gzip"
check "and the page to be checked each time" \
    "$(headers -H 'Accept-Encoding: br' "$origin/")" "HTTP/1.1 200 OK Content-Encoding: br Cache-Control: no-cache Vary: Accept-Encoding "
check "and 304 where the page has not changed since" \
    "$(headers -H "If-Modified-Since: $(date -u -R -r "$site/index.html" | sed 's/+0000/GMT/')" "$origin/" | cut -d' ' -f1-2)" "HTTP/1.1 304"
kill "$serving"
wait "$serving" 2>/dev/null

# What a visitor loads, raw and compressed, as the README gives it: its table is this build's.
bash "$here/sizes.sh" "$site" >"$work/sizes.md"
sed -n '/^<!-- sizes: /,/^<!-- end of sizes -->/p' "$here/../../README.md" | sed '1d;$d' >"$work/readme-sizes.md"
if cmp -s "$work/sizes.md" "$work/readme-sizes.md"; then
    passed "the README's sizes are this build's"
else
    failed "the README's sizes are not this build's (bash web/tests/sizes.sh $site writes them):"
    diff "$work/readme-sizes.md" "$work/sizes.md"
fi
sed 's/^/# /' "$work/sizes.md"
checks_done
