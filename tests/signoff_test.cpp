// From the bench to a signed-off board: the verdict on the parts one chose, the factors of a
// measured board and their refusals, the trimmer's rows at their corners, the range's marks, the
// sign-off's order, and the one exact value written one way.
#include "calc/answers/designanswer.h"
#include "calc/design/design.h"
#include "calc/numbers/exactdecimal.h"
#include "calc/sentences/designcolumns.h"
#include "calc/sentences/designtext.h"

#include "utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace korvane {
namespace {

using test::utf8;

// Frequency is in hertz, the dead-time floor in seconds and the frequency limit in percent, so
// 100e3, 400e-9 and 10 mean 100 kHz, at least 400 ns and ±10 %. Fields not set here keep their
// defaults.
DesignTargets atLeast(double f, double d, double maxError = 10.0) {
    DesignTargets targets;
    targets.frequency = f;
    targets.deadTimeMode = DeadTimeMode::AtLeast;
    targets.deadTime = d;
    targets.maxFrequencyError = maxError;
    return targets;
}

// Takes the targets by value, so a call can wrap atLeast() inline and leave a named original as it
// was. The parts are texts as one types them: CT as a three-digit code, RT in kΩ, RD in Ω.
DesignTargets given(DesignTargets targets, std::u16string ct, std::u16string rt,
                    std::u16string rd) {
    targets.fixedCt = std::move(ct);
    targets.fixedRt = std::move(rt);
    targets.fixedRd = std::move(rd);
    return targets;
}

std::string partsOf(const DesignCandidate &c) {
    return utf8(c.ct) + "/" + utf8(c.rt) + "/" + utf8(c.rd);
}

// The README's best row at P 10 and at P 5, one that misses the floor and one beyond the range:
// each the one row, exit 0 on every face, with its verdict and margins.
TEST(Verdict, TheOneCircuitGivenPassesOrSaysWhy) {
    // Nominal dead time at 332 and 100 Ω is 1.3 · 100 · 3.3 nF = 429 ns. With CT 5 % and RD 1 %
    // low it is 429 · 0.95 · 0.99 = 403.4745 ns, hence the 3.4745 ns over a 400 ns floor. The last
    // row runs near 633 kHz but still keeps 100.26 ns, so its frequency and range flags are set
    // while its dead-time flag is not.
    struct {
        DesignTargets targets;
        bool meets, deadTimeShort, frequencyOff, outsideRange;
        const char *text;
    } const cases[] = {
        {given(atLeast(100e3, 400e-9), u"332", u"4.3", u"100"), true, false, false, false,
         "满足：最短死区时间比至少 400 ns 多 3.4745 ns，最坏频率误差比 ±10% 少 2.992 %"},
        {given(atLeast(100e3, 400e-9, 5), u"332", u"4.3", u"100"), false, false, true, false,
         "不满足：最坏频率误差超出 ±5%。最短死区时间比至少 400 ns 多 3.4745 ns，最坏频率误差比 "
         "±5% 多 2.008 %"},
        {given(atLeast(100e3, 500e-9), u"332", u"4.3", u"100"), false, true, false, false, nullptr},
        {given(atLeast(390e3, 100e-9), u"102", u"2.2", u"82"), false, false, true, true, nullptr},
    };
    for (const auto &c : cases) {
        const DesignResult result = DesignOscillator(c.targets);
        ASSERT_EQ(result.refusal, DesignRefusal::None);
        ASSERT_EQ(result.candidates.size(), 1U);
        // The verdict is optional, so it has to be asserted before it is dereferenced below; the
        // same goes for the one candidate and front().
        ASSERT_TRUE(result.verdict);
        const Verdict &v = *result.verdict;
        const DesignCandidate &row = result.candidates.front();
        SCOPED_TRACE(partsOf(row));
        EXPECT_EQ(v.meets, c.meets);
        EXPECT_EQ(v.deadTimeShort, c.deadTimeShort);
        EXPECT_EQ(v.frequencyOff, c.frequencyOff);
        EXPECT_EQ(v.outsideRange, c.outsideRange);
        // Margins are signed: positive is room to spare, negative is a miss. Against the 500 ns
        // floor the same parts give 403.4745 − 500 = −96.5255 ns.
        EXPECT_DOUBLE_EQ(v.deadTimeMargin, row.corners.shortestDeadTime - c.targets.deadTime);
        // The limit is in percent and worstError is a fraction, hence the division. A worst error
        // of 7.008 % leaves 0.02992 under ±10 % and −0.02008 under ±5 %.
        EXPECT_DOUBLE_EQ(v.frequencyMargin, c.targets.maxFrequencyError / 100 - row.worstError);
        if (c.text) {
            EXPECT_EQ(utf8(VerdictText(v, c.targets, u'.')), c.text);
        }
    }
    // A list, or a target dead time, has no verdict.
    EXPECT_FALSE(DesignOscillator(atLeast(100e3, 400e-9)).verdict);
    // Two CT codes in one text, separated by a space, leave two circuits to choose from, so there
    // is no single one to judge.
    EXPECT_FALSE(DesignOscillator(given(atLeast(100e3, 400e-9), u"332 222", u"4.3", u"100")).verdict);
}

// The same ±5 % case as above, but entered as texts through AnswerDesign, to show that the verdict
// survives the step from typed request to answer.
TEST(Verdict, TheAnswerCarriesIt) {
    DesignRequest request;
    request.targets.frequency = u"100k";
    request.targets.deadTimeMode = DeadTimeMode::AtLeast;
    request.targets.deadTime = u"400n";
    request.targets.maxFrequencyError = u"5";
    request.targets.fixedCt = u"332";
    // The decimal comma goes with the u',' passed to AnswerDesign; it reads as 4.3 kΩ.
    request.targets.fixedRt = u"4,3";
    request.targets.fixedRd = u"100";
    const DesignAnswer answer = AnswerDesign(request, u',');
    ASSERT_TRUE(answer.faults.empty());
    ASSERT_TRUE(answer.verdict);
    EXPECT_FALSE(answer.verdict->meets);
    ASSERT_FALSE(answer.notes.empty());
    // The verdict has to be the first note, ahead of whatever else the answer says.
    EXPECT_TRUE(utf8(LineOf(answer.notes.front())).starts_with("不满足：最坏频率误差超出 ±5%。"));
    EXPECT_EQ(answer.rows.size(), 1U);
}

// k_f is the measured frequency over the ranked formula's, k_d the measured dead time over
// 1.3 · RD · CT; each output's frequency counts twice; every frequency and dead time of the rows
// then takes its factor.
TEST(Calibration, TheFactorsOfABoard) {
    // The program's formula gives about 100.64 kHz for these parts and the dead-time formula 429
    // ns, so the factors come to 93.1 / 100.64 = 0.9251 and 520 / 429 = 1.212.
    const BoardMeasurement board{u"332", u"4.3", u"100", 93.1e3, 520e-9};
    const CalibrationReading program =
        CalibrationOf(board, DesignFormula::Program, FrequencyTarget::Oscillator, u'.');
    ASSERT_EQ(program.refusal, DesignRefusal::None);
    const double f = FrequencyBy(DesignFormula::Program, 3.3e-9, 4300, 100);
    EXPECT_DOUBLE_EQ(program.factors.frequency, 93.1e3 / f);
    EXPECT_DOUBLE_EQ(program.factors.deadTime, 520e-9 / (1.3 * 100 * 3.3e-9));
    // 46.55 kHz is half of 93.1 kHz, so measuring one output must give the same k_f as measuring
    // the oscillator. With no dead time measured, k_d stays exactly 1.
    const CalibrationReading each =
        CalibrationOf({u"332", u"4.3", u"100", 46.55e3, std::nullopt}, DesignFormula::Program,
                      FrequencyTarget::EachOutput, u'.');
    EXPECT_DOUBLE_EQ(each.factors.frequency, program.factors.frequency);
    EXPECT_EQ(each.factors.deadTime, 1.0);

    DesignTargets targets = atLeast(100e3, 400e-9);
    targets.board = board;
    const DesignResult result = DesignOscillator(targets);
    ASSERT_FALSE(result.candidates.empty());
    const Calibration k = result.calibration;
    for (const DesignCandidate &c : result.candidates) {
        SCOPED_TRACE(partsOf(c));
        // The frequency field stays as the formula gives it; only rankedFrequency carries the
        // factor.
        EXPECT_NEAR(c.rankedFrequency, k.frequency * c.frequency, c.frequency * 1e-12);
        EXPECT_NEAR(c.deadTime, k.deadTime * 1.3 * c.dischargeResistance * c.capacitance, 1e-18);
        // Both limits are held by the calibrated values, with a relative slack of 1e-12 for
        // rounding. The 0.1 below is the ±10 % that atLeast() sets by default.
        EXPECT_GE(c.corners.shortestDeadTime, 400e-9 * (1 - 1e-12));
        EXPECT_LE(c.worstError, 0.1 * (1 + 1e-12));
        EXPECT_FALSE(c.datasheetOutside) << "the measurement settles the formulas";
    }
    const std::vector<std::u16string> notes = LinesOf(ListNotes(result, targets, u'.'));
    // Searches all the notes, so this test does not fix where the calibration line stands among
    // them.
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](const std::u16string &line) {
        return utf8(line).starts_with("按实测电路 332 / 4.3 / 100 校准：振荡频率实测 93.1 kHz、"
                                      "死区时间实测 520 ns，k_f = 0.9251（本程序公式），k_d = 1.212");
    }));
}

