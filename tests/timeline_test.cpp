// The waveforms' timeline of a circuit and its axis, and the texts of a design's list: a
// row's columns, the spread's lines and the words of the waveforms' picture.
#include "calc/circuit/timeline.h"
#include "calc/sentences/designcolumns.h"
#include "calc/sentences/designtext.h"

#include "calc/circuit/oscillator.h"
#include "calc/circuit/steps.h"
#include "calc/design/design.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {
namespace {

using test::utf8;

// Keeps the order and the number of the texts, so a comparison with a list of expected strings
// also catches a line that is missing, added or moved.
std::vector<std::string> utf8s(const std::vector<std::u16string> &texts) {
    std::vector<std::string> out;
    for (const std::u16string &text : texts)
        out.push_back(utf8(text));
    return out;
}

// Takes the front of the design's list as its best row. EXPECT rather than ASSERT, because a
// function that returns a value cannot use ASSERT; the empty list is therefore caught again at the
// return, where a default candidate stands in and front() is not called on nothing.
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
    // The 1e-9 guards exact powers of ten: should log10 come out a hair under a whole number,
    // floor would pick the decade below and the multiple would be 10, which is refused. For 2e-6
    // the logarithm is about -5.7, the power 1e-6 and the multiple 2.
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
        // The steps start from the texts as typed, while the timeline starts from the numbers the
        // steps arrived at. The checks below therefore hold the two calculations to one another,
        // not to figures written here.
        const OscillatorSteps steps = RunOscillatorSteps(c.ct, c.rt, c.rd, u'.');
        SCOPED_TRACE(utf8(c.ct) + " " + utf8(c.rt) + " " + utf8(c.rd));
        const std::optional<Timeline> t =
            TimelineOf(steps.capacitance, steps.timingResistance, steps.weightedDischarge);
        ASSERT_TRUE(t);
        // EXPECT_EQ compares doubles exactly, so these lines allow no rounding difference: the
        // period has to be the very sum of its two parts, and the frequency its reciprocal.
        // Rearranging the arithmetic on one side can fail here though the results agree to fifteen
        // digits.
        EXPECT_EQ(t->charge + t->deadTime, t->period);
        EXPECT_EQ(1.0 / t->period, steps.frequency);
        EXPECT_EQ(t->deadTime, steps.deadTime);
        EXPECT_EQ(t->end, 2.0 * t->period);
        EXPECT_TRUE(isRoundStep(t->tickStep)) << t->tickStep;
        // An ASSERT, since front() and back() below need ticks to be there.
        ASSERT_GE(t->ticks.size(), 5U);
        EXPECT_LE(t->ticks.size(), 11U);
        EXPECT_EQ(t->ticks.front(), 0.0);
        // Exact again: a tick is its index times the step. Adding the step up from tick to tick
        // would gather rounding errors and fail.
        for (std::size_t k = 0; k < t->ticks.size(); ++k)
            EXPECT_EQ(t->ticks[k], static_cast<double>(k) * t->tickStep);
        // Together with the next line this makes the last tick the last one that fits. The slack
        // of 1e-12 is for a tick that falls on the end of the axis and rounds just past it.
        EXPECT_LE(t->ticks.back(), t->end * (1.0 + 1e-12));
        EXPECT_GT(t->ticks.back() + t->tickStep, t->end);
    }
}

