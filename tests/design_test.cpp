// The design search against a brute force over every candidate, the candidates' agreement with
// Form1, the refusals and their sentences, and the spread at its corners.
#include "calc/design/design.h"
#include "calc/sentences/designtext.h"

#include "calc/circuit/circuit.h"
#include "calc/circuit/oscillator.h"
#include "calc/circuit/steps.h"
#include "calc/numbers/chars.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace korvane {
namespace {

using test::utf8;
using CS = CapacitorSeries;
using RS = ResistorSeries;
constexpr FrequencyTarget oscillator = FrequencyTarget::Oscillator;
constexpr FrequencyTarget eachOutput = FrequencyTarget::EachOutput;

// Sets the fields most tests vary and leaves the mode, formula, tolerances, frequency bound and
// separator at their defaults; tests that need others set them afterwards. An empty fixedCt means
// the whole capacitor series is searched.
DesignTargets targetsOf(double f, FrequencyTarget of, double d, double deviation, CS cs, RS rs,
                        int count, std::u16string fixedCt = {}) {
    DesignTargets targets;
    targets.frequency = f;
    targets.frequencyOf = of;
    targets.deadTime = d;
    targets.deviation = deviation;
    targets.capacitorSeries = cs;
    targets.resistorSeries = rs;
    targets.count = count;
    targets.fixedCt = std::move(fixedCt);
    return targets;
}

// Names the case in a failure message. std::to_string gives six decimals, so a dead time of 100 ns
// reads as 0.000000 s; tell such cases apart by their frequency, series and count.
std::string describe(const DesignTargets &t) {
    return std::to_string(t.frequency) +
           (t.frequencyOf == eachOutput ? " Hz each output, " : " Hz, ") +
           std::to_string(t.deadTime) + " s ±" + std::to_string(t.deviation) + "%, " +
           utf8(NameOf(t.capacitorSeries)) + "/" + utf8(NameOf(t.resistorSeries)) + ", " +
           std::to_string(t.count) + (t.fixedCt.empty() ? "" : ", CT " + utf8(t.fixedCt));
}

// Low and high frequencies, each output's, no dead time, tight and loose deviations, targets
// that no dead time meets, each series, a fixed CT and lists longer than one pair's RTs.
const DesignTargets searches[] = {
    targetsOf(100, oscillator, 10e-6, 10, CS::E12, RS::E24, 10),
    targetsOf(400e3, oscillator, 100e-9, 10, CS::E12, RS::E24, 10),
    targetsOf(100e3, oscillator, 0.5e-6, 10, CS::E24, RS::E96, 10),
    targetsOf(40e3, eachOutput, 1e-6, 10, CS::E12, RS::E24, 10),
    targetsOf(50, eachOutput, 20e-6, 10, CS::E6, RS::E12, 10),
    targetsOf(20e3, oscillator, 0.0, 10, CS::E6, RS::E12, 10),
    targetsOf(150e3, oscillator, 0.0, 0, CS::E24, RS::E96, 25),
    targetsOf(50e3, oscillator, 1e-6, 0, CS::E12, RS::E24, 10),
    targetsOf(10e3, oscillator, 2e-6, 0.5, CS::E24, RS::E96, 10),
    targetsOf(5e3, oscillator, 5e-6, 300, CS::E6, RS::E12, 30),
    targetsOf(1e3, oscillator, 0.9e-3, 10, CS::E12, RS::E24, 10), // beyond every dead time
    targetsOf(300e3, oscillator, 1e-9, 10, CS::E24, RS::E96, 10), // below the shortest
    targetsOf(400e3, oscillator, 2e-6, 10, CS::E12, RS::E24, 10), // met only far from f
    targetsOf(100e3, oscillator, 0.5e-6, 10, CS::E12, RS::E24, 1),
    targetsOf(60e3, oscillator, 0.3e-6, 10, CS::E12, RS::E12, 200), // more than any pair's RTs
    targetsOf(100e3, oscillator, 0.5e-6, 10, CS::E12, RS::E96, 10, u"4n7"),
    targetsOf(30e3, eachOutput, 1e-6, 20, CS::E12, RS::E24, 10, u"4.75n"),
};

// A candidate as the brute force ranks it.
struct Brute {
    // error is relative to the target frequency, while distance is in seconds. The part values
    // settle ties, and the texts are what the test compares.
    double error, distance, C, R, RD;
    std::u16string ct, rt, rd;
};

// nearest stays 0 unless noneWithin is set. The test compares it exactly, so the search has to
// leave its own nearest dead time at 0 in the same case.
struct BruteResult {
    std::vector<Brute> candidates;
    bool noneWithin = false;
    double nearest = 0.0;
};

// Every CT, RT and RD of the series with the frequency and dead time the steps compute,
// f = 1 / (0.67·RT·CT + 1.3·RD·CT) and d = 1.3·RD·CT, in their order, whose frequency lies
// within 100 Hz–400 kHz.
BruteResult bruteForce(const DesignTargets &t) {
    // Starts from the part lists the search itself uses, so what the comparison checks is the
    // filtering, ranking and cutting of the list, not the contents of the series.
    DesignParts parts = PartsOf(t.capacitorSeries, t.resistorSeries);
    if (!t.fixedCt.empty()) {
        // The fixed CTs of the searches are an E24 value, written as its code, and a value
        // that has no code, written as typed.
        const OscillatorSteps steps = RunOscillatorSteps(t.fixedCt, u"1", u"0", u'.');
        // The 1 and 0 given above for RT and RD are only fillers to get CT read. The last member
        // here can be 0 because collect reads the weighted value of RD parts only.
        parts.ct = {{t.fixedCt, steps.ct.value, 0.0}};
        // 4n7 has the value of a part in E24 and so takes the text 472, while 4.75n matches none
        // and keeps its typed text. The match is on exact doubles, so both writings must read to
        // the same one.
        for (const DesignPart &ct : PartsOf(CS::E24, t.resistorSeries).ct)
            if (ct.value == steps.ct.value)
                parts.ct[0].text = ct.text;
    }
    // Each output runs at half the oscillator's frequency: 40 kHz on each output makes f 80 kHz.
    // Errors are measured against this f.
    const double f = t.frequency * (t.frequencyOf == eachOutput ? 2 : 1);
    // The deviation is a percentage of the centre: 0.5 μs ±10% gives 0.45 to 0.55 μs. At 300% the
    // low end is negative, so every shorter dead time passes, RD 0 included. A centre of 0 leaves
    // the band 0 to 0, which only a dead time of exactly 0 meets.
    const auto band = [&](double centre) {
        return std::pair(centre * (1 - t.deviation / 100), centre * (1 + t.deviation / 100));
    };
    BruteResult result;
    const auto collect = [&](double centre) {
        const auto [low, high] = band(centre);
        for (const DesignPart &ct : parts.ct)
            for (const DesignPart &rd : parts.rd)
                for (const DesignPart &rt : parts.rt) {
                    // The same product as the one that finds nearest below. With a deviation of 0
                    // the second pass has a band of a single double, and only an identical
                    // calculation hits it.
                    const double d = rd.weighted * ct.value;
                    if (d < low || d > high)
                        continue;
                    // The brackets fix the order of the products. Another order may round the last
                    // digit differently, and a combination right at 100 Hz or 400 kHz could then
                    // fall on the other side of the limit.
                    const double fc = 1.0 / ((0.67 * rt.value) * ct.value + rd.weighted * ct.value);
                    if (fc < 100 || fc > 400e3)
                        continue;
                    // The distance is measured from the wanted dead time even when the band is
                    // centred on the nearest one, so in the second pass it still ranks by
                    // closeness to the target.
                    result.candidates.push_back({std::fabs(fc - f) / f, std::fabs(d - t.deadTime),
                                                 ct.value, rt.value, rd.value, ct.text, rt.text,
                                                 rd.text});
                }
    };
    // The first pass looks around the target. Only when it finds nothing does a second pass look
    // around the nearest dead time the parts can make, with the same percentage of that new
    // centre.
    collect(t.deadTime);
    if (result.candidates.empty()) {
        // Starting from infinity lets the first pair replace it. The strict comparison keeps the
        // earlier of two equally near dead times. Frequencies play no part in this choice; collect
        // filters them afterwards.
        double nearest = std::numeric_limits<double>::infinity();
        for (const DesignPart &ct : parts.ct)
            for (const DesignPart &rd : parts.rd)
                if (std::fabs(rd.weighted * ct.value - t.deadTime) <
                    std::fabs(nearest - t.deadTime))
                    nearest = rd.weighted * ct.value;
        result.noneWithin = true;
        result.nearest = nearest;
        collect(nearest);
    }
    // Errors and distances that agree to 12 digits of the numbers they are measured from (f/f*,
    // about 1, and the dead time) are the same in decimal arithmetic, rounded apart: they tie,
    // and the smaller parts come first.
    const double scale = result.noneWithin ? result.nearest : t.deadTime;
    // The tuple compares from left to right: error, distance, then CT, RT and RD. Errors of 0.01
    // and 0.01 + 2e-16 both round to 10000000000 and tie, so the next member decides. The three
    // part values at the end separate different combinations, which matters because std::sort does
    // not keep the order of equal elements.
    const auto key = [&](const Brute &b) {
        return std::tuple(std::round(b.error * 1e12),
                          std::round(b.distance / (scale > 0 ? scale : 1.0) * 1e12), b.C, b.R,
                          b.RD);
    };
    std::sort(result.candidates.begin(), result.candidates.end(),
              [&](const Brute &a, const Brute &b) { return key(a) < key(b); });
    // The cut has to follow the sort, since collect gathers in the order of the parts and not by
    // rank.
    if (result.candidates.size() > static_cast<std::size_t>(t.count))
        result.candidates.resize(static_cast<std::size_t>(t.count));
    return result;
}

// Compares the search with the brute force place by place, so a swapped tie fails as well as a
// missing row.
TEST(DesignOscillator, RanksAsTheBruteForceDoes) {
    for (const DesignTargets &t : searches) {
        const DesignResult result = DesignOscillator(t);
        const BruteResult expected = bruteForce(t);
        SCOPED_TRACE(describe(t));
        ASSERT_EQ(result.refusal, DesignRefusal::None);
        EXPECT_EQ(result.noneWithinDeadTime, expected.noneWithin);
        EXPECT_EQ(result.nearestDeadTime, expected.nearest);
        // An assertion and not an expectation: the loop indexes both lists by the same place and
        // would run past the shorter one.
        ASSERT_EQ(result.candidates.size(), expected.candidates.size());
        for (std::size_t i = 0; i < expected.candidates.size(); ++i) {
            const DesignCandidate &c = result.candidates[i];
            const Brute &b = expected.candidates[i];
            EXPECT_EQ(utf8(c.ct + u" " + c.rt + u" " + c.rd),
                      utf8(b.ct + u" " + b.rt + u" " + b.rd))
                << "place " << i;
        }
    }
}

// Feeds the texts of each row back through the calculation behind Form1 and expects the same
// doubles and the same display texts. This ties a row's written parts to its numbers: a text that
// reads back to a slightly different value fails here.
TEST(DesignOscillator, WhatTheListShowsIsWhatForm1Shows) {
    for (const DesignTargets &t : searches) {
        const DesignResult result = DesignOscillator(t);
        SCOPED_TRACE(describe(t));
        const double f = t.frequency * (t.frequencyOf == eachOutput ? 2 : 1);
        EXPECT_EQ(result.oscillatorFrequency, f);
        for (const DesignCandidate &c : result.candidates) {
            SCOPED_TRACE(utf8(c.ct + u" " + c.rt + u" " + c.rd));
            const OscillatorDisplay shown = ComputeOscillator(c.ct, c.rt, c.rd, u'.');
            EXPECT_EQ(utf8(c.frequencyText), utf8(shown.frequency));
            EXPECT_EQ(utf8(c.deadTimeText), utf8(shown.deadTime));
            const Circuit circuit = DescribeCircuit(RunOscillatorSteps(c.ct, c.rt, c.rd, u'.'));
            ASSERT_TRUE(circuit.computed);
            EXPECT_EQ(c.frequency, circuit.steps.frequency);
            EXPECT_EQ(c.deadTime, circuit.steps.deadTime);
            EXPECT_EQ(c.capacitance, circuit.steps.ct.value);
            EXPECT_EQ(c.timingResistance, circuit.steps.rt.value);
            EXPECT_EQ(c.dischargeResistance, circuit.steps.rd.value);
            EXPECT_EQ(c.outputFrequency, circuit.outputFrequency);
            EXPECT_EQ(c.maxDuty, circuit.maxDuty);
            EXPECT_EQ(c.frequencyError, (c.frequency - f) / f);
            // A default RangeChecks stands for no range exceeded, so a row must not carry parts or
            // a frequency that Form1 would warn about.
            EXPECT_EQ(circuit.ranges, RangeChecks{}) << "outside the datasheet's ranges";
            // CTs from a series must be written as codes. A fixed CT is exempt, because a value
            // such as 4.75n stays as typed.
            if (t.fixedCt.empty()) {
                EXPECT_EQ(circuit.steps.ct.form, BoxReading::Form::Code);
            }
            // When no dead time was within the deviation, the rows lie around the nearest one and
            // this bound does not hold. The factor 1 + 1e-12 allows for rounding at the edge of
            // the band; for a target of 0 the limit is still exactly 0.
            if (!result.noneWithinDeadTime) {
                EXPECT_LE(std::fabs(c.deadTime - t.deadTime),
                          t.deadTime * t.deviation / 100 * (1 + 1e-12));
            }
        }
    }
}

// Pins concrete answers, which the comparison with the brute force cannot do, since both of its
// sides take their parts from PartsOf.
TEST(DesignOscillator, BestCandidatesOfTheExamples) {
    // 100 kHz with 0.5 μs of dead time from E24 capacitors and E96 resistors.
    DesignTargets wanted = targetsOf(100e3, oscillator, 0.5e-6, 10, CS::E24, RS::E96, 3);
    // First place by hand: 0.67 · 8870 + 1.3 · 237 = 6251 Ω, times 1.6 nF is 10.0016 μs, or 99.984
    // kHz. The dead time is 308.1 Ω · 1.6 nF = 492.96 ns, which the display cuts to 492. and does
    // not round up.
    DesignResult result = DesignOscillator(wanted);
    ASSERT_EQ(result.candidates.size(), 3U);
    EXPECT_EQ(utf8(result.candidates[0].ct + u" " + result.candidates[0].rt + u" " +
                   result.candidates[0].rd + u" " + result.candidates[0].frequencyText + u" " +
                   result.candidates[0].deadTimeText),
              "162 8.87 237 99.98 KHZ 492. ns");
    // 40 kHz on each output is an oscillator of 80 kHz.
    wanted = targetsOf(40e3, eachOutput, 1e-6, 10, CS::E12, RS::E24, 1);
    // By hand: (0.67 · 3600 + 1.3 · 180) · 4.7 nF = 12.4362 μs, or 80410.4 Hz, half of which is
    // 40205.2 Hz on each output. The dead time of 1.0998 μs lies just inside the upper limit of
    // 1.1 μs.
    result = DesignOscillator(wanted);
    ASSERT_EQ(result.candidates.size(), 1U);
    const DesignCandidate &best = result.candidates[0];
    EXPECT_EQ(utf8(best.ct + u" " + best.rt + u" " + best.rd), "472 3.6 180");
    EXPECT_NEAR(best.outputFrequency, 40205.2, 0.1);
    EXPECT_FALSE(result.noneWithinDeadTime);
}

// Gives one bad target at a time and checks the reason, the limits that go with it and the
// sentence. The rows include NaN and infinity, since NaN fails any ordered comparison and slips
// through a check written only as too low or too high.
TEST(DesignOscillator, RefusesTargetsThatMakeNoSense) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct {
        DesignTargets targets;
        DesignRefusal refusal;
        // The limits the refusal reports, in the unit of the target: 50 Hz to 200 kHz when the
        // target is each output's frequency, and the period as the high limit of a dead time. A
        // dead time equal to the period is already refused, as the rows with 10 μs at 100 kHz
        // show.
        double low, high;
        // Null where another row already pins the sentence; the loop then only asks that there is
        // one.
        const char16_t *text;
    } const cases[] = {
        {targetsOf(99.99, oscillator, 0, 10, CS::E12, RS::E24, 10),
         DesignRefusal::FrequencyOutOfRange, 100, 400e3,
         u"振荡频率须在 100 Hz–400 kHz 之内（数据手册推荐范围）"},
        {targetsOf(400.01e3, oscillator, 0, 10, CS::E12, RS::E24, 10),
         DesignRefusal::FrequencyOutOfRange, 100, 400e3, nullptr},
        {targetsOf(200.01e3, eachOutput, 0, 10, CS::E12, RS::E24, 10),
         DesignRefusal::FrequencyOutOfRange, 50, 200e3,
         u"每路输出频率须在 50 Hz–200 kHz 之内（数据手册推荐范围）"},
        {targetsOf(nan, oscillator, 0, 10, CS::E12, RS::E24, 10),
         DesignRefusal::FrequencyOutOfRange, 100, 400e3, nullptr},
        {targetsOf(-1e3, oscillator, 0, 10, CS::E12, RS::E24, 10),
         DesignRefusal::FrequencyOutOfRange, 100, 400e3, nullptr},
        {targetsOf(100e3, oscillator, -1e-9, 10, CS::E12, RS::E24, 10),
         DesignRefusal::DeadTimeNegative, 0, 0, u"死区时间不能为负"},
        {targetsOf(100e3, oscillator, nan, 10, CS::E12, RS::E24, 10),
         DesignRefusal::DeadTimeNegative, 0, 0, nullptr},
        {targetsOf(100e3, oscillator, 10e-6, 10, CS::E12, RS::E24, 10),
         DesignRefusal::DeadTimeTooLong, 0, 10e-6, u"死区时间须短于振荡周期 10 μs"},
        {targetsOf(50e3, eachOutput, 10e-6, 10, CS::E12, RS::E24, 10),
         DesignRefusal::DeadTimeTooLong, 0, 10e-6, nullptr}, // the oscillator's period
        {targetsOf(100e3, oscillator, inf, 10, CS::E12, RS::E24, 10),
         DesignRefusal::DeadTimeTooLong, 0, 10e-6, nullptr},
        {targetsOf(100e3, oscillator, 1e-6, -1, CS::E12, RS::E24, 10),
         DesignRefusal::DeviationOutOfRange, 0, 0, u"死区时间偏差须为 0 或正数"},
        {targetsOf(100e3, oscillator, 1e-6, inf, CS::E12, RS::E24, 10),
         DesignRefusal::DeviationOutOfRange, 0, 0, nullptr},
        {targetsOf(100e3, oscillator, 1e-6, nan, CS::E12, RS::E24, 10),
         DesignRefusal::DeviationOutOfRange, 0, 0, nullptr},
        {targetsOf(100e3, oscillator, 1e-6, 10, CS::E12, RS::E24, 0),
         DesignRefusal::CountOutOfRange, 1, MaxDesignCount, u"数目须在 1 到 1000 之间"},
        {targetsOf(100e3, oscillator, 1e-6, 10, CS::E12, RS::E24, MaxDesignCount + 1),
         DesignRefusal::CountOutOfRange, 1, MaxDesignCount, nullptr},
        {targetsOf(100e3, oscillator, 1e-6, 10, CS::E12, RS::E24, 10, u"abc"),
         DesignRefusal::CtUnreadable, 0, 0, u"CT 不是数字"},
        {targetsOf(100e3, oscillator, 1e-6, 10, CS::E12, RS::E24, 10, u"0"),
         DesignRefusal::CtUnreadable, 0, 0, u"CT 为零"},
        {targetsOf(100e3, oscillator, 1e-6, 10, CS::E12, RS::E24, 10, u"-.5"),
         DesignRefusal::CtUnreadable, 0, 0, u"CT 的代码不能解读：前两位和末位须是数字"},
        {targetsOf(100e3, oscillator, 1e-6, 10, CS::E12, RS::E24, 10, u"101"),
         DesignRefusal::CtOutOfRange, 1e-9, 0.2e-6, u"CT 超出数据手册推荐范围 1 nF–200 nF"},
        {targetsOf(100e3, oscillator, 1e-6, 10, CS::E12, RS::E24, 10, u"224"),
         DesignRefusal::CtOutOfRange, 1e-9, 0.2e-6, nullptr},
        {targetsOf(100e3, oscillator, 1e-6, 10, CS::E12, RS::E24, 10, u" ;；; "),
         DesignRefusal::CtListEmpty, 0, 0, u"CT 的列表中没有值：值之间用空格或“;”分开"},
    };
    for (const auto &c : cases) {
        const DesignResult result = DesignOscillator(c.targets);
        SCOPED_TRACE(describe(c.targets));
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_TRUE(result.candidates.empty());
        // The slack is a fraction of the expected limit, so an expected 0 has to be met exactly.
        EXPECT_NEAR(result.low, c.low, c.low * 1e-5);
        EXPECT_NEAR(result.high, c.high, c.high * 1e-5);
        if (c.text) {
            EXPECT_EQ(utf8(RefusalText(result, c.targets, u'.')), utf8(c.text));
        }
        EXPECT_FALSE(RefusalText(result, c.targets, u'.').empty());
    }
}

