// Time of one calculation, as a click of "计算" runs it, for inputs of each kind, and of all
// that a click computes.
#include "calc/answers/calculator.h"
#include "calc/circuit/circuit.h"
#include "calc/sentences/hinttext.h"
#include "calc/circuit/oscillator.h"
#include "calc/circuit/steps.h"

#include <benchmark/benchmark.h>

namespace {

void computeOscillator(benchmark::State &state, const char16_t *ct, const char16_t *rt,
                       const char16_t *rd) {
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::ComputeOscillator(ct, rt, rd, u'.'));
}
BENCHMARK_CAPTURE(computeOscillator, typical, u"103", u"10", u"100");
BENCHMARK_CAPTURE(computeOscillator, exponentResult, u"47", u"10", u"100");
// Values in engineering notation: each box is tried as a number first.
BENCHMARK_CAPTURE(computeOscillator, engineering, u"4n7", u"4k7", u"470R");
BENCHMARK_CAPTURE(computeOscillator, fault, u"abc", u"10", u"100");

// The steps run once, the results and the hints written from them.
void click(benchmark::State &state) {
    for (auto _ : state) {
        const korvane::OscillatorSteps steps =
            korvane::RunOscillatorSteps(u"103", u"10", u"100", u'.');
        benchmark::DoNotOptimize(korvane::DisplayOf(steps, u'.'));
        benchmark::DoNotOptimize(korvane::HintsFor(korvane::DescribeCircuit(steps), u'.'));
    }
}
BENCHMARK(click);

// All that a click now asks of the calculation: the results, the likely misreadings, the hints
// led by their warnings, the warning lines.
void calculate(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::Calculate({u"103", u"10", u"100"}, u'.', 0));
}
BENCHMARK(calculate);

} // namespace

BENCHMARK_MAIN();