TEST(Timeline, NothingWithoutAPicture) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double huge = std::numeric_limits<double>::max();
    // The first row names std::tuple and so fixes the element type for the bare braces after it.
    // Zero is refused for C and R, but for W only a negative value or NaN is, as a W of 0 has a
    // timeline in the tests around this one. The last two rows hold positive, finite numbers that
    // leave the range of double: huge times huge is infinite, and 1e-300 times 1e-10 is 1e-310,
    // whose reciprocal overflows.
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
    // TimelineOf takes the weighted discharge, not RD itself, so the candidate's resistance has to
    // pass through WeightedDischarge first.
    const std::optional<Timeline> t = TimelineOf(best.capacitance, best.timingResistance,
                                                 WeightedDischarge(best.dischargeResistance));
    ASSERT_TRUE(t);
    const TimelineTexts texts = TimelineTextsOf(*t, u'.');
    // Two periods of 9.9792 μs end at 19.9584 μs; with a step of 2 μs the tick at 18 is the last,
    // as 20 would lie beyond the axis.
    EXPECT_EQ(utf8s(texts.ticks),
              (std::vector<std::string>{"0", "2", "4", "6", "8", "10", "12", "14", "16", "18"}));
    EXPECT_EQ(utf8(texts.axis), "时间（μs）");
    // The unit is chosen for each text: the dead time is in ns beside an axis in μs. The figures
    // still add up: 9.5073 μs of charging and 471.9 ns of discharging make the period of 9.9792
    // μs.
    EXPECT_EQ(utf8(texts.deadTime), "死区 471.9 ns");
    EXPECT_EQ(utf8(texts.period), "周期 9.9792 μs");
    EXPECT_EQ(utf8(texts.legend), "输出 A、B 按最大占空比画出");
    EXPECT_EQ(
        utf8(texts.description),
        "两个振荡周期，每个 9.9792 μs：CT 充电 9.5073 μs，放电 471.9 ns；放电期间时钟输出脉冲，"
        "两路输出均关断（死区）；输出 A 在第一个周期充电时导通，输出 B 在第二个周期充电时导通，"
        "均按最大占空比画出");
    // The same timeline serves both separators, which matter only when the texts are made.
    EXPECT_EQ(utf8(TimelineTextsOf(*t, u',').period), "周期 9,9792 μs");

    // An axis of half-microsecond steps: ticks in the unit of the step.
    const std::optional<Timeline> fast = TimelineOf(1e-9, 2e3, 0.0);
    ASSERT_TRUE(fast);
    const TimelineTexts fastTexts = TimelineTextsOf(*fast, u',');
    EXPECT_EQ(utf8(fastTexts.axis), "时间（ns）");
    // Five steps of 500 ns. In μs this tick would be 2,5 and need a decimal separator; in ns the
    // labels are whole numbers.
    EXPECT_EQ(utf8s(fastTexts.ticks).back(), "2500");
}

// A candidate's cell in the list's column of that id, and its field under that TSV header.
std::string cell(const DesignCandidate &c, std::string_view id, char16_t separator) {
    // The cell pointer is null for a column the list does not show, so the id has to be that of a
    // listed column.
    return utf8(DesignColumnOf(id).cell(c, separator));
}
std::string field(const DesignCandidate &c, std::u16string_view header, char16_t separator) {
    // An unknown header gives null; the text returned for it then appears in the failed comparison
    // instead of the test crashing.
    const DesignColumn *column = DesignColumnHeaded(header);
    return column ? utf8(column->field(c, separator)) : "(no such header)";
}

