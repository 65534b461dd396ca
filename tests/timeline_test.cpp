// The waveforms' timeline of a circuit and its axis, and the texts of a design's list: a
// row's columns, the spread's lines and the words of the waveforms' picture.
#include "calc/circuit/timeline.h"
#include "calc/sentences/designtext.h"

#include "calc/circuit/oscillator.h"
#include "calc/circuit/steps.h"
#include "calc/design/design.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace korvane {
namespace {

using test::utf8;

std::vector<std::string> utf8s(const std::vector<std::u16string> &texts) {
    std::vector<std::string> out;
    for (const std::u16string &text : texts)
        out.push_back(utf8(text));
    return out;
}

DesignCandidate bestFor(double f, double d, char16_t separator = u'.') {
    DesignTargets targets;
    targets.frequency = f;
    targets.deadTime = d;
    targets.decimalSeparator = separator;
    const DesignResult result = DesignOscillator(targets);
    EXPECT_FALSE(result.candidates.empty());
    return result.candidates.empty() ? DesignCandidate{} : result.candidates.front();
}

// A step of 1, 2 or 5 times a power of ten.
bool isRoundStep(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double multiple = step / power;
    return std::fabs(multiple - 1.0) < 1e-9 || std::fabs(multiple - 2.0) < 1e-9 ||
           std::fabs(multiple - 5.0) < 1e-9;
}

TEST(Timeline, TimesAreTheStepsAndTheAxisSpansTwoPeriods) {
    struct Case {
        const char16_t *ct, *rt, *rd;
    };
    // The corners of the datasheets' ranges, the example's best parts, and RD of 0 Ω.
    const Case cases[] = {{u"102", u"2", u"0"},     {u"102", u"2", u"500"},
                          {u"204", u"150", u"0"},   {u"204", u"150", u"500"},
                          {u"332", u"4.3", u"110"}, {u"103", u"10", u"100"},
                          {u"472", u"3", u"82"},    {u"152", u"9.1", u"1"}};
    for (const Case &c : cases) {
        const OscillatorSteps steps = RunOscillatorSteps(c.ct, c.rt, c.rd, u'.');
        SCOPED_TRACE(utf8(c.ct) + " " + utf8(c.rt) + " " + utf8(c.rd));
        const std::optional<Timeline> t =
            TimelineOf(steps.capacitance, steps.timingResistance, steps.weightedDischarge);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->charge + t->deadTime, t->period);
        EXPECT_EQ(1.0 / t->period, steps.frequency);
        EXPECT_EQ(t->deadTime, steps.deadTime);
        EXPECT_EQ(t->end, 2.0 * t->period);
        EXPECT_TRUE(isRoundStep(t->tickStep)) << t->tickStep;
        ASSERT_GE(t->ticks.size(), 5U);
        EXPECT_LE(t->ticks.size(), 11U);
        EXPECT_EQ(t->ticks.front(), 0.0);
        for (std::size_t k = 0; k < t->ticks.size(); ++k)
            EXPECT_EQ(t->ticks[k], static_cast<double>(k) * t->tickStep);
        EXPECT_LE(t->ticks.back(), t->end * (1.0 + 1e-12));
        EXPECT_GT(t->ticks.back() + t->tickStep, t->end);
    }
}

TEST(Timeline, NothingWithoutAPicture) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double huge = std::numeric_limits<double>::max();
    for (const auto &[C, R, W] : {std::tuple{0.0, 1e4, 130.0},
                                  {1e-8, 0.0, 130.0},
                                  {1e-8, 1e4, -1.0},
                                  {-1e-8, 1e4, 130.0},
                                  {nan, 1e4, 130.0},
                                  {1e-8, nan, 130.0},
                                  {1e-8, 1e4, nan},
                                  {huge, huge, 0.0},
                                  {1e-300, 1e-10, 0.0}}) {
        SCOPED_TRACE(testing::Message() << C << " " << R << " " << W);
        EXPECT_FALSE(TimelineOf(C, R, W));
    }
}