TEST(Calibration, FactorsBeyondHalfAndTwiceAreRefused) {
    // Both factors are judged against 0.5 to 2. With the formulas at 100.64 kHz and 429 ns, 250
    // kHz gives 2.484, 10 kHz gives 0.09936 and 100 ns gives 0.2331. With RD at 0 the formula's
    // dead time is 0, so there is no ratio to form and the refusal has its own words.
    struct {
        BoardMeasurement board;
        DesignRefusal refusal;
        const char *text; // how the refusal begins
    } const cases[] = {
        // An output measured: each runs at half the oscillator, so k_f is near 0.46.
        {{u"332", u"4.3", u"100", 46.55e3, std::nullopt},
         DesignRefusal::MeasuredFrequencyOutOfRange,
         "实测频率与本程序公式之比 k_f = 0.4625，不在 0.5–2 之内：量的是否一路输出？"},
        {{u"332", u"4.3", u"100", 250e3, std::nullopt},
         DesignRefusal::MeasuredFrequencyOutOfRange,
         "实测频率与本程序公式之比 k_f = 2.484，不在 0.5–2 之内：请核对"},
        {{u"332", u"4.3", u"100", 10e3, std::nullopt},
         DesignRefusal::MeasuredFrequencyOutOfRange, "实测频率与本程序公式之比 k_f = 0.09936"},
        {{u"332", u"4.3", u"100", 93.1e3, 100e-9}, DesignRefusal::MeasuredDeadTimeOutOfRange,
         "实测死区时间与公式 1.3 · RD · CT 之比 k_d = 0.2331"},
        {{u"332", u"4.3", u"0", 93.1e3, 100e-9}, DesignRefusal::MeasuredDeadTimeOutOfRange,
         "实测电路的 RD 为 0"},
        {{u"x", u"4.3", u"100", 93.1e3, std::nullopt}, DesignRefusal::BoardCtUnreadable,
         "实测电路的 CT 读不出"},
        {{u"332", u"0", u"100", 93.1e3, std::nullopt}, DesignRefusal::BoardRtUnreadable,
         "实测电路的 RT 读不出"},
    };
    for (const auto &c : cases) {
        DesignTargets targets = atLeast(100e3, 400e-9);
        targets.board = c.board;
        const DesignResult result = DesignOscillator(targets);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(result.refusal, c.refusal);
        // A refused board yields no rows at all, rather than a list without calibration.
        EXPECT_TRUE(result.candidates.empty());
        EXPECT_TRUE(utf8(RefusalText(result, targets, u'.')).starts_with(c.text))
            << utf8(RefusalText(result, targets, u'.'));
    }
    // Near one half but within: the list, with the question over it.
    DesignTargets targets = atLeast(100e3, 400e-9);
    // The factor is taken over the formula chosen for ranking. Here that is the datasheets'
    // 91549.9 Hz, so 50 kHz gives k_f = 0.546, accepted but close enough to one half to raise the
    // question about outputs.
    targets.formula = DesignFormula::Datasheet;
    targets.board = BoardMeasurement{u"332", u"4.3", u"100", 50e3, std::nullopt};
    const DesignResult near = DesignOscillator(targets);
    ASSERT_EQ(near.refusal, DesignRefusal::None);
    EXPECT_NEAR(near.calibration.frequency, 50e3 / 91549.9, 1e-5);
    EXPECT_TRUE(utf8(LineOf(ListNotes(near, targets, u'.').back())).ends_with("量的是否一路输出？每路输出只有振荡频率的一半"));
}