// A list of the parts one has holds MaxGivenParts values at most, each of the three: the
// largest lists search, one value more is refused, naming its box and both counts.
TEST(DesignOscillator, ListsOfPartsUpToTheirBound) {
    // The values stay inside the accepted ranges, so that only the length of a list can cause a
    // refusal: RT runs between 2 and 3 kΩ and RD from 1 to 250 Ω. Some RTs repeat in value, such
    // as 2.1 and 2.10.
    std::u16string cts, rts, rds;
    for (std::size_t i = 1; i <= MaxGivenParts; ++i) {
        const std::string digits = std::to_string(i);
        const std::u16string n(digits.begin(), digits.end());
        cts += Join({u"1", n, u"00p "}); // 1.1 nF to 125 nF
        rts += Join({u"2.", n, u" "});
        rds += Join({n, u";"});
    }
    // The huge deviation lets any dead time through, so none of the 250 · 250 · 250 combinations
    // is dropped for its dead time and the search does its full work.
    DesignTargets t = targetsOf(100e3, oscillator, 0.5e-6, 1e300, CS::E12, RS::E24, 10);
    t.fixedCt = cts;
    t.fixedRt = rts;
    t.fixedRd = rds;
    EXPECT_EQ(DesignOscillator(t).refusal, DesignRefusal::None);
    // rds ends with a separator, so 251 is a value of its own and the list grows by exactly one.
    // The value itself is within the range of RD, which leaves the count as the only reason to
    // refuse.
    t.fixedRd = rds + u"251";
    const DesignResult refused = DesignOscillator(t);
    EXPECT_EQ(refused.refusal, DesignRefusal::RdListTooLong);
    EXPECT_EQ(utf8(RefusalText(refused, t, u'.')), "RD 的列表最多 250 个值，给了 251 个");
}

