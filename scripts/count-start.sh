#!/bin/bash
# Counts the instructions a program runs from its start to its first paint, with callgrind,
# in a private X session: a figure that stays the same from run to run where times do not.
# The first paint is the first image Qt's xcb backing store sends to the X server. Prints the
# count over all threads and the count of the main thread alone (what the window waits for).
# Usage: count-start.sh PROGRAM [RUNS]
set -euo pipefail
program=$1
runs=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tests/realwindow/xsession.sh"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$xsession_dir"

# The instructions of the first dump: of all threads, or (separate=yes) of the main thread.
first_dump() { # separate
    local out="$xsession_dir/callgrind.out" first
    valgrind --tool=callgrind --separate-threads="$1" \
        --dump-after=xcb_shm_put_image --dump-after=xcb_put_image \
        --callgrind-out-file="$out" "$program" >"$xsession_dir/valgrind.log" 2>&1 &
    local pid=$!
    [ "$1" = yes ] && first="$out.1-01" || first="$out.1"
    for _ in $(seq 1200); do
        [ -s "$first" ] && grep -q '^totals:' "$first" && break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -s "$first" ] || { echo "no paint within a minute" >&2; cat "$xsession_dir/valgrind.log" >&2; exit 1; }
    awk '/^summary:/ { print $2 }' "$first"
    rm -f "$out"*
}

for _ in $(seq "$runs"); do
    total=$(first_dump no)
    main=$(first_dump yes)
    awk -v total="$total" -v main="$main" 'BEGIN {
        printf "instructions to first paint: %.1f M in all threads, %.1f M in the main thread\n",
            total / 1e6, main / 1e6 }'
done
