// Cases for the whole calculation: valid inputs, the three fault texts and the input forms.
#include "calc/circuit/oscillator.h"
#include "calc/circuit/steps.h"
#include "calc/numbers/locale.h"
#include "displaycase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace korvane {
namespace {

using test::Case;
using test::expectDisplays;
using test::utf8;

TEST(ComputeOscillator, ValidInputs) {
    const Case cases[] = {
        {u"103", u"10", u"100", u"14.64 KHZ", u"1.3 μs"},
        {u"103", u"10", u"1000", u"12.5 KHZ", u"13 μs"}, // f is 12499.999999999998
        {u"102", u"10", u"100", u"146.4 KHZ", u"130 ns"},
        {u"104", u"10", u"100", u"1.464 KHZ", u"13 μs"},
        {u"104", u"1", u"0", u"14.92 KHZ", u"0 ns"},
        {u"4700", u"10", u"100", u"3115. KHZ", u"6.11 ns"}, // read as 47 pF
        {u"5", u"10", u"100", u"0.292 KHZ", u"65 μs"},
        {u"10", u"10", u"100", u"14641 KHZ", u"1.3 ns"},
        {u"103", u"0.001", u"0", u"149253 KHZ", u"0 ns"}, // integer digits kept whole
        {u"103", u"-10", u"100", u"-15.2 KHZ", u"1.3 μs"},
        {u"47", u"10", u"100", u"3.115E-04 KHZ", u"61.1 ms"}, // exponent form, not 0.000
        {u"109", u"1000000", u"1", u"1.492E-10 KHZ", u"13 ms"},
        {u"99", u"10", u"1000000", u"7.730E-09 KHZ", u"128700 s"},
        {u"103", u"10", u"-100", u"15.22 KHZ", u"-1.3 μs"},
        {u"103", u"10", u"-0", u"14.92 KHZ", u"0 ns"},
    };
    expectDisplays(cases, u'.');
}

TEST(ComputeOscillator, InvalidInputShowsInvalidTwice) {
    const Case cases[] = {
        {u"", u"10", u"100", u"无效", nullptr},       {u"103", u"", u"100", u"无效", nullptr},
        {u"103", u"10", u"", u"无效", nullptr},       {u"", u"abc", u"x", u"无效", nullptr},
        {u"0", u"10", u"100", u"无效", nullptr},      {u"000", u"10", u"100", u"无效", nullptr},
        {u"0.0", u"10", u"100", u"无效", nullptr},    {u"103", u"0", u"100", u"无效", nullptr},
        {u"103", u"-0.0", u"abc", u"无效", nullptr},  {u"0J", u"10", u"100", u"无效", nullptr},
        {u"1e-400", u"10", u"100", u"无效", nullptr}, // too small for a double: zero
    };
    expectDisplays(cases, u'.');
}

TEST(ComputeOscillator, TextsThatAreNotNumbers) {
    const Case cases[] = {
        {u"abc", u"10", u"100", u"非数字", nullptr},
        {u"abc", u"0", u"100", u"非数字", nullptr},  // CT is read before RT's zero test
        {u"-.5", u"10", u"100", u"非数字", nullptr}, // "-." is not a number
        {u"1e5", u"10", u"100", u"非数字", nullptr}, // "1e" is not a number
        {u"   ", u"10", u"100", u"非数字", nullptr},
        {u"103", u"inf", u"100", u"非数字", nullptr},
        {u"103", u"10", u"nan", u"非数字", nullptr},
        {u"103", u"10", u" ", u"非数字", nullptr},
        {u"103", u"1,0", u"100", u"非数字", nullptr}, // no thousands separators
        {u"abcJ", u"10", u"100", u"非数字", nullptr},
    };
    expectDisplays(cases, u'.');
}

TEST(ComputeOscillator, ValuesBeyondADouble) {
    const Case cases[] = {
        {u"103", u"1e400", u"100", u"超出范围", nullptr},
        {u"1e400", u"10", u"100", u"超出范围", nullptr},
        {u"103", u"10", u"-1e400", u"超出范围", nullptr},
        {u"103", u"1e306", u"100", u"超出范围", nullptr},  // R overflows
        {u"103", u"10", u"1.5e308", u"超出范围", nullptr}, // W overflows
        {u"0.5", u"10", u"100", u"超出范围", nullptr},     // "0." decodes to 0 F
        {u"103", u"-1.3", u"670", u"超出范围", nullptr},   // the two terms cancel
        {u"103", u"1e-310", u"0", u"超出范围", nullptr},   // f overflows
        {u"1e400", u"0", u"100", u"超出范围", nullptr},    // CT fails before RT is tested
    };
    expectDisplays(cases, u'.');
}

TEST(ComputeOscillator, CapacitorCodeForms) {
    const Case cases[] = {
        {u" 103", u"10", u"100", u"14.64 KHZ", u"1.3 μs"},
        {u"103\u3000", u"10", u"100", u"14.64 KHZ", u"1.3 μs"},
        {u"103J", u"10", u"100", u"14.64 KHZ", u"1.3 μs"},
        {u"103 J", u"10", u"100", u"14.64 KHZ", u"1.3 μs"},
        {u"473k", u"10", u"100", u"3.115 KHZ", u"6.11 μs"},
        {u"473K", u"10", u"100", u"3.115 KHZ", u"6.11 μs"},
        {u"103z", u"10", u"100", u"14.64 KHZ", u"1.3 μs"},
        {u"103JJ", u"10", u"100", u"非数字", nullptr}, // one letter only
        {u"103X", u"10", u"100", u"非数字", nullptr},  // not a tolerance letter
        {u"１０３", u"１０", u"１００", u"14.64 KHZ", u"1.3 μs"},
        {u"103", u" 10 ", u"\t100", u"14.64 KHZ", u"1.3 μs"},
        {u"103", u"１．０Ｅ１", u"１００", u"14.64 KHZ", u"1.3 μs"},
    };
    expectDisplays(cases, u'.');
}

// Spaces that a copy from a web page, a PDF datasheet or a chat brings count as blanks around
// a value in every box, on either side, and also before a tolerance letter.
TEST(ComputeOscillator, CopiedSpacesAreBlanks) {
    for (const char16_t blank : u"\u00A0\u2007\u2009\u202F\u200B\uFEFF") {
        SCOPED_TRACE(testing::Message() << "blank U+" << std::hex << +blank);
        if (blank == 0)
            break;
        const std::u16string b(1, blank);
        const std::u16string ct = b + u"103" + b, rt = u"10" + b, rd = b + u"100";
        const std::u16string lettered = u"103" + b + u"J";
        for (const std::u16string &code : {ct, lettered}) {
            const OscillatorDisplay shown = ComputeOscillator(code, rt, rd, u'.');
            EXPECT_EQ(utf8(shown.frequency), "14.64 KHZ");
            EXPECT_EQ(utf8(shown.deadTime), "1.3 μs");
        }
        EXPECT_EQ(utf8(ComputeOscillator(u"4n7" + b, b + u"4k7", u"470Ω" + b, u'.').frequency),
                  "56.58 KHZ");
        // Inside a number a space is no blank, and a text of such spaces only is no number.
        EXPECT_EQ(utf8(ComputeOscillator(u"103", u"1" + b + u"0", u"100", u'.').frequency),
                  "非数字");
        EXPECT_EQ(utf8(ComputeOscillator(u"103", u"10", b + b, u'.').frequency), "非数字");
    }
}

TEST(ComputeOscillator, CommaSeparatorLocale) {
    const Case cases[] = {
        {u"4700", u"10", u"100", u"3115, KHZ", u"6,11 ns"},
        {u"103", u"0,001", u"0", u"149253 KHZ", u"0 ns"},
        {u"103", u"0.001", u"0", u"149253 KHZ", u"0 ns"}, // '.' is read too
        {u"103", u"10", u"100", u"14,64 KHZ", u"1,3 μs"},
        {u"47", u"10", u"100", u"3,115E-04 KHZ", u"61,1 ms"},
        {u"0,5", u"10", u"100", u"超出范围", nullptr},
        {u"0,0", u"10", u"100", u"无效", nullptr},
    };
    expectDisplays(cases, u',');
}

// The calculation as it was written before it ran the steps once: the tests one after
// another, each ending the calculation at its fault, then the dead time scaled by its own
// ladder, which multiplied by 10³, 10⁶ and 10⁹ where the units' ladder divides by their sizes.
OscillatorDisplay earlyReturns(std::u16string_view ct, std::u16string_view rt,
                               std::u16string_view rd, char16_t separator) {
    const auto shown = [](Fault fault) {
        const bool notANumber = fault == Fault::NotANumber || fault == Fault::CodeUnreadable;
        const bool outOfRange = fault == Fault::OutOfRange || fault == Fault::CodeOutOfRange;
        // Copied from strings, not from the literals: GCC 12 warns, wrongly, of a read beyond
        // a literal's end where a string is made from one of these by a choice.
        static const std::u16string texts[] = {u"无效", u"非数字", u"超出范围"};
        const std::u16string &text = texts[notANumber ? 1 : outOfRange ? 2 : 0];
        return OscillatorDisplay{text, text};
    };
    if (ct.empty() || rt.empty() || rd.empty())
        return shown(Fault::Empty);
    // Reading a text has no effects: the readings are those the tests would have made.
    const OscillatorSteps steps = RunOscillatorSteps(ct, rt, rd, separator);
    for (const Fault fault : {steps.ct.validation, steps.rt.validation, steps.ct.conversion,
                              steps.rt.conversion, steps.rd.conversion})
        if (fault != Fault::None)
            return shown(fault);
    if (steps.arithmetic != Fault::None)
        return shown(Fault::OutOfRange);
    const double d = steps.deadTime;
    const double magnitude = std::fabs(d);
    const std::u16string deadTime =
        magnitude >= 1.0    ? CutNumberText(d, 4, separator, u" s")
        : magnitude >= 1e-3 ? CutNumberText(d * 1e3, 4, separator, u" ms")
        : magnitude >= 1e-6 ? CutNumberText(d * 1e6, 4, separator, u" μs")
                            : CutNumberText(d * 1e9, 4, separator, u" ns");
    return {steps.frequencyText, deadTime};
}

// A number as people type it into the boxes: a sign, digits, a separator, an exponent, a
// tolerance letter, a prefix or a unit, blanks around it, at times in full width.
std::u16string numberText(std::mt19937_64 &random) {
    static const std::u16string_view signs[] = {u"", u"", u"", u"-", u"+", u"－"};
    static const std::u16string_view separators[] = {u".", u",", u"。", u"．"};
    static const std::u16string_view ends[] = {
        u"",   u"",   u"",    u"",     u"J",     u" k",   u"Z",     u"x",  u"n",  u"p",
        u"u",  u"μF", u"k",   u"M",    u"R",     u"Ω",    u"nF",    u"kΩ", u"k7", u"n7",
        u"R5", u"e3", u"E-2", u"e308", u"e-320", u"e400", u"e-400", u"e",  u"ｋ", u"Ｊ",
    };
    static const std::u16string_view blanks[] = {u"", u"", u"", u"", u" ", u"\t", u"\u3000"};
    std::u16string text(blanks[random() % std::size(blanks)]);
    text += signs[random() % std::size(signs)];
    const auto digits = [&](std::uint64_t count) {
        while (count-- > 0) {
            const auto digit = static_cast<char16_t>(random() % 10);
            text += random() % 8 == 0 ? static_cast<char16_t>(u'０' + digit) : u'0' + digit;
        }
    };
    digits(1 + random() % 4);
    if (random() % 3 == 0) {
        text += separators[random() % std::size(separators)];
        digits(random() % 4);
    }
    text += ends[random() % std::size(ends)];
    text += blanks[random() % std::size(blanks)];
    return text;
}

// A text of the kinds that people type into the boxes, and of the kinds they type by mistake:
// mostly numbers, also empty texts and pieces of numbers in any order.
std::u16string randomText(std::mt19937_64 &random) {
    static const std::u16string_view pieces[] = {
        u"0", u"1", u"47", u"10", u".", u",", u"e", u"E", u"-", u"+", u" ",  u"J",
        u"k", u"K", u"n",  u"p",  u"u", u"R", u"M", u"Ω", u"F", u"x", u"１", u"\u3000",
    };
    if (random() % 5 != 0)
        return numberText(random);
    std::u16string text;
    for (auto n = random() % 5; n > 0; --n)
        text += pieces[random() % std::size(pieces)];
    return text;
}

TEST(ComputeOscillator, RunsTheStepsOnceAndShowsWhatTheEarlyReturnsShowed) {
    std::mt19937_64 random(14);
    for (int i = 0; i < 300000; ++i) {
        const std::u16string ct = randomText(random), rt = randomText(random),
                             rd = randomText(random);
        const char16_t separator = random() % 2 ? u',' : u'.';
        const OscillatorDisplay expected = earlyReturns(ct, rt, rd, separator);
        const OscillatorDisplay shown = ComputeOscillator(ct, rt, rd, separator);
        ASSERT_EQ(utf8(shown.frequency), utf8(expected.frequency)) << test::inputOf(ct, rt, rd);
        ASSERT_EQ(utf8(shown.deadTime), utf8(expected.deadTime)) << test::inputOf(ct, rt, rd);
    }
}

TEST(DecodeCapacitorCode, DigitsAndPower) {
    struct {
        const char16_t *code;
        double farads;
    } const cases[] = {
        {u"103", 1e-8},       {u"4700", 47e-12}, {u"5", 5e-7},    {u"10", 10e-12},
        {u"47", 47e7 / 1e12}, {u"103J", 1e-8},   {u"-13", -1e-9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(utf8(c.code));
        const NumberReading decoded = DecodeCapacitorCode(c.code, u'.');
        ASSERT_TRUE(decoded.isNumber());
        EXPECT_DOUBLE_EQ(decoded.value, c.farads);
    }
    EXPECT_FALSE(DecodeCapacitorCode(u"-.5", u'.').isNumber());
    EXPECT_FALSE(DecodeCapacitorCode(u"10.", u'.').isNumber());
}

TEST(ComputeOscillator, LocaleFormReadsTheCLibrarySeparator) {
    // The program's start sets the locale; in the "C" locale the separator is '.'.
    EXPECT_EQ(LocaleDecimalSeparator(), u'.');
    EXPECT_EQ(utf8(ComputeOscillator(u"103", u"10", u"100").frequency), "14.64 KHZ");
}

} // namespace
} // namespace korvane
