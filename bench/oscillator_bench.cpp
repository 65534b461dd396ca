// Time of one calculation, as a click of "计算" runs it.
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

void faultInput(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::ComputeOscillator(u"abc", u"10", u"100", u'.'));
}
BENCHMARK(faultInput);

} // namespace

BENCHMARK_MAIN();
