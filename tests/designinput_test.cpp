// The targets' texts: frequencies and times in engineering notation with their units, the
// percentages and counts, what does not read and the sentences that say why.
#include "calc/design/designinput.h"
#include "calc/numbers/numbertext.h"
#include "calc/sentences/designtext.h"
#include "calc/sentences/sentence.h"

#include "utf8.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace korvane {
namespace {

using test::utf8;

// One text, the decimal separator it is read with, and the reading expected. The value counts when
// the fault is None; in the failing rows it is not compared.
struct Case {
    const char16_t *text;
    char16_t separator;
    InputFault fault;
    double value;
};

// Takes the reader as a function pointer, so frequencies, times and percentages share one loop.
// Any reader with this signature can be passed.
void expectReadings(InputReading (*read)(std::u16string_view, char16_t),
                    std::span<const Case> cases) {
    for (const Case &c : cases) {
        // Quoted by a stream: GCC 12 warns, wrongly, of an overlapping copy in "'" + string.
        SCOPED_TRACE(testing::Message() << '\'' << utf8(c.text) << '\'');
        const InputReading reading = read(c.text, c.separator);
        EXPECT_EQ(reading.fault, c.fault);
        if (c.fault == InputFault::None) {
            // Exact equality on purpose: a reader that scales by the prefix after rounding the
            // number would be off in the last bit for texts such as 1.001k.
            EXPECT_EQ(reading.value, c.value);
        }
    }
}

constexpr InputFault ok = InputFault::None;

// The table fixes these rules: a prefix may stand in for the decimal point (4k7 is 4.7 kHz),
// full-width characters read as plain ones, and a point is accepted even when the separator is a
// comma, but not the reverse. Negative numbers read without a fault, so the sign has to be judged
// by the caller.
TEST(ReadFrequency, PrefixesUnitsAndForms) {
    const Case cases[] = {
        {u"100k", u'.', ok, 100e3},
        {u"100kHz", u'.', ok, 100e3},
        {u"100 kHz", u'.', ok, 100e3},
        {u"0.1M", u'.', ok, 100e3},
        {u"0.1MHz", u'.', ok, 100e3},
        {u"14.64 KHZ", u'.', ok, 14.64e3}, // as Form1's F shows it
        {u"100000", u'.', ok, 100e3},
        {u"100000 hz", u'.', ok, 100e3},
        {u"4k7", u'.', ok, 4.7e3},
        {u"-4k7", u'.', ok, -4.7e3},
        {u" 100k ", u'.', ok, 100e3},
        {u"１００ｋＨｚ", u'.', ok, 100e3},
        {u"1,5k", u',', ok, 1.5e3},
        {u"1.5k", u',', ok, 1.5e3},
        {u"1.001k", u'.', ok, 1001}, // rounded once: 1.001 × 1000 is 1000.9999999999999
        {u"", u'.', InputFault::Empty, 0},
        {u"   ", u'.', InputFault::Empty, 0},
        {u"abc", u'.', InputFault::NotANumber, 0},
        {u"Hz", u'.', InputFault::NotANumber, 0},
        {u"k", u'.', InputFault::NotANumber, 0},
        {u"100x", u'.', InputFault::NotANumber, 0},
        {u"0.1m", u'.', InputFault::NotANumber, 0}, // no millihertz: not MHz either
        {u"1,5k", u'.', InputFault::NotANumber, 0},
        {u"4k7k", u'.', InputFault::NotANumber, 0},
        {u"1e3k", u'.', InputFault::NotANumber, 0}, // an exponent or a prefix, not both
        {u"100kΩ", u'.', InputFault::NotANumber, 0},
        {u"1ms", u'.', InputFault::WrongUnit, 0},
        {u"0.5μs", u'.', InputFault::WrongUnit, 0},
        {u"1e400", u'.', InputFault::OutOfRange, 0},
    };
    expectReadings(ReadFrequency, cases);
}

// Letter case is free in the unit but matters in the prefix: 500 NS reads, while 5MS does not,
// since M is not milli. Both code points for micro are accepted. 1e400 is a number too large for a
// double, but 1e400n mixes an exponent with a prefix and so does not read at all.
TEST(ReadTime, PrefixesUnitsAndForms) {
    const Case cases[] = {
        {u"500n", u'.', ok, 500e-9},
        {u"500ns", u'.', ok, 500e-9},
        {u"500 NS", u'.', ok, 500e-9},
        {u"0.5u", u'.', ok, 0.5e-6},
        {u"0.5us", u'.', ok, 0.5e-6},
        {u"0.5μs", u'.', ok, 0.5e-6}, // Greek mu
        {u"0.5µs", u'.', ok, 0.5e-6}, // micro sign
        {u"0.5 μs", u'.', ok, 0.5e-6},
        {u"1.3ms", u'.', ok, 1.3e-3},
        {u"100p", u'.', ok, 100e-12},
        {u"4n7", u'.', ok, 4.7e-9},
        {u"1.5n", u'.', ok, 1.5e-9}, // 1.5 × 1e-9 is 1.5000000000000002e-9
        {u"0", u'.', ok, 0},
        {u"0 s", u'.', ok, 0},
        {u"0.0000005", u'.', ok, 0.5e-6},
        {u"-500n", u'.', ok, -500e-9},
        {u"0,5u", u',', ok, 0.5e-6},
        {u"０．５ｕｓ", u'.', ok, 0.5e-6},
        {u"", u'.', InputFault::Empty, 0},
        {u"s", u'.', InputFault::NotANumber, 0},
        {u"5MS", u'.', InputFault::NotANumber, 0}, // not milliseconds
        {u"5k", u'.', InputFault::NotANumber, 0},
        {u"0,5u", u'.', InputFault::NotANumber, 0},
        {u"100kHz", u'.', InputFault::WrongUnit, 0},
        {u"1e400n", u'.', InputFault::NotANumber, 0},
        {u"1e400", u'.', InputFault::OutOfRange, 0},
    };
    expectReadings(ReadTime, cases);
}

// The ± and the percent sign, plain or full-width, are optional, and blanks around them are
// ignored. The value stays in percent, so 10% reads as 10 and not 0.1; code that multiplies by it
// must divide by 100 first.
TEST(ReadPercent, SignAndPercentSign) {
    const Case cases[] = {
        {u"10", u'.', ok, 10},
        {u"10%", u'.', ok, 10},
        {u"±10%", u'.', ok, 10},
        {u"± 10 %", u'.', ok, 10},
        {u"5％", u'.', ok, 5},
        {u"0.5", u'.', ok, 0.5},
        {u"1,5", u',', ok, 1.5},
        {u"-5", u'.', ok, -5},
        {u"", u'.', InputFault::Empty, 0},
        {u"%", u'.', InputFault::NotANumber, 0},
        {u"±", u'.', InputFault::NotANumber, 0},
        {u"abc", u'.', InputFault::NotANumber, 0},
        {u"1e400", u'.', InputFault::OutOfRange, 0},
    };
    expectReadings(ReadPercent, cases);
}

// Strips the signs and the blanks around them without checking what is left: abc comes back whole,
// 7,5 keeps its comma, and a sign alone leaves an empty text.
TEST(PercentNumber, TheNumberAsTyped) {
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"±10%", u"10"}, {u" ± 7,5 % ", u"7,5"}, {u"5％", u"5"}, {u"10", u"10"},
        {u"-5%", u"-5"},  {u"±", u""},             {u"%", u""},   {u"abc", u"abc"},
    };
    for (const auto &[text, number] : cases)
        EXPECT_EQ(PercentNumber(text), number) << utf8(text);
}

