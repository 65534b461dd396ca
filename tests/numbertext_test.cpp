// The number-text conversions and the cut that the display texts go through.
#include "calc/numbers/chars.h"
#include "calc/numbers/numbertext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace korvane {
namespace {

// Narrows a result so that it can be compared with a plain literal and printed in a failure
// message. A code unit from 0x80 up becomes '?' instead of vanishing, so a stray one still breaks
// the comparison.
std::string ascii(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

TEST(NumberToText, FifteenSignificantDigitsAsPercentG) {
    // Fifteen digits hide binary noise: 12499.999999999998 rounds up to 12500 and its trailing
    // zeros go. Exponent form starts at 1E+15 and below 0.0001. Unlike printf, minus zero loses
    // its sign.
    struct {
        double x;
        const char *text;
    } const cases[] = {
        {12499.999999999998, "12500"},
        {14641.2884333821, "14641.2884333821"},
        {14.6412884, "14.6412884"},
        {0.29, "0.29"},
        {-15.2207, "-15.2207"},
        {-0.0, "0"},
        {0.0, "0"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1.49253731343284e-07, "1.49253731343284E-07"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {7.692e-296, "7.692E-296"},
        {149253731.343284, "149253731.343284"},
        // next to a tie at the 16th digit: printf rounds the exact binary value
        {1.000000000000005, "1.00000000000001"},
        {9.999999999999995, "9.99999999999999"},
        {0.3000000000000005, "0.3"}, // the double is just below the tie
        {1234567.890123455, "1234567.89012346"},
        {999999999999999.5, "1E+15"},
        {0.000099999999999999995, "0.0001"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x);
        EXPECT_EQ(ascii(NumberToText(c.x, u'.')), c.text);
    }
    EXPECT_EQ(ascii(NumberToText(0.29, u',')), "0,29");
    EXPECT_EQ(ascii(NumberToText(1.5e-7, u',')), "1,5E-07");
}

// printf's own "%.15G" in the "C" locale is the reference for the form of a number.
TEST(NumberToText, AgreesWithPrintfForRandomDoubles) {
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-30, 30);
    for (int i = 0; i < 200000; ++i) {
        double x;
        if (i % 2 == 0) {
            // Raw bits reach every exponent and subnormal numbers, which the decimal-looking
            // values of the odd rounds do not.
            const std::uint64_t bits = random();
            std::memcpy(&x, &bits, sizeof x);
        } else {
            // Decimal-looking values, where rounding to 15 digits matters most.
            x = std::round(std::pow(10.0, exponent(random)) * 1e6) / 1e6;
        }
        // Raw bits can also form infinities and NaNs. Zeros come from odd rounds with an exponent
        // below about -6.3, where x times 1e6 rounds to 0.
        if (!std::isfinite(x) || x == 0.0)
            continue;
        char expected[64];
        // The decimal point printf writes follows the process locale, so this comparison needs the
        // "C" locale to be in force. The longest result has 22 characters, well within the buffer.
        std::snprintf(expected, sizeof expected, "%.15G", x);
        ASSERT_EQ(ascii(NumberToText(x, u'.')), expected);
    }
}

// Texts of up to 15 digits take a short road; strtod in the "C" locale is the reference.
TEST(TextToNumber, AgreesWithStrtodForRandomTexts) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 200000; ++i) {
        // Up to 18 digits, so texts fall on both sides of the 15-digit limit of the short road.
        const std::string digits = std::to_string(random() % 1000000000000000000ULL);
        const std::size_t length = 1 + random() % digits.size();
        // Half the texts get a point, anywhere from before the first digit to after the last: with
        // digits 470, place 0 gives ".470" and place 3 gives "470.". The value length + 1 is never
        // reached by the loop and means no point.
        const std::size_t point = random() % 2 ? random() % (length + 1) : length + 1;
        std::string text;
        for (std::size_t i = 0; i <= length; ++i) {
            if (i == point)
                text += '.';
            if (i < length)
                text += digits[i];
        }
        // Exponents run from -30 to 29, so with 18 digits at most the value stays far inside a
        // double's range and must read as a number.
        if (random() % 2)
            text += 'e' + std::to_string(static_cast<int>(random() % 60) - 30);
        const std::u16string wide(text.begin(), text.end());
        const NumberReading r = TextToNumber(wide, u'.');
        ASSERT_TRUE(r.isNumber()) << text;
        // Compared exactly, without a tolerance: a result one unit off in the last binary place
        // fails.
        ASSERT_EQ(r.value, std::strtod(text.c_str(), nullptr)) << text;
    }
}