// The accepting side of the limits tested above: 100 Hz, 400 kHz, 1 nF, 200 nF and the greatest
// count are themselves allowed. A dead time one double below the period passes, where the period
// itself is refused. Spaces around a fixed CT do no harm.
TEST(DesignOscillator, EdgesOfTheTargetsThatStillGiveAList) {
    const DesignTargets cases[] = {
        targetsOf(100, oscillator, 0, 10, CS::E6, RS::E12, 10),
        targetsOf(400e3, oscillator, 0, 10, CS::E24, RS::E96, 10),
        targetsOf(100e3, oscillator, std::nextafter(10e-6, 0.0), 10, CS::E12, RS::E24, 10),
        targetsOf(100e3, oscillator, 1e-6, 1e6, CS::E12, RS::E24, MaxDesignCount),
        targetsOf(3e3, oscillator, 1e-6, 10, CS::E12, RS::E24, 10, u" 0.2u "),
        targetsOf(100e3, oscillator, 1e-6, 10, CS::E12, RS::E24, 10, u"1n"),
    };
    for (const DesignTargets &t : cases) {
        SCOPED_TRACE(describe(t));
        const DesignResult result = DesignOscillator(t);
        EXPECT_EQ(result.refusal, DesignRefusal::None);
        EXPECT_FALSE(result.candidates.empty());
        EXPECT_TRUE(RefusalText(result, t, u'.').empty());
    }
    // A fixed CT is written as its code where it has one, else as typed with the targets'
    // separator, as the list's other texts are.
    DesignTargets t = targetsOf(2e3, oscillator, 1e-6, 10, CS::E12, RS::E24, 1, u"0,2u");
    // Set before the first search, because 0,2u can only be read with the comma as separator. 200
    // nF is 20 · 10^4 pF, hence the code 204.
    t.decimalSeparator = u',';
    EXPECT_EQ(utf8(DesignOscillator(t).candidates.at(0).ct), "204");
    t.frequency = 30e3;
    t.fixedCt = u"4,75n";
    EXPECT_EQ(utf8(DesignOscillator(t).candidates.at(0).ct), "4,75n");
    // Typed with a point although the separator is a comma: it is still read, and the list writes
    // it with the comma.
    t.fixedCt = u"4.75n";
    EXPECT_EQ(utf8(DesignOscillator(t).candidates.at(0).ct), "4,75n");
    t.frequency = 10e3;
    // The letter after the code is not part of the value and does not appear in the list.
    t.fixedCt = u"473J";
    EXPECT_EQ(utf8(DesignOscillator(t).candidates.at(0).ct), "473");
}