TEST(DesignRowColumns, TheCellsOfTheExamplesBestRow) {
    const DesignCandidate best = bestFor(100e3, 500e-9);
    // The separator goes in twice, to the design, which writes some of the row's texts, and to the
    // cell, which formats its numbers.
    const DesignCandidate comma = bestFor(100e3, 500e-9, u',');
    // The figures follow from a period of 9.9792 μs, or 100.208 kHz: an error of +0.208 %, half of
    // it, 50.1 kHz, for each output, and a duty of 9.5073 / 9.9792 / 2 = 47.6 %. The dead time of
    // 471.9 ns is cut, not rounded, to "471." and keeps its bare separator. The range is 471.9 ns
    // times 0.95 × 0.99 and times 1.05 × 1.01.
    for (const auto &[id, dot, withComma] :
         {std::tuple{"ct", "332 = 3.3 nF", "332 = 3,3 nF"},
          {"rt", "4.3", "4,3"},
          {"rd", "110", "110"},
          {"frequency", "100.2 KHZ", "100,2 KHZ"},
          {"dead-time", "471. ns", "471, ns"},
          {"error", "+0.208 %", "+0,208 %"},
          {"worst", "6.548 %", "6,548 %"},
          {"dead-time-range", "443.8–500.4 ns", "443,8–500,4 ns"},
          {"output", "50.1 kHz", "50,1 kHz"},
          {"duty", "47.6 %", "47,6 %"},
          {"datasheet", "90.73 kHz（误差外）", "90,73 kHz（误差外）"}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(cell(best, id, u'.'), dot);
        EXPECT_EQ(cell(comma, id, u','), withComma);
    }
    // The list's cells are its columns', in the table's order.
    std::vector<std::string> cells;
    // Unlisted columns are skipped before cell() is called, as they have no cell function.
    for (const DesignColumn &column : DesignRowColumns())
        if (column.listed())
            cells.push_back(cell(best, column.id, u'.'));
    EXPECT_EQ(utf8s(DesignRowCells(AllDesignColumns(), best, u'.')), cells);
}

// Designed with a comma, the row's F and T are what Form1 shows for the row's texts in a comma
// locale.
TEST(DesignRowColumns, WithACommaTheyAreForm1sInACommaLocale) {
    for (const auto &[f, d, of] : {std::tuple{100e3, 500e-9, FrequencyTarget::Oscillator},
                                   {40e3, 1e-6, FrequencyTarget::EachOutput},
                                   {150.0, 20e-6, FrequencyTarget::Oscillator},
                                   {390e3, 0.0, FrequencyTarget::Oscillator}}) {
        DesignTargets targets;
        targets.frequency = f;
        targets.deadTime = d;
        targets.frequencyOf = of;
        // E96 values have three significant digits, and with 40 rows asked for, the comparison
        // meets many more part texts than the best row alone would give.
        targets.resistorSeries = ResistorSeries::E96;
        targets.count = 40;
        targets.decimalSeparator = u',';
        const DesignResult result = DesignOscillator(targets);
        SCOPED_TRACE(testing::Message() << f << " Hz");
        // Without this an empty design would pass, as the loop below would check nothing.
        ASSERT_FALSE(result.candidates.empty());
        for (const DesignCandidate &c : result.candidates) {
            SCOPED_TRACE(utf8(c.rt));
            // The row's own part texts are read back with the comma they were written with, so
            // this also shows that they can be typed into the calculator as they stand.
            const OscillatorDisplay shown =
                DisplayOf(RunOscillatorSteps(c.ct, c.rt, c.rd, u','), u',');
            EXPECT_EQ(cell(c, "frequency", u','), utf8(shown.frequency));
            EXPECT_EQ(cell(c, "dead-time", u','), utf8(shown.deadTime));
        }
    }
}

TEST(DesignRowColumns, TheFrequencyErrorHasItsSignUnlessItRoundsToNone) {
    DesignCandidate c;
    // The text has three decimals of a percent, so the sign appears from 0.0005 %, an error of
    // 5e-6: 4.9e-6 rounds to 0.000 and 5.1e-6 to 0.001. An error of exactly 0 is written without
    // decimals.
    for (const auto &[error, text] : {std::pair{0.0, "0 %"},
                                      {4.9e-6, "0.000 %"},
                                      {-4.9e-6, "0.000 %"},
                                      {5.1e-6, "+0.001 %"},
                                      {-0.01234, "-1.234 %"},
                                      {0.25, "+25.000 %"}}) {
        SCOPED_TRACE(testing::Message() << error);
        c.frequencyError = error;
        EXPECT_EQ(cell(c, "error", u'.'), text);
    }
}

TEST(SpreadTexts, LinesOfTheExamplesBestRow) {
    const DesignCandidate best = bestFor(100e3, 500e-9);
    const std::optional<Spread> spread =
        SpreadOf(best.capacitance, best.timingResistance, best.dischargeResistance,
                 DefaultCtTolerance, DefaultResistorTolerance);
    ASSERT_TRUE(spread);
    // Both times grow with the capacitance and the resistances, so the ends are the corners where
    // the tolerances add up: 100.208 kHz / (1.05 × 1.01) = 94.5 kHz and 100.208 kHz / (0.95 ×
    // 0.99) = 106.5 kHz, shown as 107 with three digits.
    EXPECT_EQ(utf8s(SpreadTexts(*spread, DefaultCtTolerance, DefaultResistorTolerance, u'.')),
              (std::vector<std::string>{"按 CT 误差 ±5%、电阻误差 ±1%：", "振荡频率 94.5–107 kHz",
                                        "每路输出频率 47.2–53.3 kHz", "死区时间 444–500 ns",
                                        "每路最大占空比 47.6–47.7 %"}));
    // Uneven and fractional tolerances, with a comma; no tolerance at all gives one value.
    const std::vector<std::u16string> uneven =
        SpreadTexts(*SpreadOf(best.capacitance, best.timingResistance, best.dischargeResistance,
                              {20.0, 80.0}, {0.5, 0.5}),
                    {20.0, 80.0}, {0.5, 0.5}, u',');
    // The first number of a tolerance is how far it goes down and the second how far up; the text
    // puts the upper one first. Equal numbers are joined under one ±.
    EXPECT_EQ(utf8(uneven.front()), "按 CT 误差 +80%/−20%、电阻误差 ±0,5%：");
    const std::vector<std::u16string> exact = SpreadTexts(
        *SpreadOf(best.capacitance, best.timingResistance, best.dischargeResistance, {}, {}), {},
        {}, u'.');
    // With no tolerance the two ends coincide, yet the line keeps its form as a range.
    EXPECT_EQ(utf8(exact[1]), "振荡频率 100.208–100.208 kHz");
}

// The worst case at the tolerances' corners, in the list's columns and the numeric fields.
TEST(DesignRowColumns, WorstCaseAndTheFieldsOfTheExample) {
    DesignTargets targets;
    targets.frequency = 100e3;
    targets.deadTimeMode = DeadTimeMode::AtLeast;
    targets.deadTime = 400e-9;
    targets.count = 3;
    const DesignResult result = DesignOscillator(targets);
    // Rows 0 and 1 are read by index below.
    ASSERT_EQ(result.candidates.size(), 3U);
    const DesignCandidate &best = result.candidates[0];
    // The worst error comes from the high corner: 107008 Hz against the 100 kHz asked for is 7.008
    // %. The nominal 429 ns shrinks to 403.5 ns at the short corner.
    EXPECT_EQ((std::vector{cell(best, "worst", u'.'), cell(best, "dead-time-range", u'.'),
                           field(best, u"数据手册近似式在误差范围外", u'.')}),
              (std::vector<std::string>{"7.008 %", "403.5–455.0 ns", "是"}));
    EXPECT_EQ(cell(result.candidates[1], "worst", u','), "9,784 %");
    // The separator asked for here is a comma, but the design was made with a point: RT/kΩ and F
    // keep the text the design gave them, while the numeric fields are formatted now and take the
    // comma. The latter leave out the unit, which their header carries.
    for (const auto &[header, text] : {std::pair{u"CT", "332"},
                                       {u"RT/kΩ", "4.3"},
                                       {u"RD/Ω", "100"},
                                       {u"F", "100.6 KHZ"},
                                       {u"T", "429 ns"},
                                       {u"频率误差/%", "0,641"},
                                       {u"死区时间/s", "4,29e-07"},
                                       {u"数据手册近似式频率/Hz", "91549,9"},
                                       {u"频率/Hz", "100641"},
                                       {u"最低频率/Hz", "94899,7"},
                                       {u"最高频率/Hz", "107008"},
                                       {u"最短死区/s", "4,03475e-07"},
                                       {u"最长死区/s", "4,54954e-07"},
                                       {u"最坏频率误差/%", "7,00806"}}) {
        SCOPED_TRACE(utf8(header));
        EXPECT_EQ(field(best, header, u','), text);
    }
    // No dead time: "0 ns" rather than a range of zeros.
    DesignCandidate wireLink = best;
    // The copy is changed step by step from here on, and later checks build on what earlier ones
    // set.
    wireLink.corners.shortestDeadTime = wireLink.corners.longestDeadTime = 0.0;
    EXPECT_EQ(cell(wireLink, "dead-time-range", u'.'), "0 ns");
    // The last two values are the shortest and the longest dead time. Both ends share one unit, so
    // 0.95 μs is not turned into 950 ns.
    wireLink.corners = {0, 0, 0.95e-6, 1.05e-6};
    EXPECT_EQ(cell(wireLink, "dead-time-range", u'.'), "0.950–1.050 μs");
    // An error that rounds to none has no sign in the fields either.
    wireLink.frequencyError = -4e-6;
    EXPECT_EQ(field(wireLink, u"频率误差/%", u'.'), "0.000");
    // Where the datasheets' frequency lies within the spread, its cell says nothing more.
    wireLink.datasheetOutside = false;
    // The cell goes by the flag and does not work it out again: the frequency corners were set to
    // 0 above, and the remark still disappears.
    EXPECT_EQ(cell(wireLink, "datasheet", u'.'), "91.55 kHz");
    EXPECT_EQ(field(wireLink, u"数据手册近似式在误差范围外", u'.'), "否");
}

// The table itself: ids apart, and each face's part of an entry whole, so that a face that
// iterates over it finds a cell, a field, a value and a sort key wherever it looks.
TEST(DesignRowColumns, EachEntryIsWholeForEveryFaceThatHasIt) {
    // insert() reports false for a value already in the set, which is how duplicates show up.
    // Headers and keys are gathered only from columns that have them.
    std::set<std::string> ids, keys;
    std::set<std::u16string> headers;
    for (const DesignColumn &column : DesignRowColumns()) {
        SCOPED_TRACE(column.id);
        EXPECT_TRUE(ids.insert(column.id).second);
        // Addresses are compared, so the lookup has to return the table's own entry, not an equal
        // copy.
        EXPECT_EQ(&DesignColumnOf(column.id), &column);
        EXPECT_TRUE(column.listed() || column.tabled() || column.keyed());
        // These four lines work both ways: a function that is missing fails, and so does one left
        // on a column whose face does not use it.
        EXPECT_EQ(column.listed(), column.cell != nullptr);
        EXPECT_EQ(column.listed(), column.sortKey != nullptr);
        EXPECT_EQ(column.tabled(), column.field != nullptr);
        EXPECT_EQ(column.keyed(), column.value != nullptr);
        if (column.tabled()) {
            EXPECT_TRUE(headers.insert(HeaderText(column.header)).second);
            EXPECT_EQ(DesignColumnHeaded(HeaderText(column.header)), &column);
        }
        if (column.keyed()) {
            EXPECT_TRUE(keys.insert(column.key).second);
        }
    }
    // A header is found by its full text with the unit, "RT/kΩ", and not by its name alone.
    // Without a unit there is no slash either.
    EXPECT_EQ(DesignColumnHeaded(u"RT"), nullptr);
    EXPECT_EQ(utf8(HeaderText({u"RT", u"kΩ"})), "RT/kΩ");
    EXPECT_EQ(utf8(HeaderText({u"F"})), "F");
}

TEST(SpreadTexts, RdOfZeroSaysWhatTheChipDoes) {
    const std::optional<Spread> spread =
        SpreadOf(10e-9, 10e3, 0.0, DefaultCtTolerance, DefaultResistorTolerance);
    ASSERT_TRUE(spread);
    const std::vector<std::u16string> lines =
        SpreadTexts(*spread, DefaultCtTolerance, DefaultResistorTolerance, u'.');
    // Tolerances scale the dead time, so 0 stays 0 at both ends. With no discharge the charging
    // fills the period and each output gets half of it, 50 %. The remarks in brackets are absent
    // from the lines of the row with an RD of 110 Ω. Indices 3 and 4 rely on the order of the five
    // lines: heading, oscillator, outputs, dead time, duty.
    EXPECT_EQ(utf8(lines[3]), "死区时间 0–0 ns（按公式；实际由芯片自身放电决定，并不为 0）");
    EXPECT_EQ(utf8(lines[4]), "每路最大占空比 50–50 %（按公式；推挽级实际得不到）");
}

} // namespace
} // namespace korvane
