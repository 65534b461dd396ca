// Values written with a prefix letter, and the full-width forms, in each of the three boxes.
#include "calc/numbers/engineering.h"
#include "displaycase.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

using test::Case;
using test::expectDisplays;
using test::utf8;

// Checks values typed with a prefix letter on two levels. The first two tests call
// ReadEngineeringValue directly and compare the exact double or the kind of refusal. The rest send
// three texts through ComputeOscillator by way of expectDisplays and compare the two displayed
// strings, which also pins the order in which the boxes are tested. Cases sit in tables that a
// loop walks, so a new case is a new row. C and R name the quantity that decides which letters a
// text may carry.
constexpr Quantity C = Quantity::Capacitance;
constexpr Quantity R = Quantity::Resistance;

TEST(ReadEngineeringValue, RoundsTheDecimalValueOnce) {
    struct {
        const char16_t *text;
        Quantity quantity;
        char16_t separator;
        double value;
    } const cases[] = {
        {u"4n7", C, u'.', 4.7e-9}, // 4.7 * 1e-9 would be one unit in the last place above
        {u"2.2nF", C, u'.', 2.2e-9},
        {u"100p", C, u'.', 100e-12},
        {u"0.01u", C, u'.', 1e-8},
        {u"4700pF", C, u'.', 4.7e-9},
        {u"10\u00B5F", C, u'.', 1e-5}, // micro sign
        {u"10\u03BC", C, u'.', 1e-5},  // Greek mu
        {u"6p8f", C, u'.', 6.8e-12},
        {u" 3n3 ", C, u'.', 3.3e-9},
        {u"４ｎ７", C, u'.', 4.7e-9},
        {u"４。７ｎＦ", C, u'.', 4.7e-9},
        {u"-4n7", C, u'.', -4.7e-9},
        {u"+1n", C, u'.', 1e-9},
        {u"4,7n", C, u',', 4.7e-9},
        {u"4.7n", C, u',', 4.7e-9},
        {u"10k", R, u'.', 1e4},
        {u"4k7", R, u'.', 4700},
        {u"4K7", R, u'.', 4700},
        {u"470R", R, u'.', 470},
        {u"4r7", R, u'.', 4.7},
        {u"1M", R, u'.', 1e6},
        {u"1M5", R, u'.', 1.5e6},
        {u"8M2", R, u'.', 8.2e6},     // 8.2 * 1e6 would be 8199999.999999999
        {u"100\u03A9", R, u'.', 100}, // Greek capital omega
        {u"100\u2126", R, u'.', 100}, // ohm sign
        {u"2.2k\u03A9", R, u'.', 2200},
        {u"4k7\u2126", R, u'.', 4700},
        {u"0.5\u03A9", R, u'.', 0.5},
        {u"0k", R, u'.', 0},
        {u"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000"
         u"00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         u"00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         u"00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         u"0000000000001p",
         C, u'.', 0}, // too small for a double
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(utf8(c.text));
        const NumberReading r = ReadEngineeringValue(c.text, c.quantity, c.separator);
        ASSERT_TRUE(r.isNumber());
        EXPECT_EQ(r.value, c.value);
    }
}

TEST(ReadEngineeringValue, TellsTextsOfOtherForms) {
    struct {
        const char16_t *text;
        Quantity quantity;
    } const cases[] = {
        {u"4N7", C},       {u"10U", C},
        {u"n47", C},       {u".5n", C},
        {u"4.n", C},       {u"4n7n", C},
        {u"2.2F", C},      {u"103", C},
        {u"4 n7", C},      {u"10n\u03A9", C},
        {u"4n7.5", C},     {u"1nFF", C},
        {u"n", C},         {u"", C},
        {u"--1n", C},      {u"k", R},
        {u"1kk", R},       {u"1e3k", R},
        {u"10m\u03A9", R}, {u"10kF", R},
        {u"4,7k", R},      {u"1k\u03A9\u03A9", R},
        {u"\u03A9", R},    {u"4k7k", R},
        {u"1 k", R},       {u"10", R},
        {u"1p", R},        {u"1G", R},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(utf8(c.text));
        EXPECT_EQ(ReadEngineeringValue(c.text, c.quantity, u'.').kind,
                  NumberReading::Kind::NotANumber);
    }
    const std::u16string huge = u"1" + std::u16string(400, u'0') + u"k";
    EXPECT_EQ(ReadEngineeringValue(huge, R, u'.').kind, NumberReading::Kind::OutOfRange);
}