// The target is shorter than the 1 ms period, so it is not refused; it is merely out of reach of
// the series, which yields a list with a notice.
TEST(DesignOscillator, SaysWhenNoDeadTimeIsWithinTheDeviation) {
    const DesignTargets t = targetsOf(1e3, oscillator, 0.9e-3, 10, CS::E12, RS::E24, 10);
    const DesignResult result = DesignOscillator(t);
    ASSERT_TRUE(result.noneWithinDeadTime);
    // 180 nF and 470 Ω: the longest dead time of the series.
    EXPECT_DOUBLE_EQ(result.nearestDeadTime, 1.3 * 470 * 180e-9);
    EXPECT_EQ(utf8(NoneWithinText(result, t, u'.')),
              "没有死区时间在 900 μs ±10% 之内的组合；以下为死区时间最接近的 109.98 μs 附近的组合");
    // 0.1 ms ±10% reaches up to 110 μs and so takes in 109.98 μs; with a dead time inside the band
    // there is nothing to say and the text is empty.
    const DesignTargets met = targetsOf(1e3, oscillator, 0.1e-3, 10, CS::E12, RS::E24, 10);
    EXPECT_TRUE(NoneWithinText(DesignOscillator(met), met, u'.').empty());
}

// d is a floor the shortest dead time must reach, and maxError is the bound on the worst frequency
// error in percent. The deviation of 10 is passed along but has no effect in this mode, as
// RefusalsOfTheSignOffMode checks.
DesignTargets atLeast(double f, double d, double maxError = 10.0) {
    DesignTargets targets = targetsOf(f, oscillator, d, 10, CS::E12, RS::E24, 10);
    targets.deadTimeMode = DeadTimeMode::AtLeast;
    targets.maxFrequencyError = maxError;
    return targets;
}