TEST(LinkText, PercentagesAsTheirNumbers) {
    // A link carries a percentage without its signs, and BoxTextOfLink puts them back: ±10%
    // becomes 10 and then ±10% again.
    EXPECT_EQ(LinkText(DesignInput::Deviation, u"±10%"), u"10");
    EXPECT_EQ(LinkText(DesignInput::MaxFrequencyError, u"±7.5%"), u"7.5");
    EXPECT_EQ(LinkText(DesignInput::CtTolerance, u"±5%"), u"5");
    EXPECT_EQ(LinkText(DesignInput::ResistorTolerance, u"1 %"), u"1");
    // Every other text as it is, a part's percent sign too.
    EXPECT_EQ(LinkText(DesignInput::Frequency, u"100k"), u"100k");
    // FixedCt holds a part's text, not a percentage, so its ±5% must survive the trip through a
    // link.
    EXPECT_EQ(LinkText(DesignInput::FixedCt, u"473J; ±5%"), u"473J; ±5%");
}

TEST(BoxTextOfLink, PercentagesWithTheirSigns) {
    EXPECT_EQ(BoxTextOfLink(DesignInput::Deviation, u"10", u'.'), u"±10%");
    // A link that already has its signs must not get them twice.
    EXPECT_EQ(BoxTextOfLink(DesignInput::CtTolerance, u"±5%", u'.'), u"±5%");
    EXPECT_EQ(BoxTextOfLink(DesignInput::ResistorTolerance, u"0,5", u','), u"±0,5%");
    // What does not read as a percentage of 0 or more stays as the link has it, to be refused.
    EXPECT_EQ(BoxTextOfLink(DesignInput::Deviation, u"-5", u'.'), u"-5");
    EXPECT_EQ(BoxTextOfLink(DesignInput::MaxFrequencyError, u"abc", u'.'), u"abc");
    EXPECT_EQ(BoxTextOfLink(DesignInput::Frequency, u"100k", u'.'), u"100k");
}

