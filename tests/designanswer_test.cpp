// The design's one answer, as every face takes it: every fault at its box, a list with its lines
// over it, and each row's texts, note, spread and waveforms.
#include "calc/answers/designanswer.h"
#include "calc/answers/designquestion.h"

#include "utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane {
namespace {

using test::utf8;

// The example's texts, those named changed: 100 kHz, 0.5 μs, ±10 %, any CT, ±5 % and ±1 %.
using Typed = std::vector<std::pair<DesignInput, std::u16string>>;

// Overlays the changed texts on the example's and asks AnswerDesign once, at its default detail.
// Entries are applied in order, so a box named twice keeps its last text.
DesignAnswer answerFor(const Typed &changed, char16_t separator = u'.') {
    // In the order of DesignInput; the count is none of the design window's boxes.
    std::u16string texts[] = {u"100k", u"500n", u"±10%", u"", u"±5%", u"±1%", u""};
    // The box's enum value is the array index, so a changed box must be one of the seven inputs
    // the array covers; a later one, such as TrimTolerance, would need a longer array.
    for (const auto &[box, text] : changed)
        texts[static_cast<int>(box)] = text;
    // Gives a view into texts, not a copy. The array outlives the AnswerDesign call below, so the
    // views hold while the question is answered.
    const auto of = [&](DesignInput box) {
        return std::u16string_view(texts[static_cast<int>(box)]);
    };
    // Six texts are passed on and the seventh, the count, is not. A changed Count would therefore
    // have no effect here, and the list has its default length.
    DesignRequest request;
    request.targets.frequency = of(DesignInput::Frequency);
    request.targets.deadTime = of(DesignInput::DeadTime);
    request.targets.deviation = of(DesignInput::Deviation);
    request.targets.fixedCt = of(DesignInput::FixedCt);
    request.ctTolerance = of(DesignInput::CtTolerance);
    request.resistorTolerance = of(DesignInput::ResistorTolerance);
    return AnswerDesign(request, separator);
}

// Flattens each fault to its box number and its text, in the order given, so one comparison checks
// boxes, texts, order and number of faults, and a mismatch prints readably.
std::vector<std::string> boxesAndTexts(const std::vector<DesignFault> &faults) {
    std::vector<std::string> out;
    for (const DesignFault &f : faults)
        out.push_back(std::to_string(static_cast<int>(f.box)) + " " + utf8(f.text));
    return out;
}

TEST(AnswerDesign, EveryTargetThatDoesNotReadAtItsBoxAndNoList) {
    // Three texts fail in three ways at once: nothing typed, a number with a frequency's unit, and
    // no number at all. All three must be reported together, not just the first.
    const DesignAnswer answer = answerFor({{DesignInput::Frequency, u""},
                                           {DesignInput::DeadTime, u"5 Hz"},
                                           {DesignInput::Deviation, u"x"}});
    EXPECT_TRUE(answer.rows.empty());
    EXPECT_TRUE(answer.notes.empty());
    ASSERT_EQ(answer.faults.size(), 3U);
    EXPECT_EQ(answer.faults[0].box, DesignInput::Frequency);
    // A fault's empty() tells a box left blank from one whose text does not read: true here, false
    // for the deviation's "x" below.
    EXPECT_TRUE(answer.faults[0].empty());
    EXPECT_EQ(utf8(answer.faults[0].text), "频率未填写");
    EXPECT_EQ(answer.faults[1].box, DesignInput::DeadTime);
    EXPECT_EQ(answer.faults[1].reading, InputFault::WrongUnit);
    EXPECT_EQ(answer.faults[2].box, DesignInput::Deviation);
    EXPECT_FALSE(answer.faults[2].empty());
}

TEST(AnswerDesign, ARefusalAtTheBoxItIsAbout) {
    // An empty text means that the wording is not compared and the refusal must merely say
    // something.
    struct Case {
        Typed typed;
        DesignInput box;
        const char *text;
    };
    // Each text reads well but asks for something outside the design's limits. At 100 kHz the
    // period is 1 / 100 kHz = 10 μs, so a dead time of 20 μs cannot fit; 5 μF is above the 200 nF
    // limit for CT.
    const Case cases[] = {
        {{{DesignInput::DeadTime, u"20u"}}, DesignInput::DeadTime, "死区时间须短于振荡周期 10 μs"},
        {{{DesignInput::Frequency, u"1M"}}, DesignInput::Frequency, ""},
        {{{DesignInput::FixedCt, u"5u"}},
         DesignInput::FixedCt,
         "CT 超出数据手册推荐范围 1 nF–200 nF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box == DesignInput::Frequency ? "frequency" : c.text);
        const DesignAnswer answer = answerFor(c.typed);
        ASSERT_EQ(answer.faults.size(), 1U);
        EXPECT_EQ(answer.faults[0].box, c.box);
        // No reading fault: the text was understood, and the refusal comes from what its value
        // asks for.
        EXPECT_EQ(answer.faults[0].reading, InputFault::None);
        if (*c.text)
            EXPECT_EQ(utf8(answer.faults[0].text), c.text);
        else
            EXPECT_FALSE(answer.faults[0].text.empty());
        EXPECT_TRUE(answer.rows.empty());
    }
}

TEST(AnswerDesign, TheExamplesBestRowWithItsSpreadNotesAndWaveforms) {
    const DesignAnswer answer = answerFor({});
    EXPECT_TRUE(answer.faults.empty());
    EXPECT_TRUE(answer.toleranceFaults.empty());
    // The formula that ranks, and how many rows' formulas disagree: nothing missed.
    ASSERT_EQ(answer.notes.size(), 2U);
    // rfind with position 0 can match only at the start, so this checks how the line begins and
    // leaves its ending free.
    EXPECT_EQ(utf8(LineOf(answer.notes[0])).rfind("按本程序公式", 0), 0U);
    EXPECT_EQ(utf8(LineOf(answer.notes[1])).rfind("10 行的数据手册近似式频率在误差范围外", 0), 0U);
    EXPECT_EQ(utf8(answer.question).rfind("振荡频率 100 kHz；死区时间 500 ns ±10%；", 0), 0U);
    ASSERT_EQ(answer.rows.size(), 10U);
    EXPECT_EQ(answer.rows.front().fields.size(), DesignFieldNames(answer.columns).size());
    const DesignRow &best = answer.rows.front();
    // The part code is two digits and a power of ten in pF: 332 is 33 × 10² pF = 3300 pF, the 3.3
    // nF of the first cell.
    EXPECT_EQ(utf8(best.parts.ct), "332");
    EXPECT_EQ(utf8(best.cells.front()), "332 = 3.3 nF");
    EXPECT_TRUE(best.note.empty());
    ASSERT_EQ(best.spread.size(), 5U);
    EXPECT_EQ(utf8(best.spread[0]), "按 CT 误差 ±5%、电阻误差 ±1%：");
    // The range agrees with the period below: 1 / 9.9792 μs is 100.21 kHz. Divided by 1.05 · 1.01
    // it is 94.5 kHz, and divided by 0.95 · 0.99 it is 106.5 kHz, shown as 107 to three digits.
    EXPECT_EQ(utf8(best.spread[1]), "振荡频率 94.5–107 kHz");
    ASSERT_EQ(best.notes.size(), 1U);
    EXPECT_EQ(utf8(best.notes[0]), "数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD))：90.73 kHz");
    ASSERT_TRUE(best.waveforms);
    EXPECT_EQ(utf8(best.waveforms->texts.period), "周期 9.9792 μs");
    // The timeline ends after exactly two periods. A change to how many periods are drawn must
    // change this line too.
    EXPECT_DOUBLE_EQ(best.waveforms->timeline.period, best.waveforms->timeline.end / 2);
}

// 100 reads as a number but is out of range, while abc does not read, so each box gets its own
// sentence. With a target dead time the tolerances feed the spread and do not choose the rows, so
// the list stays.
TEST(AnswerDesign, BothToleranceFaultsEachAtItsBoxWhileTheListStays) {
    const DesignAnswer answer =
        answerFor({{DesignInput::CtTolerance, u"100"}, {DesignInput::ResistorTolerance, u"abc"}});
    EXPECT_TRUE(answer.faults.empty());
    EXPECT_EQ(boxesAndTexts(answer.toleranceFaults),
              (std::vector<std::string>{
                  std::to_string(static_cast<int>(DesignInput::CtTolerance)) + " CT 误差超出范围",
                  std::to_string(static_cast<int>(DesignInput::ResistorTolerance)) +
                      " 电阻误差读不出：可写 10 或 10%"}));
    // Must stop the test if the list is empty: all_of is true of no rows, and front() below needs
    // one.
    ASSERT_FALSE(answer.rows.empty());
    EXPECT_TRUE(std::all_of(answer.rows.begin(), answer.rows.end(),
                            [](const DesignRow &row) { return row.spread.empty(); }));
    // The datasheet formula's note needs no tolerance, so it stays when the spread goes.
    EXPECT_FALSE(answer.rows.front().notes.empty());
}

TEST(AnswerDesign, TolerancesNotGivenAreTheDefaults) {
    // Leaves the tolerances untouched, where answerFor would set them, so the spread's heading
    // shows the request's own defaults.
    DesignRequest request;
    request.targets.frequency = u"100k";
    request.targets.deadTime = u"500n";
    const DesignAnswer answer = AnswerDesign(request, u'.');
    ASSERT_FALSE(answer.rows.empty());
    EXPECT_EQ(utf8(answer.rows.front().spread.front()), "按 CT 误差 ±5%、电阻误差 ±1%：");
}

TEST(AnswerDesign, RdZeroRowsCarryTheirNoteAndTheListItsLines) {
    const DesignAnswer wire =
        answerFor({{DesignInput::Frequency, u"1k"}, {DesignInput::DeadTime, u"0"}});
    ASSERT_FALSE(wire.rows.empty());
    for (const DesignRow &row : wire.rows) {
        SCOPED_TRACE(utf8(row.parts.ct + u" " + row.parts.rt + u" " + row.parts.rd));
        // The two sides must agree for each row: a note exactly when RD is zero, and none
        // otherwise.
        EXPECT_EQ(row.note.empty(), row.parts.dischargeResistance != 0.0);
        EXPECT_EQ(row.note.empty(), row.notes.size() == 1);
    }
    // At 400 kHz the period is 2.5 μs, so a 2 μs dead time would fill 80 % of it. No combination
    // comes near, and the list gains a line, second of three, stating the remaining error.
    const DesignAnswer far =
        answerFor({{DesignInput::Frequency, u"400k"}, {DesignInput::DeadTime, u"2u"}});
    ASSERT_EQ(far.notes.size(), 3U);
    EXPECT_EQ(utf8(LineOf(far.notes[1])).rfind("最接近的组合仍差 -60.107 %", 0), 0U);
}

// With a floor, the tolerances set which rows are listed: one that does not read is the list's
// fault, at its box; a target leaves its list beside it.
TEST(AnswerDesign, AFloorNeedsItsTolerances) {
    DesignRequest request;
    request.targets.frequency = u"100k";
    request.targets.deadTime = u"400n";
    request.targets.deadTimeMode = DeadTimeMode::AtLeast;
    request.ctTolerance = u"abc";
    DesignAnswer answer = AnswerDesign(request, u'.');
    EXPECT_TRUE(answer.rows.empty());
    EXPECT_EQ(boxesAndTexts(answer.faults),
              (std::vector<std::string>{std::to_string(static_cast<int>(DesignInput::CtTolerance)) +
                                        " CT 误差读不出：可写 10 或 10%"}));
    request.ctTolerance = u"±5%";
    request.resistorTolerance = u"2";
    answer = AnswerDesign(request, u'.');
    ASSERT_FALSE(answer.rows.empty());
    // Refers into answer.rows, so it must not be read once answer is assigned again below.
    const DesignCandidate &best = answer.rows.front().parts;
    // The dead time grows in proportion to CT and to a resistance, so its extremes lie where both
    // are high or both low: 1.05 · 1.02 / (0.95 · 0.98) = 1.071 / 0.931, about 1.15. This also
    // shows that "2" was taken as ±2 %.
    EXPECT_NEAR(best.corners.longestDeadTime / best.corners.shortestDeadTime,
                1.05 * 1.02 / (0.95 * 0.98), 1e-12);
    // The floor must hold at the shortest corner, not just at the nominal values. The factor
    // allows for rounding alone.
    EXPECT_GE(best.corners.shortestDeadTime, 400e-9 * (1 - 1e-12));
    // The same unreadable tolerance, now with a target: it moves from faults to toleranceFaults
    // and the rows come back.
    request.targets.deadTimeMode = DeadTimeMode::Target;
    request.ctTolerance = u"abc";
    answer = AnswerDesign(request, u'.');
    EXPECT_FALSE(answer.rows.empty());
    EXPECT_EQ(answer.toleranceFaults.size(), 1U);
}

TEST(AnswerDesign, ListedRowsAreTheSameRowsWithoutTheirDetail) {
    DesignRequest request;
    request.targets.frequency = u"1k";
    request.targets.deadTime = u"0";
    const DesignAnswer all = AnswerDesign(request, u'.');
    const DesignAnswer listed = AnswerDesign(request, u'.', RowDetail::Listed);
    // Equal sizes are needed before the loop indexes both lists with one counter.
    ASSERT_EQ(listed.rows.size(), all.rows.size());
    EXPECT_EQ(listed.notes, all.notes);
    for (std::size_t i = 0; i < all.rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(listed.rows[i].cells, all.rows[i].cells);
        EXPECT_EQ(listed.rows[i].fields, all.rows[i].fields);
        EXPECT_EQ(listed.rows[i].parts.rd, all.rows[i].parts.rd);
        EXPECT_EQ(listed.rows[i].note, all.rows[i].note);
        // Listed detail drops the spread, the row's notes and the waveforms; the single note
        // stays, as the line above checks.
        EXPECT_TRUE(listed.rows[i].spread.empty() && listed.rows[i].notes.empty());
        EXPECT_FALSE(listed.rows[i].waveforms);
        EXPECT_TRUE(all.rows[i].waveforms);
    }
}

TEST(DefaultDesignTexts, AsTheBoxesShowThem) {
    // The comma is asked for, yet these defaults are whole numbers, so no separator appears in
    // them.
    const DesignDefaultTexts comma = DefaultDesignTexts(u',');
    EXPECT_EQ(utf8(comma.deviation), "±10%");
    EXPECT_EQ(utf8(comma.ctTolerance), "±5%");
    EXPECT_EQ(utf8(comma.resistorTolerance), "±1%");
    EXPECT_EQ(utf8(comma.capacitorSeries.chosen), "E12");
    EXPECT_EQ(comma.resistorSeries.names.size(), 5U);
    EXPECT_EQ(utf8(DefaultText(DesignInput::TrimTolerance, u',')), "±20%");
}

} // namespace
} // namespace korvane