// CT, RT and RD in that order, as the expected strings of the tests below write them.
std::string partsText(const DesignCandidate &c) {
    return utf8(c.ct + u" " + c.rt + u" " + c.rd);
}

// Every row of the sign-off mode reaches the floor at its shortest and keeps its frequency
// within the bound at every corner; where none can, the line says so and the rows only reach
// the floor. RD 0 never reaches a floor above 0.
TEST(DesignOscillator, AtLeastKeepsTheFloorAndTheBoundAtEveryCorner) {
    // The first element names the tuple type so that the braces after it can convert to it. The
    // floor of 1 ps is there to show that a floor just above 0 already rules out RD 0.
    for (const auto &[f, d, bound, of] : {std::tuple{100e3, 400e-9, 10.0, oscillator},
                                          {100e3, 1e-12, 10.0, oscillator},
                                          {20e3, 1e-6, 7.0, eachOutput},
                                          {300e3, 100e-9, 8.0, oscillator}}) {
        DesignTargets t = atLeast(f, d, bound);
        t.frequencyOf = of;
        t.count = 40;
        const DesignResult result = DesignOscillator(t);
        const std::string what = describe(t);
        ASSERT_EQ(result.refusal, DesignRefusal::None) << what;
        ASSERT_FALSE(result.candidates.empty()) << what;
        EXPECT_FALSE(result.noneMeetsBoth) << what;
        for (const DesignCandidate &c : result.candidates) {
            // At the default tolerances the shortest dead time is 0.95 · 0.99 = 0.9405 of the
            // nominal one, so a floor of 400 ns needs a nominal dead time of at least about 425.3
            // ns.
            EXPECT_GE(c.corners.shortestDeadTime, d * (1 - 1e-12)) << what << ": " << partsText(c);
            EXPECT_LE(c.worstError, bound / 100 * (1 + 1e-12)) << what << ": " << partsText(c);
            EXPECT_GT(c.dischargeResistance, 0.0) << what << ": " << partsText(c);
            // Recomputed from the values of the row with the default tolerances, so the corners in
            // the list have to belong to the parts beside them.
            const Corners expected =
                CornersOf(c.capacitance, c.timingResistance, c.dischargeResistance,
                          DefaultCtTolerance, DefaultResistorTolerance);
            EXPECT_EQ(c.corners.lowFrequency, expected.lowFrequency) << partsText(c);
            EXPECT_EQ(c.corners.longestDeadTime, expected.longestDeadTime) << partsText(c);
        }
        // When both conditions can be met the rows are ordered by their longest dead time,
        // shortest first, and not by frequency error. The slack lets ties differ by rounding.
        for (std::size_t i = 1; i < result.candidates.size(); ++i)
            EXPECT_LE(result.candidates[i - 1].corners.longestDeadTime,
                      result.candidates[i].corners.longestDeadTime * (1 + 1e-12))
                << what << ", place " << i;
    }
    // ±1 % at every corner cannot be with CT ±5 %: the rows reach the floor, best worst first.
    const DesignTargets tight = atLeast(100e3, 400e-9, 1.0);
    // CT at 0.95 of its value alone raises the frequency by about 5.3%, so no choice of RT brings
    // the worst case down to 1%. The list is then ordered by worst error instead of longest dead
    // time.
    const DesignResult result = DesignOscillator(tight);
    ASSERT_TRUE(result.noneMeetsBoth);
    ASSERT_FALSE(result.candidates.empty());
    for (std::size_t i = 1; i < result.candidates.size(); ++i)
        EXPECT_LE(result.candidates[i - 1].worstError,
                  result.candidates[i].worstError * (1 + 1e-12));
    // The first line names the formula, so the notice about the unmet bound is the second.
    const std::vector<NoteClauses> notes = ListNotes(result, tight, u'.');
    ASSERT_GE(notes.size(), 2U);
    // Its two clauses, which the window puts on two lines.
    ASSERT_EQ(notes[1].size(), 2U);
    EXPECT_EQ(utf8(notes[1][0]), "没有最短死区时间至少 400 ns 且最坏频率误差在 ±1% 以内的组合；");
    EXPECT_EQ(utf8(notes[1][1]), "以下为最短死区时间至少 400 ns 的组合，按最坏频率误差排序");
    // A floor of 0 is met by a wire link too.
    DesignTargets none = atLeast(5e3, 0.0);
    // The large count keeps the list from being cut short before the rows with RD 0 that the check
    // looks for.
    none.count = 1000;
    const DesignResult all = DesignOscillator(none);
    EXPECT_TRUE(std::any_of(all.candidates.begin(), all.candidates.end(),
                            [](const DesignCandidate &c) { return c.dischargeResistance == 0; }));
}

// The tolerances change the corners, the worst case and so the sign-off list.
TEST(DesignOscillator, TolerancesAsTargets) {
    DesignTargets t = atLeast(100e3, 400e-9);
    t.ctTolerance = {1, 1};
    t.resistorTolerance = {0.1, 0.1};
    const DesignResult tight = DesignOscillator(t);
    ASSERT_FALSE(tight.candidates.empty());
    const DesignCandidate &best = tight.candidates.front();
    EXPECT_GE(best.corners.shortestDeadTime, 400e-9 * (1 - 1e-12));
    // The nominal parts cancel in this ratio, leaving only the tolerances: 1.01101 / 0.98901,
    // about 1.022. With the default ±5% and ±1% it would be about 1.128, so a search that ignored
    // the targets' tolerances fails here.
    EXPECT_NEAR(best.corners.longestDeadTime / best.corners.shortestDeadTime,
                1.01 * 1.001 / (0.99 * 0.999), 1e-12);
    EXPECT_NE(partsText(best), partsText(DesignOscillator(atLeast(100e3, 400e-9)).candidates.front()));
    // At minus 100% a part could have the value 0 and the frequency would have no upper limit, so
    // 100 itself is refused.
    t.ctTolerance = {100, 100};
    EXPECT_EQ(DesignOscillator(t).refusal, DesignRefusal::ToleranceOutOfRange);
    EXPECT_EQ(utf8(RefusalText(DesignOscillator(t), t, u'.')),
              "元件误差须为 0 或正数，且小于 100%");
}