TEST(TextToNumber, ReadsDecimalNumbers) {
    // The point is read under either separator. A value too small for a double reads as 0, not as
    // out of range, and a zero mantissa stays 0 however large its exponent. In the long case the
    // mantissa alone is tiny, but with its exponent it is exactly 1.
    struct {
        const char16_t *text;
        char16_t separator;
        double value;
    } const cases[] = {
        {u"103", u'.', 103},
        {u" -4.7 ", u'.', -4.7},
        {u"+5", u'.', 5},
        {u".5", u'.', 0.5},
        {u"5.", u'.', 5},
        {u"149253731.", u'.', 149253731},
        {u"1e3", u'.', 1000},
        {u"1E-3", u'.', 0.001},
        {u"2.5e+2", u'.', 250},
        {u"\t\u30002\u3000", u'.', 2},
        {u"－２．５Ｅ１", u'.', -25},
        {u"２ｅ２", u'.', 200},
        {u"＋７", u'.', 7},
        {u"1,5", u',', 1.5},
        {u"1.5", u',', 1.5},
        {u"149253731,", u',', 149253731},
        {u"1e-400", u'.', 0},
        {u"0e99999999999999999999", u'.', 0},
        {u"0.000000000000000000000000000000000000000000000001e48", u'.', 1},
        {u"1.49253731E-07", u'.', 1.49253731e-07},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(ascii(c.text));
        const NumberReading r = TextToNumber(c.text, c.separator);
        ASSERT_TRUE(r.isNumber());
        EXPECT_EQ(r.value, c.value);
    }
}

TEST(TextToNumber, TellsTextsThatAreNotNumbers) {
    // strtod would accept "inf", "nan" and "0x10"; here they are refused, as are digits of other
    // scripts and blanks inside a number.
    const char16_t *const texts[] = {
        u"",     u" ",     u"\u3000", u"abc", u"inf",  u"-inf", u"nan",      u"infinity",
        u"0x10", u"1,000", u"1.2.3",  u"e5",  u"1e",   u"1e+",  u"+-1",      u"--1",
        u"1 2",  u"-",     u"-.",     u".",   u"1e5x", u"١٢",   u"1\u00A02", u"5 kΩ",
    };
    for (const char16_t *text : texts) {
        SCOPED_TRACE(ascii(text));
        EXPECT_EQ(TextToNumber(text, u'.').kind, NumberReading::Kind::NotANumber);
    }
    // With a comma separator both marks count as decimal points, so this text has two. The reverse
    // does not hold: a comma is refused when the separator is '.'.
    EXPECT_EQ(TextToNumber(u"1.5,", u',').kind, NumberReading::Kind::NotANumber);
    EXPECT_EQ(TextToNumber(u"1,5", u'.').kind, NumberReading::Kind::NotANumber);
}

TEST(TextToNumber, TellsNumbersBeyondADouble) {
    // Four hundred zeros without an exponent show that the range is judged by the value. The
    // string must outlive the array, which keeps only a pointer into it.
    const std::u16string huge = u"1" + std::u16string(400, u'0');
    const char16_t *const texts[] = {u"1e400", u"-1e400", u"1.8e308", huge.c_str(),
                                     u"1e99999999999999999999999"};
    for (const char16_t *text : texts) {
        SCOPED_TRACE(ascii(text));
        EXPECT_EQ(TextToNumber(text, u'.').kind, NumberReading::Kind::OutOfRange);
    }
    EXPECT_EQ(TextToNumber(u"1.7e308", u'.').value, 1.7e308);
}

