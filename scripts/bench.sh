#!/bin/bash
# Runs the benchmarks built in the folder given ($1): the calculation's speed, then start-up
# of the window beside xcalc in a private X session.
set -euo pipefail
build=${1:-build/bench}
root=$(cd "$(dirname "$0")/.." && pwd)

"$build/bench/oscillator_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo
echo "A paste of 100,000 characters and the click that answers it, offscreen:"
QT_QPA_PLATFORM=offscreen "$build/bench/paste_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

. "$root/tests/realwindow/xsession.sh"
export XDG_RUNTIME_DIR="$xsession_dir" QT_QPA_PLATFORM=xcb
echo
echo "Start-up under Xvfb and openbox, median of 15 runs each:"
"$build/bench/startup_bench" 15 Korvane "$build/korvane" Calculator xcalc 2>/dev/null
