#!/bin/bash
# The site's sizes as the README gives them, from the built files: each file raw, gzipped and
# with brotli (the files named after their contents under their names' pattern), and what a
# first result waits for: the page, its style sheet, its script and the calculator's module.
# sizes.sh <site>
set -eu
site=$1
size() { if [ -f "$1" ]; then stat -c %s "$1"; else echo 0; fi; }
kb() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1000 }'; }
first_raw=0 first_gz=0 first_br=0 all_raw=0 all_gz=0 all_br=0
echo "| File | Raw | gzip | brotli | Before the first result |"
echo "|---|---:|---:|---:|---|"
for pattern in index.html 'style.*.css' 'page.*.js' 'korvane.*.js' 'korvane.*.wasm' 'korvane-design.*.js' \
    'korvane-design.*.wasm' 'design.*.js' sw.js manifest.webmanifest korvane.svg korvane-256.png korvane-128.png korvane-48.png; do
    file=$(cd "$site" && ls $pattern | grep -v -E '\.(gz|br)$')
    raw=$(size "$site/$file")
    gz=$(size "$site/$file.gz")
    br=$(size "$site/$file.br")
    [ "$gz" = 0 ] && gz=$raw
    [ "$br" = 0 ] && br=$gz
    first=""
    case $pattern in index.html | style.* | page.* | korvane.*.js | korvane.*.wasm)
        first="yes"
        first_raw=$((first_raw + raw)) first_gz=$((first_gz + gz)) first_br=$((first_br + br)) ;;
    esac
    all_raw=$((all_raw + raw)) all_gz=$((all_gz + gz)) all_br=$((all_br + br))
    echo "| \`$pattern\` | $(kb "$raw") KB | $(kb "$gz") KB | $(kb "$br") KB | $first |"
done
echo "| before the first result | $(kb $first_raw) KB | $(kb $first_gz) KB | $(kb $first_br) KB | |"
echo "| the whole site | $(kb $all_raw) KB | $(kb $all_gz) KB | $(kb $all_br) KB | |"