// Every row of a trimmer covers the target at every corner of CT, RD, R and P under both
// formulas, RT within 2–150 kΩ; the smallest trimmer first; each setting within the trimmer.
TEST(Trimmer, RowsCoverTheTargetAtEveryCorner) {
    // The floor and the target dead time are both run, since the trimmer's promise has to hold in
    // either mode.
    for (const DeadTimeMode mode : {DeadTimeMode::AtLeast, DeadTimeMode::Target}) {
        DesignTargets targets = atLeast(100e3, mode == DeadTimeMode::AtLeast ? 400e-9 : 500e-9);
        targets.deadTimeMode = mode;
        targets.trim = true;
        targets.count = 30;
        const DesignResult result = DesignOscillator(targets);
        ASSERT_EQ(result.refusal, DesignRefusal::None);
        ASSERT_EQ(result.candidates.size(), 30U);
        double previous = 0.0;
        for (const DesignCandidate &c : result.candidates) {
            SCOPED_TRACE(partsOf(c));
            ASSERT_TRUE(c.trimmer);
            // The row's timing resistance is the fixed resistor plus the trimmer's setting under
            // the program's formula, so subtracting that setting leaves R alone.
            const double P = *c.trimmer, R = c.timingResistance - c.programSetting;
            EXPECT_GE(P, previous);
            previous = P;
            // The two formulas need different settings for the same target; one trimmer must be
            // able to reach both.
            for (const double setting : {c.programSetting, c.datasheetSetting}) {
                EXPECT_GE(setting, 0.0);
                EXPECT_LE(setting, P);
            }
            // CT is taken 5 % off, the resistors 1 % and the trimmer 20 %, under each formula:
            // sixteen combinations for each row.
            for (const DesignFormula formula : {DesignFormula::Program, DesignFormula::Datasheet})
                for (const double k : {0.95, 1.05})
                    for (const double r : {0.99, 1.01})
                        for (const double p : {0.8, 1.2}) {
                            const double C = c.capacitance * k, RD = c.dischargeResistance * r;
                            // The target lies between the trimmer's ends at this corner.
                            EXPECT_GE(FrequencyBy(formula, C, R * r, RD), 100e3 * (1 - 1e-9));
                            EXPECT_LE(FrequencyBy(formula, C, R * r + P * p, RD),
                                      100e3 * (1 + 1e-9));
                            // The limits apply to the real resistance, not the nominal one: R must
                            // be at least 2000 / 0.99, about 2020 Ω, so a nominal 2 kΩ would fail
                            // here.
                            EXPECT_GE(R * r, 2e3 * (1 - 1e-12));
                            EXPECT_LE(R * r + P * p, 150e3 * (1 + 1e-12));
                        }
            // The trimmer is set to hit the target, so the nominal error is exactly zero and its
            // column prints a bare 0.
            EXPECT_EQ(c.frequencyError, 0.0);
        }
        EXPECT_EQ(utf8(DesignColumnOf("error").field(result.candidates.front(), u'.')), "0");
    }
}

