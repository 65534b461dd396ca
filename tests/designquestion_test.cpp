// The design's question as one table: each input once, with names, options and parameters no
// other input has; every text a face puts in reaches the request and reads back as given, and a
// choice that is none of its choices is refused and leaves the design's own; the question line
// over a list says every input but those it declares it leaves out.
#include "calc/answers/designquestion.h"
#include "calc/sentences/designtext.h"

#include "utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace korvane {
namespace {

using test::utf8;

TEST(DesignQuestion, EachInputOnceWithNamesOfItsOwn) {
    std::set<DesignInput> ids;
    std::set<std::string> names, options, parameters;
    for (const QuestionInput &input : DesignQuestion) {
        SCOPED_TRACE(utf8(NameOf(input.id)));
        EXPECT_TRUE(ids.insert(input.id).second);
        EXPECT_TRUE(names.insert(utf8(NameOf(input.id))).second);
        EXPECT_EQ(InputNamed(NameOf(input.id)), input.id);
        if (input.option) {
            EXPECT_TRUE(options.insert(input.option).second) << input.option;
        }
        if (input.parameter) {
            EXPECT_TRUE(parameters.insert(input.parameter).second) << input.parameter;
        }
        // A box a window shows has its caption and guide; a choice has choices, and only it.
        EXPECT_EQ(input.caption == nullptr, input.guide == nullptr);
        EXPECT_EQ(input.kind == InputKind::Choice, !ChoicesOf(input.id).empty());
        // An option that chooses makes one of the choices.
        if (DesignRequest request; input.chooses) {
            EXPECT_TRUE(PutInput(request, input.id, input.chooses)) << utf8(input.chooses);
        }
    }
    EXPECT_EQ(ids.size(), DesignInputNames.size());
    EXPECT_FALSE(InputNamed(u"perOutput"));
}

// A request that reads the input: the bound and the order of a floor are read with a floor
// only, the trimmer's tolerance with a trimmer.
DesignRequest readingRequest(DesignInput id) {
    DesignRequest request;
    if (id == DesignInput::MaxFrequencyError || id == DesignInput::Rank)
        PutInput(request, DesignInput::DeadTimeMode, u"atLeast");
    if (id == DesignInput::TrimTolerance)
        PutInput(request, DesignInput::Trim, u"trim");
    return request;
}

TEST(DesignQuestion, TextsReadBackAsGiven) {
    for (const QuestionInput &input : DesignQuestion) {
        SCOPED_TRACE(utf8(NameOf(input.id)));
        if (input.kind == InputKind::Choice) {
            for (const InputChoice &choice : ChoicesOf(input.id)) {
                DesignRequest request = readingRequest(input.id);
                EXPECT_TRUE(PutInput(request, input.id, choice.name));
                EXPECT_EQ(GivenText(request, input.id), choice.name);
            }
            DesignRequest request = readingRequest(input.id);
            EXPECT_FALSE(PutInput(request, input.id, u"none of them"));
            EXPECT_EQ(GivenText(request, input.id), DefaultText(input.id, u'.'));
            continue;
        }
        DesignRequest request = readingRequest(input.id);
        EXPECT_TRUE(PutInput(request, input.id, u"7"));
        EXPECT_EQ(GivenText(request, input.id), u"7");
    }
}

TEST(DesignQuestion, WhatTheQuestionHoldsUntold) {
    const DesignRequest untold;
    EXPECT_EQ(GivenText(untold, DesignInput::Deviation), u"±10%");
    EXPECT_FALSE(GivenText(untold, DesignInput::MaxFrequencyError)); // read with a floor only
    EXPECT_FALSE(GivenText(untold, DesignInput::FixedCt));           // blank: any of the series
    EXPECT_EQ(GivenText(untold, DesignInput::Count), u"10");
    EXPECT_EQ(GivenText(untold, DesignInput::ResistorSeries), u"E24");
    EXPECT_EQ(StatedText(untold, DesignInput::FrequencyOf), u"oscillator");
    DesignRequest floor;
    PutInput(floor, DesignInput::DeadTimeMode, u"atLeast");
    EXPECT_FALSE(GivenText(floor, DesignInput::Deviation));
    EXPECT_EQ(GivenText(floor, DesignInput::MaxFrequencyError), u"±10%");
    EXPECT_EQ(DefaultText(DesignInput::CtTolerance, u','), u"±5%");
    // A formula is stated as the formula itself, and a series is read in any case.
    PutInput(floor, DesignInput::Formula, u"datasheet");
    EXPECT_EQ(utf8(*StatedText(floor, DesignInput::Formula)),
              "数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD))");
    EXPECT_TRUE(PutInput(floor, DesignInput::CapacitorSeries, u"e6"));
    EXPECT_EQ(GivenText(floor, DesignInput::CapacitorSeries), u"E6");
}

TEST(DesignQuestion, HelpLinesHaveTheirValuesWritten) {
    for (const QuestionInput &input : DesignQuestion) {
        if (!input.option)
            continue;
        const std::u16string help = HelpOf(input);
        EXPECT_EQ(help.find(u'{'), std::u16string::npos) << utf8(help);
    }
    EXPECT_EQ(utf8(HelpOf(InputOf(DesignInput::Count))), "列出几组，1 到 1000，默认 10");
    EXPECT_EQ(utf8(HelpOf(InputOf(DesignInput::CapacitorSeries))),
              "CT 的电容系列：E6、E12 或 E24，默认 E12");
}

// A text for each input that changes its question from the design's own; the bound of a floor
// is asked with a floor.
const std::map<DesignInput, std::u16string> changedTexts{
    {DesignInput::Frequency, u"90k"},      {DesignInput::FrequencyOf, u"eachOutput"},
    {DesignInput::DeadTime, u"400n"},      {DesignInput::DeadTimeMode, u"atLeast"},
    {DesignInput::Deviation, u"20"},       {DesignInput::MaxFrequencyError, u"20"},
    {DesignInput::ResistorSeries, u"E96"}, {DesignInput::CapacitorSeries, u"E6"},
    {DesignInput::CtTolerance, u"10"},     {DesignInput::ResistorTolerance, u"5"},
    {DesignInput::Formula, u"datasheet"},  {DesignInput::Count, u"3"},
    {DesignInput::FixedCt, u"472 103"},    {DesignInput::FixedRt, u"4.7 10"},
    {DesignInput::FixedRd, u"0 100"},      {DesignInput::Rank, u"frequency"},
    {DesignInput::Trim, u"trim"},          {DesignInput::TrimTolerance, u"10"},
    {DesignInput::BoardCt, u"222"},        {DesignInput::BoardRt, u"6.8"},
    {DesignInput::BoardRd, u"150"},        {DesignInput::MeasuredFrequency, u"90k"},
    {DesignInput::MeasuredDeadTime, u"450n"},
};

// What an input is read with: the bound and the order with a floor, the trimmer's tolerance
// with a trimmer, a board's parts and measurements with the rest of the board.
void readWith(DesignRequest &request, DesignInput id) {
    if (id == DesignInput::MaxFrequencyError || id == DesignInput::Rank)
        PutInput(request, DesignInput::DeadTimeMode, u"atLeast");
    if (id == DesignInput::TrimTolerance)
        PutInput(request, DesignInput::Trim, u"trim");
    if (id >= DesignInput::BoardCt && id <= DesignInput::MeasuredDeadTime)
        for (const auto &[board, text] : {std::pair{DesignInput::BoardCt, u"332"},
                                          {DesignInput::BoardRt, u"4.3"},
                                          {DesignInput::BoardRd, u"100"},
                                          {DesignInput::MeasuredFrequency, u"93.1k"},
                                          {DesignInput::MeasuredDeadTime, u"520n"}})
            PutInput(request, board, text);
}

// The question line over the list for 100 kHz and 500 ns, with one input changed or none.
std::u16string questionLine(std::optional<DesignInput> changed, DesignInput readAs) {
    DesignRequest request;
    PutInput(request, DesignInput::Frequency, u"100k");
    PutInput(request, DesignInput::DeadTime, u"500n");
    readWith(request, readAs);
    if (changed)
        PutInput(request, *changed, changedTexts.at(*changed));
    return AnswerDesign(request, u'.', RowDetail::Listed).question;
}

// A new input forgotten in the question line would ask one question and state another.
TEST(DesignQuestion, TheQuestionLineSaysEveryInputButThoseItLeavesOut) {
    for (const DesignInput left : InputsNotInQuestion)
        EXPECT_TRUE(std::any_of(std::begin(DesignQuestion), std::end(DesignQuestion),
                                [left](const QuestionInput &input) { return input.id == left; }));
    for (const QuestionInput &input : DesignQuestion) {
        SCOPED_TRACE(utf8(NameOf(input.id)));
        const bool leftOut = std::find(InputsNotInQuestion.begin(), InputsNotInQuestion.end(),
                                       input.id) != InputsNotInQuestion.end();
        EXPECT_EQ(ClausesWriting(input.id), leftOut ? 0U : 1U);
        ASSERT_TRUE(changedTexts.contains(input.id)) << "give the input a text that changes it";
        const std::u16string asked = questionLine(std::nullopt, input.id);
        const std::u16string changed = questionLine(input.id, input.id);
        ASSERT_FALSE(asked.empty());
        ASSERT_FALSE(changed.empty());
        EXPECT_EQ(changed == asked, leftOut) << utf8(changed);
    }
}

} // namespace
} // namespace korvane