// With the datasheets' formula, the search, the range and the errors take its frequency; F and
// T stay what Form1 shows.
TEST(DesignOscillator, TheDatasheetsFormulaRanks) {
    // Asks for 20 rows, enough to check the order over a longer stretch than the first few places.
    DesignTargets t = targetsOf(100e3, oscillator, 500e-9, 10, CS::E12, RS::E24, 20);
    t.formula = DesignFormula::Datasheet;
    const DesignResult result = DesignOscillator(t);
    ASSERT_EQ(result.candidates.size(), 20U);
    double previous = 0.0;
    for (const DesignCandidate &c : result.candidates) {
        // How far the formulas part: for 1.6 nF, 8.87 kΩ and 237 Ω the program's gives 99.98 kHz,
        // while the datasheet's gives 1 / (1.6 nF · (6209 + 711) Ω), about 90.3 kHz. Ranking by
        // the wrong one would therefore change the list.
        EXPECT_EQ(c.rankedFrequency, c.datasheetFrequency) << partsText(c);
        EXPECT_EQ(c.frequencyError, (c.datasheetFrequency - 100e3) / 100e3) << partsText(c);
        // The display text stays with the program's formula even here, so it may differ from the
        // frequency the row is ranked by.
        EXPECT_EQ(utf8(c.frequencyText), utf8(ComputeOscillator(c.ct, c.rt, c.rd, u'.').frequency));
        // The errors are signed, so the order is checked on their absolute values, with room for
        // ties that differ by rounding.
        EXPECT_GE(std::fabs(c.frequencyError), previous * (1 - 1e-12)) << partsText(c);
        previous = std::fabs(c.frequencyError);
        const Corners corners =
            CornersOf(c.capacitance, c.timingResistance, c.dischargeResistance, DefaultCtTolerance,
                      DefaultResistorTolerance, DesignFormula::Datasheet);
        EXPECT_EQ(c.corners.highFrequency, corners.highFrequency) << partsText(c);
        // The frequency is highest with the parts at their least, here 5% off CT and 1% off both
        // resistors. Written out by hand, so that the check does not rest on CornersOf alone.
        EXPECT_DOUBLE_EQ(c.corners.highFrequency,
                         DatasheetFrequency(c.capacitance * 0.95, c.timingResistance * 0.99,
                                            c.dischargeResistance * 0.99));
    }
    const std::vector<std::u16string> notes = LinesOf(ListNotes(result, t, u'.'));
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(utf8(notes.front()),
              "按数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD)) 排序；F 为本程序公式的频率，"
              "其余频率、每路输出、最大占空比和波形均按数据手册近似式");
    t.formula = DesignFormula::Program;
    const DesignResult program = DesignOscillator(t);
    EXPECT_EQ(utf8(LinesOf(ListNotes(program, t, u'.')).front()),
              "按本程序公式 f = 1 / (CT · (0.67 · RT + 1.3 · RD)) 排序");
    // The rows whose two formulas disagree by more than the parts do, counted over the list.
    int outside = 0;
    // Counts again from the program's own spread. In the example of 1.6 nF, 8.87 kΩ and 237 Ω the
    // spread reaches down to 99.98 / (1.05 · 1.01), about 94.3 kHz, so the datasheet's 90.3 kHz
    // lies outside and such a row counts.
    for (const DesignCandidate &c : program.candidates) {
        const std::optional<Spread> spread =
            SpreadOf(c.capacitance, c.timingResistance, c.dischargeResistance, DefaultCtTolerance,
                     DefaultResistorTolerance);
        const bool beyond = c.datasheetFrequency < spread->frequency.low ||
                            c.datasheetFrequency > spread->frequency.high;
        EXPECT_EQ(c.datasheetOutside, beyond) << partsText(c);
        outside += beyond ? 1 : 0;
    }
    // Ties the count in the result to the flags of its rows; the last line of the notes then has
    // to quote the same number.
    EXPECT_EQ(program.datasheetOutsideCount, outside);
    EXPECT_EQ(utf8(LinesOf(ListNotes(program, t, u'.')).back()),
              std::to_string(outside) +
                  " 行的数据手册近似式频率在误差范围外：两式之差大于元件误差，先搭一个电路实测，"
                  "再微调 RT");
}