// Each engineering text gives what its plain form gives: 4n7 as code 472, RT 4k7 as 4.7.
TEST(ComputeOscillator, EngineeringValuesInEachBox) {
    // The expected strings fit f = 1 / (CT * (0.67 * RT + 1.3 * RD)) and a dead time of 1.3 * RD *
    // CT. For 4n7, 10 and 100 that is 1 / (4.7 nF * 6830 ohm) = 31.15 kHz and 611 ns. A plain RT
    // counts in kilohms and a plain RD in ohms. The frequency is cut to five characters, not
    // rounded: 14.925 shows as 14.92, and a minus sign uses up one of the five.
    const Case cases[] = {
        {u"4n7", u"10", u"100", u"31.15 KHZ", u"611 ns"},    // as 472
        {u"2.2nF", u"10", u"100", u"66.55 KHZ", u"286 ns"},  // as 222
        {u"100p", u"10", u"100", u"1464. KHZ", u"13 ns"},    // as 101
        {u"0.01u", u"10", u"100", u"14.64 KHZ", u"1.3 μs"},  // as 103
        {u"4700pF", u"10", u"100", u"31.15 KHZ", u"611 ns"}, // as 472, not as code 4700
        {u"10μ", u"10", u"100", u"0.014 KHZ", u"1.3 ms"},    // as 106
        {u"10µF", u"10", u"100", u"0.014 KHZ", u"1.3 ms"},   // as 106
        {u"-4n7", u"10", u"100", u"-31.1 KHZ", u"-611 ns"},
        {u"103", u"10k", u"100", u"14.64 KHZ", u"1.3 μs"},  // as 10
        {u"103", u"4k7", u"100", u"30.49 KHZ", u"1.3 μs"},  // as 4.7
        {u"103", u"470R", u"100", u"224.7 KHZ", u"1.3 μs"}, // as 0.47
        {u"103", u"1M", u"100", u"0.149 KHZ", u"1.3 μs"},   // as 1000
        {u"103", u"1M5", u"100", u"0.099 KHZ", u"1.3 μs"},  // as 1500
        {u"103", u"-4k7", u"100", u"-33.1 KHZ", u"1.3 μs"},
        {u"103", u"10", u"1k", u"12.5 KHZ", u"13 μs"},       // as 1000
        {u"103", u"10", u"4R7", u"14.91 KHZ", u"61.1 ns"},   // as 4.7
        {u"103", u"10", u"100Ω", u"14.64 KHZ", u"1.3 μs"},   // as 100
        {u"103", u"10", u"100Ω", u"14.64 KHZ", u"1.3 μs"},   // ohm sign
        {u"103", u"10", u"2.2kΩ", u"10.46 KHZ", u"28.6 μs"}, // as 2200
        {u"103", u"10", u"0R", u"14.92 KHZ", u"0 ns"},       // RD has no zero test
        {u"4n7", u"4k7", u"470Ω", u"56.58 KHZ", u"2.87 μs"}, // as 472, 4.7, 470
        {u" 4n7\u3000", u"\t4k7 ", u" 1k ", u"47.82 KHZ", u"6.11 μs"},
    };
    expectDisplays(cases, u'.');
    // The separator passed in also shapes the output, so 41.72 is expected as 41,72. The second
    // row types points in CT and RD and must give the same result.
    const Case comma[] = {
        {u"4,7n", u"4k7", u"1,5k", u"41,72 KHZ", u"9,16 μs"},
        {u"4.7n", u"4,7k", u"1.5k", u"41,72 KHZ", u"9,16 μs"},
    };
    expectDisplays(comma, u',');
}

TEST(ComputeOscillator, EngineeringZeroAndHugeValuesGoThroughTheFirstTests) {
    // The strings are named because a Case keeps bare pointers from c_str(), so they must outlive
    // the table. With p the value is 1e388, which the small prefix does not bring back into range.
    const std::u16string hugeP = u"1" + std::u16string(400, u'0') + u"p";
    const std::u16string hugeK = u"1" + std::u16string(400, u'0') + u"k";
    // Rows with two faults fix which one wins. An oversized CT is reported before a zero RT, while
    // a zero CT is reported before an unreadable RT. In the last row 0.67 * -1300 + 1.3 * 670 =
    // -871 + 871 = 0, so the frequency would divide by zero.
    const Case cases[] = {
        {u"0n", u"10", u"100", u"无效", nullptr},
        {u"0.0p", u"10", u"100", u"无效", nullptr},
        {u"103", u"0k", u"100", u"无效", nullptr},
        {u"103", u"0R", u"100", u"无效", nullptr},
        {u"0n", u"abc", u"100", u"无效", nullptr}, // CT's zero test comes before RT's
        {u"4n7n", u"", u"100", u"无效", nullptr},  // the empty tests come first
        {u"103", u"0k", u"abc", u"无效", nullptr}, // RD is read after RT's zero test
        {hugeP.c_str(), u"10", u"100", u"超出范围", nullptr},
        {hugeP.c_str(), u"0", u"100", u"超出范围", nullptr},
        {u"103", hugeK.c_str(), u"100", u"超出范围", nullptr},
        {u"103", u"10", hugeK.c_str(), u"超出范围", nullptr},
        {u"4n7", u"-1k3", u"670R", u"超出范围", nullptr}, // the two terms cancel
    };
    expectDisplays(cases, u'.');
}

