#!/bin/bash
# Runs the benchmarks built in the folder given ($1): the calculation's speed, the command
# line's batch against a call per triple, then start-up
# of the window beside xcalc and a minimal Qt 6 Widgets program in a private X session with a
# private session bus, as a desktop has; and the instructions korvane and the minimal program
# run to their first paint.
set -euo pipefail
build=${1:-build/bench}
rounds=${ROUNDS:-21}
root=$(cd "$(dirname "$0")/.." && pwd)

"$build/bench/oscillator_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo
echo "A design from a target (a frame at 60 Hz is 16.7 ms, 16700 us):"
"$build/bench/design_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo
echo "A paste of 100,000 characters and the click that answers it, offscreen:"
QT_QPA_PLATFORM=offscreen "$build/bench/paste_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo
bash "$root/bench/batch.sh" "$build/korvane"
echo
bash "$root/bench/commandline.sh" "$build"

. "$root/tests/realwindow/xsession.sh"
export QT_QPA_PLATFORM=xcb
echo
echo "Start-up under Xvfb and openbox with a session bus, median of $rounds rounds, interleaved"
echo "(load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores):"
# dbus-daemon complains when it may not raise its file limit; nothing else is dropped.
dbus-run-session -- "$build/bench/startup_bench" "$rounds" \
    Korvane "$build/korvane" Calculator xcalc Minimal "$build/bench/minimal_qt" \
    2> >(grep -v "Failed to set fd limit" >&2)
echo "(load average after: $(cut -d' ' -f1-3 /proc/loadavg))"
echo "Targets: korvane <= 1.05 x xcalc, <= 1.25 x Minimal, resident memory <= 40 MB."
echo
# Instructions do not depend on the machine's load as times do.
korvane=$(bash "$root/scripts/count-start.sh" "$build/korvane")
minimal=$(bash "$root/scripts/count-start.sh" "$build/bench/minimal_qt")
echo "Korvane: $korvane"
echo "Minimal: $minimal"
main_of() { sed 's/.*, \([0-9.]*\) M in the main thread/\1/' <<<"$1"; }
awk -v k="$(main_of "$korvane")" -v m="$(main_of "$minimal")" 'BEGIN {
    printf "Korvane runs %.3f x the main-thread instructions of Minimal to its first paint (target <= 1.05).\n", k / m }'

# The web page's design lists, where the site and the web tests' packages are there (make web,
# make test-web).
if [ -f "$root/build/web/index.html" ] && [ -d "$root/web/node_modules/puppeteer-core" ]; then
    echo
    echo "The web page's design lists in headless Chromium (load average $(cut -d' ' -f1 /proc/loadavg)):"
    NODE_PATH="$root/web/node_modules" node "$root/bench/web_design.js" "$root/build/web"
fi