// The parts one has, each list as its box takes it; a value that does not read or lies beyond
// the datasheet's range is refused, named where the list holds several.
TEST(DesignOscillator, ThePartsOneHas) {
    DesignTargets t = targetsOf(100e3, oscillator, 500e-9, 30, CS::E12, RS::E24, 1000);
    // A comma does not separate values, so the one standing alone is taken as a value that cannot
    // be read, and the message quotes it.
    t.fixedCt = u"4n7; 332 ,";
    EXPECT_EQ(DesignOscillator(t).refusal, DesignRefusal::CtUnreadable);
    EXPECT_EQ(utf8(RefusalText(DesignOscillator(t), t, u'.')), "CT 不是数字（,）");
    // Three writings of 332, one with a letter and one in full-width digits, count as a single CT;
    // otherwise the rows below would repeat. Semicolons, runs of spaces and tabs separate alike.
    t.fixedCt = u"4n7;332  332J\t３３２";
    t.fixedRt = u"4k7 4.3;10";
    // 1k is a readable value but lies above the 500 Ω limit for RD. The message quotes it because
    // the list holds several; a list of one value, as with the RT of 200 below, is refused without
    // the quote.
    t.fixedRd = u"0 100；110 1k";
    EXPECT_EQ(DesignOscillator(t).refusal, DesignRefusal::RdOutOfRange);
    EXPECT_EQ(utf8(RefusalText(DesignOscillator(t), t, u'.')),
              "RD 超出数据手册推荐范围 0 Ω–500 Ω（1k）");
    t.fixedRd = u"0 100；110";
    // With 3.3 nF, RDs of 100 and 110 Ω give 429 and 471.9 ns, both inside 350 to 650 ns. With 4.7
    // nF they give 611 and 672.1 ns, so only the first stays, and RD 0 gives no dead time. Times
    // three RTs that makes 6 + 3 = 9 rows.
    const DesignResult result = DesignOscillator(t);
    ASSERT_EQ(result.refusal, DesignRefusal::None);
    // Two CTs, three RTs, three RDs: every triple within the dead time's deviation, 350–650 ns.
    std::vector<std::string> rows;
    for (const DesignCandidate &c : result.candidates)
        rows.push_back(partsText(c));
    // Sorted as text because this test is about which rows there are, not their rank; that is why
    // 10 comes before 4.3.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"332 10 100", "332 10 110", "332 4.3 100",
                                              "332 4.3 110", "332 4.7 100", "332 4.7 110",
                                              "472 10 100", "472 4.3 100", "472 4.7 100"}));
    t.fixedRt = u"200";
    EXPECT_EQ(utf8(RefusalText(DesignOscillator(t), t, u'.')),
              "RT 超出数据手册推荐范围 2 kΩ–150 kΩ");
    t.fixedRt = u"4k7 abc";
    EXPECT_EQ(utf8(RefusalText(DesignOscillator(t), t, u'.')), "RT 不是数字（abc）");
    // 1 kHz lies between the 9.95 kHz of 1 nF and 0 Ω and the 49.4 Hz of 200 nF and 500 Ω,
    // but only the second has the dead time, 130 μs.
    t.fixedCt = u"102 204";
    t.fixedRt = u"150";
    t.fixedRd = u"0 500";
    t.frequency = 1e3;
    t.deadTime = 130e-6;
    // With a deviation of 0 only 650 Ω · 200 nF = 130 μs fits. Its 49.4 Hz is below the range, so
    // nothing is left and the search refuses instead of listing the other parts.
    t.deviation = 0;
    EXPECT_EQ(
        utf8(RefusalText(DesignOscillator(t), t, u'.')),
        "用所给的 CT、RT、RD，没有合乎死区要求、振荡频率又在数据手册的 100 Hz–400 kHz 之内的组合");
    // With 47 and 100 nF, 100 Ω gives at least 6.11 μs, so the dead time nearest to 500 ns is the
    // 0 of RD 0. The deviation is still 0, hence the 0 ns ±0% in the sentence.
    t.fixedRd = u"0 100";
    t.fixedRt = u"";
    t.fixedCt = u"104 473";
    t.deadTime = 500e-9;
    t.frequency = 50e3;
    // Parts whose frequencies miss the target are listed, nearest first, under the line the
    // series give: the frequency as far as they reach.
    const DesignResult missed = DesignOscillator(t);
    // An empty RT list means the series, whose least RT of 2 kΩ with 47 nF gives 15.88 kHz, the
    // highest these parts reach. Against 50 kHz that is -68.244%.
    EXPECT_EQ(missed.refusal, DesignRefusal::None);
    ASSERT_FALSE(missed.candidates.empty());
    EXPECT_TRUE(missed.farFromTarget && missed.bestIsFarthest);
    EXPECT_EQ(utf8(LineOf(ListNotes(missed, t, u'.')[2])),
              "最接近的组合仍差 -68.244 %，元件误差也补不上：死区时间 0 ns ±0% 时，用所给的 "
              "CT、RD，振荡频率最高只能到 15.87 KHZ");
}

TEST(DesignOscillator, RefusalsOfTheSignOffMode) {
    // The longest dead time of the series, 109.98 μs, shrinks to 0.9405 of itself at the least
    // values, 103.436 μs, and cannot reach 200 μs. Unlike a missed target in the other mode, an
    // unreachable floor gives no list.
    DesignTargets t = atLeast(1e3, 200e-6);
    EXPECT_EQ(DesignOscillator(t).refusal, DesignRefusal::DeadTimeUnreachable);
    EXPECT_EQ(utf8(RefusalText(DesignOscillator(t), t, u'.')),
              // 180 nF and 470 Ω at their least.
              "按 CT 误差 ±5%、电阻误差 ±1%，所选系列的元件最短死区时间最长只有 103.436 μs，"
              "达不到至少 200 μs");
    t = atLeast(100e3, 400e-9, -1);
    EXPECT_EQ(utf8(RefusalText(DesignOscillator(t), t, u'.')), "频率误差上限须为 0 或正数");
    // The deviation belongs to the target mode.
    t = atLeast(100e3, 400e-9);
    // The target mode would refuse this value, so passing shows that the check depends on the
    // mode.
    t.deviation = -1;
    EXPECT_EQ(DesignOscillator(t).refusal, DesignRefusal::None);
}

// A triple left out beyond 400 kHz is named with the digits that show it beyond.
TEST(DesignOscillator, TheLeftOutFrequencyShowsItIsBeyondTheRange) {
    // 1.2 nF, 3.09 kΩ and 10 Ω meet the dead time exactly, 13 Ω · 1.2 nF = 15.6 ns, but give 1 /
    // (2083.3 Ω · 1.2 nF), about 400006 Hz. Written as 400 kHz, the note would seem to leave out a
    // value inside the range; 400.01 shows why it was dropped.
    const DesignTargets t = targetsOf(400e3, oscillator, 15.6e-9, 10, CS::E12, RS::E96, 1);
    const DesignResult result = DesignOscillator(t);
    ASSERT_TRUE(result.closerLeftOut);
    EXPECT_GT(result.closerLeftOut->frequency, 400e3);
    const std::vector<std::u16string> notes = LinesOf(ListNotes(result, t, u'.'));
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](const std::u16string &line) {
        return utf8(line).starts_with("已略去更接近目标的 122 / 3.09 / 10（400.01 kHz）");
    }));
}

// The question repeats the targets as understood and not as typed: the list 472;  103 comes back
// with a single space, and 7.5 takes the comma given to QuestionText. In this mode the frequency
// bound takes the place of the deviation.
TEST(QuestionText, TheTargetsTheModeTheFormulaTheSeriesTheTolerancesAndTheParts) {
    DesignTargets t = atLeast(50e3, 1e-6, 7.5);
    t.frequencyOf = eachOutput;
    t.formula = DesignFormula::Datasheet;
    t.ctTolerance = {10, 10};
    t.fixedCt = u"472;  103";
    t.fixedRd = u"100";
    EXPECT_EQ(utf8(QuestionText(t, u',')),
              "每路输出频率 50 kHz；死区时间至少 1 μs，最坏频率误差 ±7,5% 以内；数据手册近似式；"
              "CT E12、RT 和 RD E24；CT 误差 ±10%、电阻误差 ±1%；已有 CT：472 103；已有 RD：100");
    // Without fixed parts the sentence ends at the tolerances, and the defaults of ±5% and ±1% are
    // still spelled out.
    EXPECT_EQ(
        utf8(QuestionText(targetsOf(100e3, oscillator, 500e-9, 10, CS::E6, RS::E96, 10), u'.')),
        "振荡频率 100 kHz；死区时间 500 ns ±10%；本程序公式；CT E6、RT 和 RD E96；"
        "CT 误差 ±5%、电阻误差 ±1%");
}

