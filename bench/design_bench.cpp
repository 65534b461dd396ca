// Time of a design from a target, as the design window runs it on each key: the whole search,
// from the series to the candidates' texts, and the spread of one candidate.
#include "calc/design/design.h"

#include <benchmark/benchmark.h>

namespace {

korvane::DesignTargets targets(double f, korvane::FrequencyTarget of, double d,
                               korvane::CapacitorSeries cs, korvane::ResistorSeries rs) {
    korvane::DesignTargets t;
    t.frequency = f;
    t.frequencyOf = of;
    t.deadTime = d;
    t.capacitorSeries = cs;
    t.resistorSeries = rs;
    return t;
}

// The largest series: E24 capacitors, E96 resistors.
void search100kHzE96(benchmark::State &state) {
    const korvane::DesignTargets t =
        targets(100e3, korvane::FrequencyTarget::Oscillator, 0.5e-6, korvane::CapacitorSeries::E24,
                korvane::ResistorSeries::E96);
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::DesignOscillator(t));
}
BENCHMARK(search100kHzE96)->Unit(benchmark::kMicrosecond);

// The default series, each output's frequency.
void search40kHzEachOutput(benchmark::State &state) {
    const korvane::DesignTargets t =
        targets(40e3, korvane::FrequencyTarget::EachOutput, 1e-6, korvane::CapacitorSeries::E12,
                korvane::ResistorSeries::E24);
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::DesignOscillator(t));
}
BENCHMARK(search40kHzEachOutput)->Unit(benchmark::kMicrosecond);

// Every CT and RD within the deviation, and the longest list: the most a search can do.
void searchEverythingWithin(benchmark::State &state) {
    korvane::DesignTargets t = targets(100e3, korvane::FrequencyTarget::Oscillator, 1e-6,
                                       korvane::CapacitorSeries::E24, korvane::ResistorSeries::E96);
    t.deviation = 1e6;
    t.count = korvane::MaxDesignCount;
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::DesignOscillator(t));
}
BENCHMARK(searchEverythingWithin)->Unit(benchmark::kMicrosecond);

// The sign-off mode: at least 400 ns at every corner, the frequency within ±10 %, from the
// largest series; and where nothing is within ±1 %, the rows that reach the floor.
void signOff100kHzE96(benchmark::State &state) {
    korvane::DesignTargets t = targets(100e3, korvane::FrequencyTarget::Oscillator, 400e-9,
                                       korvane::CapacitorSeries::E24, korvane::ResistorSeries::E96);
    t.deadTimeMode = korvane::DeadTimeMode::AtLeast;
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::DesignOscillator(t));
}
BENCHMARK(signOff100kHzE96)->Unit(benchmark::kMicrosecond);

void signOffNoneWithinTheBound(benchmark::State &state) {
    korvane::DesignTargets t = targets(100e3, korvane::FrequencyTarget::Oscillator, 400e-9,
                                       korvane::CapacitorSeries::E24, korvane::ResistorSeries::E96);
    t.deadTimeMode = korvane::DeadTimeMode::AtLeast;
    t.maxFrequencyError = 1.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::DesignOscillator(t));
}
BENCHMARK(signOffNoneWithinTheBound)->Unit(benchmark::kMicrosecond);

// The longest sign-off list: a floor of 0 and any error, 1000 rows.
void signOffEverything(benchmark::State &state) {
    korvane::DesignTargets t = targets(100e3, korvane::FrequencyTarget::Oscillator, 0.0,
                                       korvane::CapacitorSeries::E24, korvane::ResistorSeries::E96);
    t.deadTimeMode = korvane::DeadTimeMode::AtLeast;
    t.maxFrequencyError = 1e6;
    t.count = korvane::MaxDesignCount;
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::DesignOscillator(t));
}
BENCHMARK(signOffEverything)->Unit(benchmark::kMicrosecond);

// The trimmer: every CT and RD that reach the floor, each trimmer from the smallest until ten
// rows cover the target under both formulas; from the default series and from E192, the most
// fixed resistors; and the longest list, 1000 rows of a target dead time.
void trim100kHz(benchmark::State &state) {
    korvane::DesignTargets t = targets(100e3, korvane::FrequencyTarget::Oscillator, 400e-9,
                                       korvane::CapacitorSeries::E12, korvane::ResistorSeries::E24);
    t.deadTimeMode = korvane::DeadTimeMode::AtLeast;
    t.trim = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::DesignOscillator(t));
}
BENCHMARK(trim100kHz)->Unit(benchmark::kMicrosecond);

void trim100kHzE192(benchmark::State &state) {
    korvane::DesignTargets t = targets(100e3, korvane::FrequencyTarget::Oscillator, 400e-9,
                                       korvane::CapacitorSeries::E24,
                                       korvane::ResistorSeries::E192);
    t.deadTimeMode = korvane::DeadTimeMode::AtLeast;
    t.trim = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::DesignOscillator(t));
}
BENCHMARK(trim100kHzE192)->Unit(benchmark::kMicrosecond);

void trimEverything(benchmark::State &state) {
    korvane::DesignTargets t = targets(100e3, korvane::FrequencyTarget::Oscillator, 1e-6,
                                       korvane::CapacitorSeries::E24, korvane::ResistorSeries::E96);
    t.deviation = 1e6;
    t.trim = true;
    t.count = korvane::MaxDesignCount;
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::DesignOscillator(t));
}
BENCHMARK(trimEverything)->Unit(benchmark::kMicrosecond);

// A board measured: the same search with every frequency and dead time scaled.
void calibrated100kHz(benchmark::State &state) {
    korvane::DesignTargets t = targets(100e3, korvane::FrequencyTarget::Oscillator, 400e-9,
                                       korvane::CapacitorSeries::E24, korvane::ResistorSeries::E96);
    t.deadTimeMode = korvane::DeadTimeMode::AtLeast;
    t.board = korvane::BoardMeasurement{u"332", u"4.3", u"100", 93.1e3, std::nullopt};
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::DesignOscillator(t));
}
BENCHMARK(calibrated100kHz)->Unit(benchmark::kMicrosecond);

void partsOfTheLargestSeries(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            korvane::PartsOf(korvane::CapacitorSeries::E24, korvane::ResistorSeries::E96));
}
BENCHMARK(partsOfTheLargestSeries)->Unit(benchmark::kMicrosecond);

void spread(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::SpreadOf(10e-9, 10e3, 100, korvane::DefaultCtTolerance,
                                                   korvane::DefaultResistorTolerance));
}
BENCHMARK(spread);

} // namespace

BENCHMARK_MAIN();