TEST(LeftRightChars, CountCodeUnitsAndKeepShortTexts) {
    EXPECT_EQ(LeftChars(u"4700", 2), u"47");
    EXPECT_EQ(RightChars(u"4700", 1), u"0");
    EXPECT_EQ(LeftChars(u"5", 2), u"5");
    EXPECT_EQ(RightChars(u"", 1), u"");
    // The cut counts code units, so a caller that may meet characters outside the basic plane has
    // to guard against splitting a pair itself.
    EXPECT_EQ(LeftChars(u"\U0001F600x", 1).size(), 1u); // half a surrogate pair
}

TEST(CutNumberText, KeepsIntegerDigitsExponentAndALeadingDigit) {
    // The length n counts the sign and the point but not the exponent: -15.2207001522 at 5 gives
    // "-15.2". Digits are dropped, not rounded, so -1.49E-07 at 4 gives "-1.4E-07". A plain cut of
    // 0.000311516775178343 at 5 would be "0.000", hence "3.115E-04", while 0.0123 at 4 keeps a
    // nonzero digit and stays "0.01".
    struct {
        double x;
        std::size_t n;
        const char *text;
    } const cases[] = {
        // plain cut
        {14641.2884333821, 10, "14641.2884"},
        {3115.16775, 5, "3115."},
        {-15.2207001522, 5, "-15.2"},
        {12500, 5, "12500"},
        // integer digits longer than n are kept whole, the fraction dropped
        {149253.731, 5, "149253"},
        {-123456.5, 4, "-123456"},
        {149253731.343284, 10, "149253731."},
        // an exponent is kept whole and only the mantissa cut
        {1.49253731343284e-07, 10, "1.49253731E-07"},
        {7.692307692307e-296, 5, "7.692E-296"},
        {-1.49253731343284e-07, 4, "-1.4E-07"},
        {1e20, 4, "1E+20"},
        // a cut that would keep only zeros turns to exponent form
        {0.000311516775178343, 5, "3.115E-04"},
        {0.0001, 4, "1E-04"},
        {-0.0123, 4, "-1.2E-02"},
        {0.0123, 4, "0.01"},
        {0.0, 4, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " n=" << c.n);
        EXPECT_EQ(ascii(CutNumberText(c.x, c.n, u'.')), c.text);
    }
    EXPECT_EQ(ascii(CutNumberText(0.000311516775178343, 5, u',')), "3,115E-04");
}

// The leading digit and the power of ten of a nonzero finite double.
std::pair<char, int> leadingDigitAndPower(double v) {
    // to_chars writes no terminator. The zero fill and the byte held back from it supply one for
    // strchr and atoi.
    char buffer[64] = {};
    // Without the sign, the first character is the leading digit: -3115.2 becomes "3.1152e+03",
    // giving '3' and 3.
    std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(v), std::chars_format::scientific);
    return {buffer[0], std::atoi(std::strchr(buffer, 'e') + 1)};
}

TEST(CutNumberText, NeverMisstatesARandomNumber) {
    std::mt19937_64 random(20261222);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = random();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (!std::isfinite(x) || x == 0.0)
            continue;
        // The reference is x as its 15-digit text states it, because rounding can raise the
        // magnitude: 12499.999999999998 cut to 5 shows "12500", which is more than x but equal to
        // v.
        const NumberReading v = TextToNumber(NumberToText(x, u'.'), u'.');
        ASSERT_TRUE(v.isNumber());
        for (const std::size_t n : {4u, 5u, 10u}) {
            const std::u16string cut = CutNumberText(x, n, u'.');
            const NumberReading r = TextToNumber(cut, u'.');
            ASSERT_TRUE(r.isNumber()) << ascii(cut);
            ASSERT_EQ(std::signbit(r.value), std::signbit(v.value)) << ascii(cut);
            ASSERT_LE(std::fabs(r.value), std::fabs(v.value)) << ascii(cut);
            // The bound above would accept a cut to "0.000" for 0.0003115. Only comparing digit
            // and power catches it, as '0' and 0 differ from '3' and -4.
            ASSERT_EQ(leadingDigitAndPower(r.value), leadingDigitAndPower(v.value))
                << x << " cut to " << ascii(cut);
        }
    }
}

} // namespace
} // namespace korvane