TEST(TimelineTexts, TheExamplesPicture) {
    const DesignCandidate best = bestFor(100e3, 500e-9);
    const std::optional<Timeline> t = TimelineOf(best.capacitance, best.timingResistance,
                                                 WeightedDischarge(best.dischargeResistance));
    ASSERT_TRUE(t);
    const TimelineTexts texts = TimelineTextsOf(*t, u'.');
    EXPECT_EQ(utf8s(texts.ticks),
              (std::vector<std::string>{"0", "2", "4", "6", "8", "10", "12", "14", "16", "18"}));
    EXPECT_EQ(utf8(texts.axis), "时间（μs）");
    EXPECT_EQ(utf8(texts.deadTime), "死区 471.9 ns");
    EXPECT_EQ(utf8(texts.period), "周期 9.9792 μs");
    EXPECT_EQ(utf8(texts.legend), "输出 A、B 按最大占空比画出");
    EXPECT_EQ(
        utf8(texts.description),
        "两个振荡周期，每个 9.9792 μs：CT 充电 9.5073 μs，放电 471.9 ns；放电期间时钟输出脉冲，"
        "两路输出均关断（死区）；输出 A 在第一个周期充电时导通，输出 B 在第二个周期充电时导通，"
        "均按最大占空比画出");
    EXPECT_EQ(utf8(TimelineTextsOf(*t, u',').period), "周期 9,9792 μs");

    // An axis of half-microsecond steps: ticks in the unit of the step.
    const std::optional<Timeline> fast = TimelineOf(1e-9, 2e3, 0.0);
    ASSERT_TRUE(fast);
    const TimelineTexts fastTexts = TimelineTextsOf(*fast, u',');
    EXPECT_EQ(utf8(fastTexts.axis), "时间（ns）");
    EXPECT_EQ(utf8s(fastTexts.ticks).back(), "2500");
}

TEST(CandidateRowTexts, TheColumnsOfTheExamplesBestRow) {
    const CandidateTexts dot = CandidateRowTexts(bestFor(100e3, 500e-9), u'.');
    EXPECT_EQ(utf8s({dot.ct, dot.rt, dot.rd, dot.ctValue, dot.frequency, dot.deadTime,
                     dot.frequencyError, dot.outputFrequency, dot.maxDuty}),
              (std::vector<std::string>{"332", "4.3", "110", "332 = 3.3 nF", "100.2 KHZ", "471. ns",
                                        "+0.208 %", "50.1 kHz", "47.6 %"}));
    const CandidateTexts comma = CandidateRowTexts(bestFor(100e3, 500e-9, u','), u',');
    EXPECT_EQ(utf8s({comma.rt, comma.ctValue, comma.frequency, comma.deadTime, comma.frequencyError,
                     comma.outputFrequency}),
              (std::vector<std::string>{"4,3", "332 = 3,3 nF", "100,2 KHZ", "471, ns", "+0,208 %",
                                        "50,1 kHz"}));
}

// Designed with a comma, the row's F and T are what Form1 shows for the row's texts in a comma
// locale.
TEST(CandidateRowTexts, WithACommaTheyAreForm1sInACommaLocale) {
    for (const auto &[f, d, of] : {std::tuple{100e3, 500e-9, FrequencyTarget::Oscillator},
                                   {40e3, 1e-6, FrequencyTarget::EachOutput},
                                   {150.0, 20e-6, FrequencyTarget::Oscillator},
                                   {390e3, 0.0, FrequencyTarget::Oscillator}}) {
        DesignTargets targets;
        targets.frequency = f;
        targets.deadTime = d;
        targets.frequencyOf = of;
        targets.resistorSeries = ResistorSeries::E96;
        targets.count = 40;
        targets.decimalSeparator = u',';
        const DesignResult result = DesignOscillator(targets);
        SCOPED_TRACE(testing::Message() << f << " Hz");
        ASSERT_FALSE(result.candidates.empty());
        for (const DesignCandidate &c : result.candidates) {
            const CandidateTexts texts = CandidateRowTexts(c, u',');
            SCOPED_TRACE(utf8(texts.rt));
            const OscillatorDisplay shown =
                DisplayOf(RunOscillatorSteps(texts.ct, texts.rt, texts.rd, u','), u',');
            EXPECT_EQ(utf8(texts.frequency), utf8(shown.frequency));
            EXPECT_EQ(utf8(texts.deadTime), utf8(shown.deadTime));
        }
    }
}

TEST(CandidateRowTexts, TheFrequencyErrorHasItsSignUnlessItRoundsToNone) {
    DesignCandidate c;
    for (const auto &[error, text] : {std::pair{0.0, "0 %"},
                                      {4.9e-6, "0.000 %"},
                                      {-4.9e-6, "0.000 %"},
                                      {5.1e-6, "+0.001 %"},
                                      {-0.01234, "-1.234 %"},
                                      {0.25, "+25.000 %"}}) {
        SCOPED_TRACE(testing::Message() << error);
        c.frequencyError = error;
        EXPECT_EQ(utf8(CandidateRowTexts(c, u'.').frequencyError), text);
    }
}