// The datasheet's frequency.
double frequencyOf(double C, double R, double RD) {
    return 1.0 / (0.67 * R * C + 1.3 * RD * C);
}

TEST(SpreadOf, ExtremesAtTheirCorners) {
    const double C = 10e-9, R = 10e3, RD = 100;
    const std::optional<Spread> spread =
        SpreadOf(C, R, RD, DefaultCtTolerance, DefaultResistorTolerance);
    ASSERT_TRUE(spread);
    // The slack is relative, so one helper serves frequencies in kHz and dead times in μs alike.
    const auto expectNear = [](double actual, double expected, const char *what) {
        EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12) << what;
    };
    // f falls with each part: highest with all three at their least, lowest at their most.
    expectNear(spread->frequency.high, frequencyOf(C * 0.95, R * 0.99, RD * 0.99), "f high");
    expectNear(spread->frequency.low, frequencyOf(C * 1.05, R * 1.01, RD * 1.01), "f low");
    expectNear(spread->outputFrequency.high, spread->frequency.high / 2, "output high");
    expectNear(spread->outputFrequency.low, spread->frequency.low / 2, "output low");
    // The dead time grows with CT and RD, so its extremes sit at the opposite corners from those
    // of the frequency: 1.3 μs nominal spans about 1.223 to 1.379 μs.
    expectNear(spread->deadTime.low, 1.3 * RD * 0.99 * C * 0.95, "d low");
    expectNear(spread->deadTime.high, 1.3 * RD * 1.01 * C * 1.05, "d high");
    // The duty limit depends on RD against RT only: largest with RD least and RT most.
    const auto duty = [](double r, double rd) {
        // Half of the part of the period that is not dead time. CT stands in both times and
        // cancels; the nominal parts give (1 - 130 / 6830) / 2, about 0.4905.
        return (1 - 1.3 * rd / (0.67 * r + 1.3 * rd)) / 2;
    };
    expectNear(spread->maxDuty.high, duty(R * 1.01, RD * 0.99), "duty high");
    expectNear(spread->maxDuty.low, duty(R * 0.99, RD * 1.01), "duty low");
    // The nominal values lie within.
    const Circuit nominal = DescribeCircuit(RunOscillatorSteps(u"103", u"10", u"100", u'.'));
    EXPECT_LT(spread->frequency.low, nominal.steps.frequency);
    EXPECT_GT(spread->frequency.high, nominal.steps.frequency);
    EXPECT_LT(spread->maxDuty.low, nominal.maxDuty);
    EXPECT_GT(spread->maxDuty.high, nominal.maxDuty);
}

TEST(SpreadOf, CtAloneAndUnevenTolerances) {
    // The values come from the steps and not from literals, so the case without tolerances can ask
    // for the very same doubles.
    const Circuit circuit = DescribeCircuit(RunOscillatorSteps(u"103", u"10", u"100", u'.'));
    const double C = circuit.steps.ct.value, R = circuit.steps.rt.value;
    const double RD = circuit.steps.rd.value, f = circuit.steps.frequency;
    // ±5 % on CT alone: f is inversely proportional to CT, 13.9–15.4 kHz.
    std::optional<Spread> spread = SpreadOf(C, R, RD, {5, 5}, {0, 0});
    ASSERT_TRUE(spread);
    EXPECT_NEAR(spread->frequency.low, f / 1.05, f * 1e-12);
    EXPECT_NEAR(spread->frequency.high, f / 0.95, f * 1e-12);
    // Exact equality holds because CT does not enter the duty limit and the resistors have no
    // tolerance.
    EXPECT_EQ(spread->maxDuty.low, spread->maxDuty.high);
    // +80 %/−20 %, the letter Z.
    spread = SpreadOf(C, R, RD, {20, 80}, {0, 0});
    ASSERT_TRUE(spread);
    EXPECT_NEAR(spread->frequency.low, f / 1.8, f * 1e-12);
    EXPECT_NEAR(spread->frequency.high, f / 0.8, f * 1e-12);
    // No tolerance at all: the steps' values themselves.
    spread = SpreadOf(C, R, RD, {0, 0}, {0, 0});
    ASSERT_TRUE(spread);
    EXPECT_EQ(spread->frequency.low, f);
    EXPECT_EQ(spread->frequency.high, f);
    EXPECT_EQ(spread->deadTime.low, circuit.steps.deadTime);
    EXPECT_EQ(spread->maxDuty.high, circuit.maxDuty);
    // RD of 0: no dead time at any corner.
    spread = SpreadOf(C, R, 0, DefaultCtTolerance, DefaultResistorTolerance);
    ASSERT_TRUE(spread);
    EXPECT_EQ(spread->deadTime.high, 0.0);
    EXPECT_EQ(spread->maxDuty.low, 0.5);
}

// SpreadOf answers with an empty optional where an input is not finite, not positive or out of
// range, and also where valid-looking inputs overflow. In the last row CT grows to about 1e308,
// and 1.3 · RD times that is beyond the largest double.
TEST(SpreadOf, NothingForValuesOrTolerancesItCannotTake) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct {
        double C, R, RD;
        PercentTolerance ct, resistors;
    } const cases[] = {
        {0, 1e4, 100, {5, 5}, {1, 1}},        {1e-8, 0, 100, {5, 5}, {1, 1}},
        {1e-8, -1e4, 100, {5, 5}, {1, 1}},    {1e-8, 1e4, -1, {5, 5}, {1, 1}},
        {nan, 1e4, 100, {5, 5}, {1, 1}},      {1e-8, 1e4, 100, {100, 5}, {1, 1}},
        {1e-8, 1e4, 100, {-1, 5}, {1, 1}},    {1e-8, 1e4, 100, {5, inf}, {1, 1}},
        {1e-8, 1e4, 100, {5, 5}, {1, nan}},   {inf, 1e4, 100, {5, 5}, {1, 1}},
        {1e300, 1e4, 100, {5, 1e10}, {1, 1}}, // a dead time beyond a double
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.C << " " << c.R << " " << c.RD << " " << c.ct.minus << "/" << c.ct.plus);
        EXPECT_FALSE(SpreadOf(c.C, c.R, c.RD, c.ct, c.resistors));
    }
}

} // namespace
} // namespace korvane
