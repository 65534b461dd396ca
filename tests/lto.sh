#!/bin/bash
# Builds the program with link-time optimisation in a folder of its own and checks that it
# starts: its window appears, and closing it ends the program with status 0.
# Usage: lto.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)

cmake -S "$source_dir" -B "$work" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON >"$work.log" 2>&1 || { cat "$work.log"; exit 1; }
cmake --build "$work" --target korvane -j 4 >>"$work.log" 2>&1 || { cat "$work.log"; exit 1; }
korvane=$work/korvane

. "$(dirname "$0")/checks.sh"

check_that "linked with link-time optimisation" grep -q -- '-flto' "$work/CMakeFiles/korvane.dir/link.txt"
copies=$(readelf -rW "$korvane" | grep -E 'R_[A-Z0-9_]+_COPY' || true)
check_that "no copy relocations" test -z "$copies"

. "$here/realwindow/xsession.sh"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$xsession_dir"
"$korvane" &
pid=$!
window=""
# The bounds only guard against a hang.
for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name '^Korvane$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
check_that "the window appears" test -n "$window"
status=running
if [ -n "$window" ]; then
    wmctrl -c Korvane
    for _ in $(seq 600); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
fi
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null || true
else
    status=0
    wait "$pid" || status=$?
fi
check_that "the close box ends it with status 0 (got $status)" test "$status" = 0

checks_done