TEST(SpreadTexts, LinesOfTheExamplesBestRow) {
    const DesignCandidate best = bestFor(100e3, 500e-9);
    const std::optional<Spread> spread =
        SpreadOf(best.capacitance, best.timingResistance, best.dischargeResistance,
                 DefaultCtTolerance, DefaultResistorTolerance);
    ASSERT_TRUE(spread);
    EXPECT_EQ(utf8s(SpreadTexts(*spread, DefaultCtTolerance, DefaultResistorTolerance, u'.')),
              (std::vector<std::string>{"按 CT 误差 ±5%、电阻误差 ±1%：", "振荡频率 94.5–107 kHz",
                                        "每路输出频率 47.2–53.3 kHz", "死区时间 444–500 ns",
                                        "每路最大占空比 47.6–47.7 %"}));
    // Uneven and fractional tolerances, with a comma; no tolerance at all gives one value.
    const std::vector<std::u16string> uneven =
        SpreadTexts(*SpreadOf(best.capacitance, best.timingResistance, best.dischargeResistance,
                              {20.0, 80.0}, {0.5, 0.5}),
                    {20.0, 80.0}, {0.5, 0.5}, u',');
    EXPECT_EQ(utf8(uneven.front()), "按 CT 误差 +80%/−20%、电阻误差 ±0,5%：");
    const std::vector<std::u16string> exact = SpreadTexts(
        *SpreadOf(best.capacitance, best.timingResistance, best.dischargeResistance, {}, {}), {},
        {}, u'.');
    EXPECT_EQ(utf8(exact[1]), "振荡频率 100.208–100.208 kHz");
}

// The worst case at the tolerances' corners, in the list's columns and the numeric fields.
TEST(CandidateRowTexts, WorstCaseAndTheFieldsOfTheExample) {
    DesignTargets targets;
    targets.frequency = 100e3;
    targets.deadTimeMode = DeadTimeMode::AtLeast;
    targets.deadTime = 400e-9;
    targets.count = 3;
    const DesignResult result = DesignOscillator(targets);
    ASSERT_EQ(result.candidates.size(), 3U);
    const CandidateTexts best = CandidateRowTexts(result.candidates[0], u'.');
    EXPECT_EQ(utf8s({best.ct, best.rt, best.rd, best.worstError, best.deadTimeRange,
                     best.datasheetOutside}),
              (std::vector<std::string>{"332", "4.3", "100", "7.008 %", "403.5–455.0 ns", "是"}));
    EXPECT_EQ(utf8(CandidateRowTexts(result.candidates[1], u',').worstError), "9,784 %");
    EXPECT_EQ(utf8s(DesignTableFields(result.candidates[0], u',')),
              (std::vector<std::string>{"332", "4.3", "100", "100.6 KHZ", "429 ns", "0,641",
                                        "4,29e-07", "91549,9", "100641", "94899,7", "107008",
                                        "4,03475e-07", "4,54954e-07", "7,00806", "是", "否"}));
    EXPECT_EQ(DesignTableColumns().size(), DesignTableFields(result.candidates[0], u'.').size());
    EXPECT_EQ(utf8(DesignTableColumns().back()), "角点超出频率范围(是/否)");
    // The second row's longest dead time is the first's exactly (1.3 · 150 Ω · 2.2 nF and
    // 1.3 · 100 Ω · 3.3 nF, each at +1 % and +5 %), and written so.
    EXPECT_EQ(utf8(DesignTableFields(result.candidates[1], u'.')[12]), "4.54954e-07");
    EXPECT_EQ(utf8(DesignTableFields(result.candidates[1], u'.')[11]), "4.03475e-07");
    // No dead time: "0 ns" rather than a range of zeros.
    DesignCandidate wireLink = result.candidates[0];
    wireLink.corners.shortestDeadTime = wireLink.corners.longestDeadTime = 0.0;
    EXPECT_EQ(utf8(CandidateRowTexts(wireLink, u'.').deadTimeRange), "0 ns");
    wireLink.corners = {0, 0, 0.95e-6, 1.05e-6};
    EXPECT_EQ(utf8(CandidateRowTexts(wireLink, u'.').deadTimeRange), "0.950–1.050 μs");
    // An error that rounds to none has no sign in the fields either.
    wireLink.frequencyError = -4e-6;
    EXPECT_EQ(utf8(DesignTableFields(wireLink, u'.')[5]), "0.000");
}

TEST(SpreadTexts, RdOfZeroSaysWhatTheChipDoes) {
    const std::optional<Spread> spread =
        SpreadOf(10e-9, 10e3, 0.0, DefaultCtTolerance, DefaultResistorTolerance);
    ASSERT_TRUE(spread);
    const std::vector<std::u16string> lines =
        SpreadTexts(*spread, DefaultCtTolerance, DefaultResistorTolerance, u'.');
    EXPECT_EQ(utf8(lines[3]), "死区时间 0–0 ns（按公式；实际由芯片自身放电决定，并不为 0）");
    EXPECT_EQ(utf8(lines[4]), "每路最大占空比 50–50 %（按公式；推挽级实际得不到）");
}

} // namespace
} // namespace korvane
