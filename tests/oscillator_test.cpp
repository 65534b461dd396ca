// Cases for the whole calculation: valid inputs, the three fault texts and the input forms.
#include "oscillator.h"

#include "utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

struct Case {
    const char16_t *ct;
    const char16_t *rt;
    const char16_t *rd;
    const char16_t *frequency;
    const char16_t *deadTime; // nullptr: the same as frequency (a fault text)
};

using test::utf8;

void expectDisplay(const Case &c, char16_t separator) {
    const OscillatorDisplay shown = ComputeOscillator(c.ct, c.rt, c.rd, separator);
    const std::u16string deadTime = c.deadTime ? c.deadTime : c.frequency;
    EXPECT_EQ(utf8(shown.frequency), utf8(c.frequency))
        << "CT '" << utf8(c.ct) << "' RT '" << utf8(c.rt) << "' RD '" << utf8(c.rd) << "'";
    EXPECT_EQ(utf8(shown.deadTime), utf8(deadTime))
        << "CT '" << utf8(c.ct) << "' RT '" << utf8(c.rt) << "' RD '" << utf8(c.rd) << "'";
}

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
    for (const Case &c : cases)
        expectDisplay(c, u'.');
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
    for (const Case &c : cases)
        expectDisplay(c, u'.');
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
    for (const Case &c : cases)
        expectDisplay(c, u'.');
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
    for (const Case &c : cases)
        expectDisplay(c, u'.');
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
    for (const Case &c : cases)
        expectDisplay(c, u'.');
}

// Spaces that a copy from a web page, a PDF datasheet or a chat brings count as blanks around
// a value in every box, on either side, and also before a tolerance letter.
TEST(ComputeOscillator, CopiedSpacesAreBlanks) {
    for (const char16_t blank : u"\u00A0\u2007\u2009\u202F\u200B\uFEFF") {
        if (blank == 0)
            break;
        const std::u16string b(1, blank);
        const std::u16string ct = b + u"103" + b, rt = u"10" + b, rd = b + u"100";
        const std::u16string lettered = u"103" + b + u"J";
        for (const std::u16string &code : {ct, lettered}) {
            const OscillatorDisplay shown = ComputeOscillator(code, rt, rd, u'.');
            EXPECT_EQ(utf8(shown.frequency), "14.64 KHZ") << "blank U+" << std::hex << +blank;
            EXPECT_EQ(utf8(shown.deadTime), "1.3 μs") << "blank U+" << std::hex << +blank;
        }
        EXPECT_EQ(utf8(ComputeOscillator(u"4n7" + b, b + u"4k7", u"470Ω" + b, u'.').frequency),
                  "56.58 KHZ")
            << "blank U+" << std::hex << +blank;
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
    for (const Case &c : cases)
        expectDisplay(c, u',');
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
        const NumberReading decoded = DecodeCapacitorCode(c.code, u'.');
        ASSERT_TRUE(decoded.isNumber()) << utf8(c.code);
        EXPECT_DOUBLE_EQ(decoded.value, c.farads) << utf8(c.code);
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
