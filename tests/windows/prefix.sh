#!/bin/bash
# Makes the run's clean wine prefix, which each test case copies: made once per run, so that
# every case starts from a prefix that no earlier run or case has touched.
# Usage: prefix.sh WINEPREFIX
set -euo pipefail
clean=$(realpath -m "$1")
rm -rf "$clean"
bash "$(dirname "$0")/wine.sh" "$clean" wineboot --init >/dev/null 2>&1 || true
WINEPREFIX="$clean" wineserver -w
test -f "$clean/korvane-ready" && test -d "$clean/drive_c/windows" || {
    echo "no wine prefix made in $clean; wine said:"
    cat "$clean.log" 2>/dev/null
    exit 1
}
echo "ok - clean wine prefix in $clean"