TEST(Trimmer, RefusalsAndTolerance) {
    DesignTargets targets = atLeast(100e3, 400e-9);
    targets.trim = true;
    targets.trimTolerance = 100;
    EXPECT_EQ(DesignOscillator(targets).refusal, DesignRefusal::TrimToleranceOutOfRange);
    // Only one resistor too large for any setting: nothing covers.
    targets.trimTolerance = 20;
    // RT is in kΩ, so this is 100 kΩ. Even with 1 nF that gives only about 15 kHz, and a trimmer
    // in series can only lower it, so 100 kHz is out of reach.
    targets.fixedRt = u"100";
    const DesignResult none = DesignOscillator(targets);
    EXPECT_EQ(none.refusal, DesignRefusal::NoTrimmerCovers);
    EXPECT_FALSE(RefusalText(none, targets, u'.').empty());
    // A tighter trimmer covers with one no larger.
    targets.fixedRt.clear();
    targets.trimTolerance = 20;
    const double loose = *DesignOscillator(targets).candidates.front().trimmer;
    targets.trimTolerance = 5;
    // At 5 % the trimmer is sure of 0.95 of its value instead of 0.8, so the smallest one that
    // covers cannot have to grow.
    EXPECT_LE(*DesignOscillator(targets).candidates.front().trimmer, loose);
}