TEST(ComputeOscillator, TextsThatKeepTheirOldMeaning) {
    // The results fit a code whose first two characters are a number of picofarads and whose third
    // is a power of ten. So 473 is 47 * 10^3 pF, and 2.2 is "2." times 10^2, or 200 pF. RT has no
    // such code, so there 1e3 is simply 1000.
    const Case cases[] = {
        {u"103", u"10", u"100", u"14.64 KHZ", u"1.3 μs"},   // a code, not 103 F
        {u"4700", u"10", u"100", u"3115. KHZ", u"6.11 ns"}, // 47 pF
        {u"104m", u"10", u"100", u"1.464 KHZ", u"13 μs"},   // 100 nF, tolerance M
        {u"2.2F", u"10", u"100", u"732.0 KHZ", u"26 ns"},   // code 2.2, tolerance F
        {u"1e5", u"10", u"100", u"非数字", nullptr},        // "1e" is not a number
        {u"473k", u"10", u"100", u"3.115 KHZ", u"6.11 μs"}, // tolerance K, not kilo
        {u"103", u"1e3", u"100", u"0.149 KHZ", u"1.3 μs"},
    };
    expectDisplays(cases, u'.');
}

TEST(ComputeOscillator, TextsThatStayNotNumbers) {
    // Each box takes its own quantity alone: 1kΩ fails in CT, 4n7 in RT and 1kF in RD. The other
    // two boxes hold good values, so the fault can come from no other text.
    const Case cases[] = {
        {u"4n7n", u"10", u"100", u"非数字", nullptr},  {u"4N7", u"10", u"100", u"非数字", nullptr},
        {u"n47", u"10", u"100", u"非数字", nullptr},   {u".5n", u"10", u"100", u"非数字", nullptr},
        {u"4 n7", u"10", u"100", u"非数字", nullptr},  {u"1kΩ", u"10", u"100", u"非数字", nullptr},
        {u"103", u"k", u"100", u"非数字", nullptr},    {u"103", u"1kk", u"100", u"非数字", nullptr},
        {u"103", u"1e3k", u"100", u"非数字", nullptr}, {u"103", u"10U", u"100", u"非数字", nullptr},
        {u"103", u"10mΩ", u"100", u"非数字", nullptr}, {u"103", u"4n7", u"100", u"非数字", nullptr},
        {u"103", u"10", u"4n7n", u"非数字", nullptr},  {u"103", u"10", u"10mΩ", u"非数字", nullptr},
        {u"103", u"10", u"4 k7", u"非数字", nullptr},  {u"103", u"10", u"1kF", u"非数字", nullptr},
    };
    expectDisplays(cases, u'.');
}

TEST(ComputeOscillator, FullWidthLettersAndIdeographicFullStop) {
    // Full-width forms must mean what their plain forms mean, including the code rule: １。５ in CT
    // is "1." times 10^5 pF, or 100 nF, but in RT it is 1.5 kilohms.
    const Case cases[] = {
        {u"１。５", u"10", u"100", u"1.464 KHZ", u"13 μs"},    // code 1.5
        {u"１０３Ｊ", u"10", u"100", u"14.64 KHZ", u"1.3 μs"}, // code 103, tolerance J
        {u"１０３ｚ", u"10", u"100", u"14.64 KHZ", u"1.3 μs"},
        {u"103", u"１。５", u"100", u"88.10 KHZ", u"1.3 μs"},
        {u"103", u"10", u"１００。０", u"14.64 KHZ", u"1.3 μs"},
        {u"４ｎ７", u"４ｋ７", u"４７０Ｒ", u"56.58 KHZ", u"2.87 μs"},
        {u"１０３Ｘ", u"10", u"100", u"非数字", nullptr}, // X is no tolerance letter
    };
    expectDisplays(cases, u'.');
}

} // namespace
} // namespace korvane