// A count too large to hold is clamped to 1e9 either way instead of being a fault, even for 1e400,
// which the other readers call out of range. 9223372036854775808 is one more than a signed 64-bit
// integer can hold, so it guards the conversion. 2.5 is a number but not a whole one and gets a
// fault of its own.
TEST(ReadCount, WholeNumbersOnly) {
    struct {
        const char16_t *text;
        InputFault fault;
        double value;
    } const cases[] = {
        {u"10", ok, 10},
        {u" 10 ", ok, 10},
        {u"１０", ok, 10},
        {u"0", ok, 0},
        {u"1e3", ok, 1000},
        {u"2.5", InputFault::NotWhole, 0},
        {u"", InputFault::Empty, 0},
        {u"abc", InputFault::NotANumber, 0},
        {u"1e10", ok, 1e9},
        {u"9223372036854775808", ok, 1e9},
        {u"1e400", ok, 1e9},
        {u"-1e400", ok, -1e9},
        {u"1e10.5", InputFault::NotANumber, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(utf8(c.text));
        const InputReading reading = ReadCount(c.text);
        EXPECT_EQ(reading.fault, c.fault);
        // Compared for failing texts as well, unlike in expectReadings: a count that does not read
        // must leave the value 0.
        EXPECT_EQ(reading.value, c.value);
    }
}

// The sentence joins the input's name to the fault, with examples that suit the input: prefixes
// and units for a frequency or time, a plain number or a percent sign for a percentage. No fault
// gives an empty text.
TEST(InputFaultText, SaysWhatAndHowToWriteIt) {
    struct {
        InputFault fault;
        DesignInput input;
        const char *text;
    } const cases[] = {
        {InputFault::Empty, DesignInput::Frequency, "频率未填写"},
        {InputFault::NotANumber, DesignInput::Frequency, "频率读不出：可写 100k、100kHz、0.1M"},
        {InputFault::NotANumber, DesignInput::DeadTime, "死区时间读不出：可写 500n、0.5u、0.5μs"},
        {InputFault::WrongUnit, DesignInput::Frequency, "频率的单位应为 Hz"},
        {InputFault::WrongUnit, DesignInput::DeadTime, "死区时间的单位应为 s"},
        {InputFault::NotANumber, DesignInput::Deviation, "死区时间偏差读不出：可写 10 或 10%"},
        {InputFault::NotANumber, DesignInput::CtTolerance, "CT 误差读不出：可写 10 或 10%"},
        {InputFault::OutOfRange, DesignInput::ResistorTolerance, "电阻误差超出范围"},
        {InputFault::NotWhole, DesignInput::Count, "数目须为整数"},
        {InputFault::NotANumber, DesignInput::MaxFrequencyError,
         "频率误差上限读不出：可写 10 或 10%"},
        {InputFault::None, DesignInput::Count, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(utf8(InputFaultText(c.fault, c.input)) + " (" + c.text + ")");
        EXPECT_EQ(utf8(InputFaultText(c.fault, c.input)), c.text);
    }
}

// Blanks, tabs, the ideographic space and semicolons of either width separate values, and a run of
// them counts once, so no empty value appears. A comma may be a decimal separator and stays inside
// its value: 4,7 is one value, not two. The values are handed back as typed, full-width digits
// included.
TEST(SplitPartList, BlanksOrSemicolonsNeverCommas) {
    struct {
        const char16_t *text;
        std::vector<std::string> values;
    } const cases[] = {
        {u"", {}},
        {u" ;；\t", {}},
        {u"472", {"472"}},
        {u" 472 ; 4n7  103\t１０４；4,7n", {"472", "4n7", "103", "１０４", "4,7n"}},
        {u"4,7;4.7\u30004k7", {"4,7", "4.7", "4k7"}},
    };
    for (const auto &c : cases) {
        std::vector<std::string> values;
        for (const std::u16string &value : SplitPartList(c.text))
            values.push_back(utf8(value));
        EXPECT_EQ(values, c.values) << utf8(c.text);
    }
}

// A list longer than a box is cut after its last whole value: a value the cut would part is
// left out whole, with the values after it; a cut between values keeps every value before it.
TEST(CutPartList, AfterItsLastWholeValue) {
    // Each "4.7 " is four characters, so the loop stops at 396, four short of the 400 limit. What
    // a case appends therefore decides exactly where the cut falls.
    const std::u16string values = [] {
        std::u16string text;
        while (text.size() < 396)
            text += u"4.7 ";
        return text; // 99 values, 396 characters
    }();
    // With 2233 5 appended, the first 400 characters end right after 2233; the next is a blank, so
    // 2233 is whole and kept. The 500 ones have no separator at all, so nothing is kept and the
    // one value is left out.
    struct {
        std::u16string text;
        std::size_t kept;
        std::vector<std::string> leftOut;
    } const cases[] = {
        {values, 99, {}},
        {values + u"5.1", 100, {}},              // 399 characters: nothing cut
        {values + u"5.1 6.2", 100, {"6.2"}},     // the cut after "5.1 "
        {values + u"10.55", 99, {"10.55"}},      // "10.55" would be "10.5": left out whole
        {values + u"1;  3.3", 100, {"3.3"}},     // the cut among the separators
        {values + u"22 33", 100, {"33"}},        // "33" would be "3"
        {values + u"2233 5", 100, {"5"}},        // the cut just before a separator
        {std::u16string(500, u'1'), 0, {std::string(500, '1')}},
    };
    for (const auto &c : cases) {
        const CutList cut = CutPartList(c.text);
        // Shows the end of the text, where the cases differ. substr throws when the start is past
        // the end, so a new case needs at least 390 characters.
        SCOPED_TRACE(utf8(c.text.substr(390)));
        EXPECT_LE(cut.kept.size(), static_cast<std::size_t>(MaxTextLength));
        // Counts the kept values by splitting the text again, so separators trailing at the cut do
        // not matter.
        EXPECT_EQ(SplitPartList(cut.kept).size(), c.kept);
        std::vector<std::string> leftOut;
        for (const std::u16string &value : cut.leftOut)
            leftOut.push_back(utf8(value));
        EXPECT_EQ(leftOut, c.leftOut);
    }
    // The note counts the values in the kept text, here 2, names the first five left out and then
    // gives their total of 6.
    EXPECT_EQ(utf8(CutListNote(Box::RT, {u"4.7 4.7", {u"10.5", u"6.8", u"1", u"2", u"3", u"4"}})),
              "RT 的列表超过 400 个字符，只留下了前 2 个值；略去了 10.5、6.8、1、2、3 等 6 个");
    // With nothing left out there is no note, however short the kept text is.
    EXPECT_EQ(CutListNote(Box::CT, {u"4.7", {}}), u"");
}

// The texts of the sign-off mode and the lists: every fault with its target.
TEST(ReadDesignTargets, ModesBoundsFormulasAndLists) {
    DesignTargetTexts texts;
    texts.frequency = u"100k";
    texts.deadTimeMode = DeadTimeMode::AtLeast;
    texts.deadTime = u"400n";
    // The bound carries its signs and a decimal comma, so it reads as 7.5 only if the separator
    // passed below reaches this text too.
    texts.maxFrequencyError = u"±7,5%";
    texts.formula = DesignFormula::Datasheet;
    // A list is kept as typed and not split or judged here; the blank RD list on the next line
    // comes out empty.
    texts.fixedRt = u"4k7; 10";
    texts.fixedRd = u"  ";
    TargetsReading read = ReadDesignTargets(texts, u',');
    ASSERT_TRUE(read.faults.empty());
    EXPECT_EQ(read.targets.deadTimeMode, DeadTimeMode::AtLeast);
    EXPECT_EQ(read.targets.deadTime, 400e-9);
    EXPECT_EQ(read.targets.maxFrequencyError, 7.5);
    EXPECT_EQ(read.targets.formula, DesignFormula::Datasheet);
    EXPECT_EQ(utf8(read.targets.fixedRt), "4k7; 10");
    EXPECT_TRUE(read.targets.fixedRd.empty());
    // Untold, the defaults.
    DesignTargetTexts untold;
    untold.frequency = u"100k";
    untold.deadTime = u"500n";
    read = ReadDesignTargets(untold, u'.');
    // Compared with a default-constructed DesignTargets and not a number, so changing the default
    // does not break this test.
    EXPECT_EQ(read.targets.maxFrequencyError, DesignTargets{}.maxFrequencyError);
    EXPECT_EQ(read.targets.deadTimeMode, DeadTimeMode::Target);
    // Spoils two texts of the first request and leaves the others. Both faults must come back in
    // one reading, the dead time's first, although its text is changed second here.
    texts.maxFrequencyError = u"x";
    texts.deadTime = u"";
    read = ReadDesignTargets(texts, u'.');
    EXPECT_EQ(read.faults,
              (std::vector<TargetFault>{{DesignInput::DeadTime, InputFault::Empty},
                                        {DesignInput::MaxFrequencyError, InputFault::NotANumber}}));
}

} // namespace
} // namespace korvane