// A corner beyond 100 Hz–400 kHz is marked and never passes the sign-off; with the datasheets'
// formula every value of a row follows from its frequency.
TEST(RangeMarks, CornersBeyondTheChipsRange) {
    // A floor of 0 ns takes dead time out of the question, and 399 kHz is so near the limit that
    // part tolerances push a corner past 400 kHz on each row.
    DesignTargets targets = atLeast(399e3, 0.0);
    targets.count = 40;
    const DesignResult result = DesignOscillator(targets);
    ASSERT_FALSE(result.candidates.empty());
    // The first row's worst error, 5.999 %, is within ±10 %, so it is the corner beyond the range
    // that keeps it from passing.
    EXPECT_TRUE(result.noneMeetsBoth);
    EXPECT_EQ(result.cornersOutsideCount, static_cast<int>(result.candidates.size()));
    for (const DesignCandidate &c : result.candidates)
        EXPECT_TRUE(c.cornersOutsideRange && c.corners.highFrequency > 400e3) << partsOf(c);
    const std::vector<std::u16string> notes = LinesOf(ListNotes(result, targets, u'.'));
    EXPECT_TRUE(utf8(notes[1]).starts_with(
        "没有最短死区时间至少 0 ns 且最坏频率误差在 ±10% 以内、角点频率又在数据手册的 100 Hz–400 "
        "kHz 之内的组合"));
    EXPECT_EQ(utf8(DesignColumnOf("worst").cell(result.candidates[0], u'.')),
              "5.999 %（角点超出范围）");

    // Replaces the targets as a whole, so the count of 40 does not carry over to this second half.
    targets = atLeast(400e3, 100e-9);
    targets.deadTimeMode = DeadTimeMode::Target;
    targets.formula = DesignFormula::Datasheet;
    const DesignResult datasheet = DesignOscillator(targets);
    ASSERT_FALSE(datasheet.candidates.empty());
    const DesignCandidate &c = datasheet.candidates.front();
    EXPECT_EQ(c.outputFrequency, c.rankedFrequency / 2);
    // Each output has half the time left once the dead time is taken from the oscillator's period:
    // 100 ns at 400 kHz is 0.04 of it, which leaves a duty of 0.48.
    EXPECT_EQ(c.maxDuty, (1 - c.deadTime * c.rankedFrequency) / 2);
    EXPECT_TRUE(c.otherOutsideRange) << "F, the program's, is over 400 kHz";
    const std::u16string frequency = DesignColumnOf("frequency").cell(c, u'.');
    EXPECT_TRUE(utf8(frequency).ends_with("（本程序公式，误差外，超出范围）")) << utf8(frequency);
}

TEST(SignOffRank, TheWorstErrorFirst) {
    DesignTargets targets = atLeast(100e3, 400e-9);
    targets.rank = SignOffRank::Frequency;
    targets.count = 20;
    const DesignResult result = DesignOscillator(targets);
    ASSERT_EQ(result.candidates.size(), 20U);
    // The factor just below 1 lets rows of equal error stand in either order when they differ only
    // by rounding.
    for (std::size_t i = 1; i < result.candidates.size(); ++i)
        EXPECT_GE(result.candidates[i].worstError,
                  result.candidates[i - 1].worstError * (1 - 1e-12));
    // The last row has the largest error, so checking it alone covers the list.
    EXPECT_LE(result.candidates.back().worstError, 0.1);
}

// Values equal in decimal arithmetic come out as one double, whatever parts make them.
TEST(ExactDecimal, EqualProductsAreOneDouble) {
    // Both products are 507 ns · 1.01 · 1.05 = 537.6735 ns. Multiplied as doubles they could
    // differ in the last bit and upset ties between rows, so the comparisons here are exact and
    // not within a tolerance.
    const double a = *ExactProduct({1.3, 100.0, 3.9e-9, 1.01, 1.05});
    const double b = *ExactProduct({1.3, 390.0, 1e-9, 1.01, 1.05});
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, 5.376735e-07);
    EXPECT_EQ(*ExactProduct({0.67, 4300.0}), 2881.0);
    EXPECT_EQ(ExactDecimal::Of(100.0)->minus(*ExactDecimal::Of(0.1))->value(), 99.9);
    // Negative values have no exact form, and neither has a product with too many digits: the
    // three quotients below carry about sixteen each. Both come back empty instead of rounded.
    EXPECT_FALSE(ExactDecimal::Of(-1.0));
    EXPECT_FALSE(ExactProduct({1.0 / 3.0, 1.0 / 7.0, 1.0 / 11.0}));
    // CT · RD is 390 ns in both circuits, and RT plays no part in dead time, so the longest must
    // agree at 537.6735 ns and the shortest at 476.8335 ns.
    const Corners one = CornersOf(3.9e-9, 3600, 100, DefaultCtTolerance, DefaultResistorTolerance);
    const Corners other = CornersOf(1e-9, 15e3, 390, DefaultCtTolerance, DefaultResistorTolerance);
    EXPECT_EQ(one.longestDeadTime, other.longestDeadTime);
    EXPECT_EQ(one.shortestDeadTime, other.shortestDeadTime);
}

} // namespace
} // namespace korvane
