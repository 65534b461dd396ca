#!/bin/sh
# Runs the benchmarks built in the folder given ($1).
set -eu
build=${1:-build/bench}
"$build/bench/oscillator_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
if [ -x "$build/bench/startup_bench" ]; then
    "$build/bench/startup_bench" "$build/korvane"
fi
