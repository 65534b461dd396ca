#!/bin/bash
# The command line's cost: the instructions that --version, --calc and --design run against a
# QtCore program that writes a line (callgrind, the same figure from run to run), and the
# batch's time and peak memory for 1,000,000 lines in TSV and JSON, for one line of 400 MB
# without a line break, and for the largest design lists allowed.
# Usage: commandline.sh BUILD_DIR
set -euo pipefail
build=$1
korvane=$build/korvane
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

instructions() { # program arguments...
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$@" \
        >/dev/null 2>"$work/valgrind.log" </dev/null || true
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/valgrind.log"
}
minimal=$(instructions "$build/bench/minimal_core")
echo "Instructions of a command, against a QtCore program that writes a line ($(awk -v m="$minimal" 'BEGIN {printf "%.1f M", m / 1e6}')):"
while IFS='|' read -r what arguments; do
    read -ra argv <<<"$arguments"
    n=$(instructions "$korvane" "${argv[@]}")
    awk -v w="$what" -v n="$n" -v m="$minimal" 'BEGIN {printf "  %-40s %7.1f M  %5.2f x\n", w, n / 1e6, n / m}'
done <<'LIST'
korvane --version|--version
korvane --help|--help
korvane --calc 103 10 100|--calc 103 10 100
korvane --design --frequency 100k ...|--design --frequency 100k --dead-time 500n
LIST

# Seconds and peak resident memory of a run, its stdin from a file or a command's output.
measure() { # what, input command, arguments...
    local what=$1 feed=$2
    shift 2
    python3 - "$what" "$feed" "$korvane" "$@" <<'PY'
import resource, subprocess, sys, time
what, feed, program, *arguments = sys.argv[1:]
source = subprocess.Popen(["bash", "-c", feed], stdout=subprocess.PIPE)
start = time.monotonic()
run = subprocess.run([program, *arguments], stdin=source.stdout, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL)
seconds = time.monotonic() - start
source.wait()
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
print(f"  {what:<40} {seconds:7.2f} s  {peak:6.1f} MB peak (status {run.returncode})")
PY
}
awk 'BEGIN { for (i = 0; i < 1000000; i++) print 100 + i % 900, (2 + i % 148) "." (i % 10), i % 500 }' \
    >"$work/lines"
echo
echo "The batch (load average $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores):"
measure "1,000,000 lines, TSV" "cat $work/lines" --calc -
measure "1,000,000 lines, JSON" "cat $work/lines" --calc - --json
measure "one line of 400 MB, no line break" "yes 1 | tr -d '\\n' | head -c 400000000" --calc -

# The largest lists of parts a design takes, all of whose pairs lie within the deviation.
cts=$(awk 'BEGIN { for (i = 1; i <= 250; i++) printf "%dp ", 1000 + i * 700 }')
rts=$(awk 'BEGIN { for (i = 1; i <= 250; i++) printf "%g ", 2 + i * 0.5 }')
rds=$(seq -s ' ' 2 2 500)
echo
echo "A design over three lists of 250 values, every pair within --deviation 1e308, 1,000 rows:"
for json in "" --json; do
    measure "--design ${json:-(TSV)}" true --design $json --frequency 100k --dead-time 500n \
        --deviation 1e308 --count 1000 --ct "$cts" --rt "$rts" --rd "$rds"
done
