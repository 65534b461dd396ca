// Time of one calculation, as a click of "计算" runs it.
#include "circuit.h"
#include "oscillator.h"

#include <benchmark/benchmark.h>

namespace {

void typicalInput(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::ComputeOscillator(u"103", u"10", u"100", u'.'));
}
BENCHMARK(typicalInput);

void exponentResult(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::ComputeOscillator(u"47", u"10", u"100", u'.'));
}
BENCHMARK(exponentResult);

// Values in engineering notation: each box is tried as a number first.
void engineeringInput(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::ComputeOscillator(u"4n7", u"4k7", u"470R", u'.'));
}
BENCHMARK(engineeringInput);

// The hints that a click computes besides the results.
void circuitHints(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            korvane::HintsFor(korvane::DescribeCircuit(u"103", u"10", u"100", u'.'), u'.'));
}
BENCHMARK(circuitHints);

void faultInput(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::ComputeOscillator(u"abc", u"10", u"100", u'.'));
}
BENCHMARK(faultInput);

} // namespace

BENCHMARK_MAIN();
