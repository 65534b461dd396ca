#!/bin/bash
# Runs the benchmarks built in the folder given ($1): the calculation's speed, the command
# line's batch against a call per triple, then start-up
# of the window beside xcalc and a minimal Qt 6 Widgets program in a private X session with a
# private session bus, as a desktop has; and the instructions korvane runs to its first paint.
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
bash "$root/scripts/count-start.sh" "$build/korvane"
