#!/bin/bash
# The batch mode against one call per triple: `korvane --calc -` answering 10,000 lines of
# CT RT RD (the median of ROUNDS runs, tab-separated and JSON), and the same triples one
# `korvane --calc` call each, timed over CALLS of them and given for 10,000.
# Usage: batch.sh KORVANE
set -euo pipefail
korvane=$1
rounds=${ROUNDS:-11}
calls=${CALLS:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# Codes, resistances and discharge resistors across their ranges, some of them misread.
for ((i = 0; i < 10000; i++)); do
    echo "$((100 + i % 900)) $((2 + i % 148)).$((i % 10)) $((i % 500))"
done >"$work/lines"

now() { date +%s%N; }
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
batch() { # options...
    local r start
    for ((r = 0; r < rounds; r++)); do
        start=$(now)
        "$korvane" --calc - "$@" <"$work/lines" >"$work/out" 2>/dev/null
        echo $(($(now) - start))
    done | median
}
lines=$(batch)
json=$(batch --json)
[ "$(wc -l <"$work/out")" = 10000 ] || { echo "the batch did not answer every line" >&2; exit 1; }
start=$(now)
head -"$calls" "$work/lines" | while read -r ct rt rd; do
    "$korvane" --calc "$ct" "$rt" "$rd" >/dev/null 2>&1
done
each=$((($(now) - start) / calls))
echo "10,000 lines of CT RT RD (load average $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores):"
awk -v l="$lines" -v j="$json" -v e="$each" 'BEGIN {
    printf "  korvane --calc -          %7.3f s (median of '"$rounds"')\n", l / 1e9
    printf "  korvane --calc - --json   %7.3f s\n", j / 1e9
    printf "  one korvane --calc a line %7.1f s (%.1f ms a call, over '"$calls"' calls)\n", e * 10000 / 1e9, e / 1e6
    printf "  the batch is %.0f times faster; goal: under 0.1 s\n", e * 10000 / l
}'
