// The likely misreadings of the boxes: what is said for the values people type the way they
// write them on a schematic, nothing for the forms the boxes were made for, and suggestions
// that, typed in, give the meant value.
#include "calc/circuit/misreading.h"
#include "calc/numbers/echo.h"
#include "calc/numbers/locale.h"
#include "calc/sentences/misreadingtext.h"

#include "utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace korvane {
namespace {

using test::utf8;

struct Input {
    const char16_t *ct, *rt, *rd;
    char16_t decimal = u'.';
    char16_t group = 0;
};

std::string inputOf(const Input &in) {
    return "CT '" + utf8(in.ct) + "' RT '" + utf8(in.rt) + "' RD '" + utf8(in.rd) + "' sep '" +
           utf8(std::u16string(1, in.decimal)) + "'";
}

std::vector<Misreading> misreadingsOf(const Input &in) {
    const OscillatorSteps steps = RunOscillatorSteps(in.ct, in.rt, in.rd, in.decimal);
    return LikelyMisreadings(in.ct, in.rt, in.rd, steps, in.decimal, in.group);
}

std::vector<std::string> linesOf(const Input &in) {
    std::vector<std::string> lines;
    for (const Misreading &m : misreadingsOf(in))
        lines.push_back(utf8(MisreadingText(m, in.decimal)));
    return lines;
}

const Input mistyped[] = {
    {u"4700", u"10", u"100"},
    {u"3.3", u"10", u"100"},
    {u"1.5", u"10", u"100"},
    {u"+103", u"10", u"100"},
    {u"-103", u"10", u"100"},
    {u"1000", u"10", u"100"},
    {u"0.1", u"10", u"100"},
    {u"47", u"10", u"100"},
    {u"4700J", u"10", u"100"},
    {u"４７００", u"10", u"100"},
    {u"1e3", u"10", u"100"},
    {u"3,3", u"10", u"100", u','},
    {u"103", u"10000", u"100"},
    {u"103", u"+10000", u"100"},
    {u"103", u"0.01", u"100"},
    {u"103", u"10", u"0.1"},
    {u"103", u"10", u"100000"},
    {u"103", u"10", u"0.0005"},
    {u"103", u"1.000", u"1.000", u',', u'.'},
    {u"1.5", u"10000", u"0.1"},
    {u"103", u"10kohm", u"100Ohm"},
    {u"103", u"4.7KOhms", u"1kohm"},
};

TEST(LikelyMisreadings, SayWhatWasReadAndHowToWriteWhatWasMeant) {
    const std::vector<std::string> expected[] = {
        {"CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7"},
        {"CT 按代码读：3.3 即 3 nF；3.3 nF 应写作 332 或 3n3"},
        {"CT 按代码读：1.5 即 100 nF；1.5 nF 应写作 152 或 1n5, 1.5 μF 超出 CT 范围"},
        {"CT 按代码读：+103 即 1 nF；代码不带符号，10 nF 应写作 103 或 10n"},
        {"CT 按代码读：-103 即 -1 nF；代码不带符号，10 nF 应写作 103 或 10n"},
        {"CT 按代码读：1000 即 10 pF；1000 pF 应写作 102 或 1n"},
        {"CT 按代码读：0.1 即 0 pF；0.1 μF 应写作 104 或 100n"}, // the code "0." is worth 0
        {"CT 按代码读：47 即 470 μF；47 nF 应写作 473 或 47n"},
        {"CT 按代码读：4700J 即 47 pF；4700 pF 应写作 472J 或 4n7"},
        {"CT 按代码读：４７００ 即 47 pF；4700 pF 应写作 472 或 4n7"},
        {"CT 按代码读：1e3 无法解读；1000 pF 应写作 102 或 1n"},
        {"CT 按代码读：3,3 即 3 nF；3,3 nF 应写作 332 或 3n3"},
        {"RT 以 kΩ 计：10000 即 10 MΩ；10 kΩ 应写作 10 或 10k"},
        {"RT 以 kΩ 计：+10000 即 10 MΩ；10 kΩ 应写作 10 或 10k"},
        {"RT 以 kΩ 计：0.01 即 10 Ω；10 kΩ 应写作 10 或 10k"},
        {"RD 以 Ω 计：0.1 即 0.1 Ω；100 Ω 应写作 100"},
        {"RD 以 Ω 计：100000 即 100 kΩ；100 Ω 应写作 100"},
        {"RD 以 Ω 计：0.0005 即 0.0005 Ω；没有这样小的放电电阻，直连应写作 0"},
        {"RT 1.000 读作 1；若指 1000，请写 1000", "RD 1.000 读作 1；若指 1000，请写 1000"},
        {"CT 按代码读：1.5 即 100 nF；1.5 nF 应写作 152 或 1n5, 1.5 μF 超出 CT 范围",
         "RT 以 kΩ 计：10000 即 10 MΩ；10 kΩ 应写作 10 或 10k",
         "RD 以 Ω 计：0.1 即 0.1 Ω；100 Ω 应写作 100"},
        {"RT 10kohm 读不出：单位写作 Ω 或不写，10 kΩ 应写作 10 或 10kΩ",
         "RD 100Ohm 读不出：单位写作 Ω 或不写，100 Ω 应写作 100 或 100Ω"},
        {"RT 4.7KOhms 读不出：单位写作 Ω 或不写，4.7 kΩ 应写作 4.7 或 4.7KΩ",
         "RD 1kohm 读不出：单位写作 Ω 或不写，1 kΩ 应写作 1000 或 1kΩ"},
    };
    static_assert(std::size(expected) == std::size(mistyped));
    for (std::size_t i = 0; i < std::size(mistyped); ++i) {
        SCOPED_TRACE(inputOf(mistyped[i]));
        EXPECT_EQ(linesOf(mistyped[i]), expected[i]);
        for (const Misreading &m : misreadingsOf(mistyped[i]))
            EXPECT_EQ(m.severity, MisreadingSeverity::Warning);
    }
}

// A one-character code is a rule of the code: told, but not as a warning.
TEST(LikelyMisreadings, AOneCharacterCodeGetsANote) {
    const std::vector<Misreading> found = misreadingsOf({u"5", u"10", u"100"});
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].severity, MisreadingSeverity::Note);
    EXPECT_EQ(utf8(MisreadingText(found[0], u'.')),
              "CT 按代码读：5 即 500 nF（一位代码既作数字也作幂）");
}

TEST(LikelyMisreadings, NothingForThePlainFormsAndValuesInRange) {
    const Input plain[] = {
        {u"472", u"10", u"100"},
        {u"103J", u"10", u"100"},
        {u" 103 ", u"10", u"100"},
        {u"4n7", u"10k", u"100R"},
        {u"0.01u", u"4k7", u"1k"}, // engineering values are in their own unit
        {u"103", u"2", u"0"},      // the range's ends, and a wire link
        {u"103", u"150", u"500"},
        {u"103", u"10", u"1"},
        {u"103", u"1000", u"600"}, // outside, but no thousandfold is inside
        {u"103", u"1", u"-0.1"},
        {u"103", u"-10000", u"-100000"}, // negative: told elsewhere
        {u"103", u"10M", u"100k"},
        {u"103", u"1.000", u"1.000"},              // '.' is the decimal point here
        {u"103", u"1,000", u"1,000", u',', u'.'},  // the comma is the decimal point
        {u"103", u"10.00", u"1.0000", u',', u'.'}, // no group of thousands
        {u"", u"", u""},
        {u"abc", u"0", u"x"}, // faults are told by the results
        {u"103", u"xohm", u"ohm"},
        {u"0.0", u"10", u"100"},
    };
    for (const Input &in : plain) {
        SCOPED_TRACE(inputOf(in));
        EXPECT_TRUE(misreadingsOf(in).empty()) << linesOf(in).front();
    }
}

// What is suggested, typed into the box, reads as the value meant and is no misreading.
TEST(LikelyMisreadings, SuggestionsGiveTheMeantValue) {
    for (const Input &in : mistyped) {
        for (const Misreading &m : misreadingsOf(in)) {
            for (const MeantValue &meant : m.meant) {
                if (!meant.withinRange)
                    continue;
                for (const std::u16string &suggestion :
                     {meant.code, meant.engineering, meant.plain}) {
                    if (suggestion.empty())
                        continue;
                    Input typed = in;
                    (m.box == Box::CT   ? typed.ct
                     : m.box == Box::RT ? typed.rt
                                        : typed.rd) = suggestion.c_str();
                    SCOPED_TRACE(inputOf(typed));
                    const OscillatorSteps steps =
                        RunOscillatorSteps(typed.ct, typed.rt, typed.rd, typed.decimal);
                    const BoxReading &reading = ReadingOf(steps, m.box);
                    EXPECT_NEAR(reading.value, meant.value, meant.value * 1e-15);
                    for (const Misreading &again : misreadingsOf(typed))
                        EXPECT_NE(again.box, m.box);
                }
            }
        }
    }
}

// A box's hint begins with its warnings, each marked; a note stands unmarked.
TEST(LikelyMisreadings, WarningLinesAreMarkedAndNotesAreNot) {
    const std::vector<Misreading> found = misreadingsOf({u"1.5", u"10000", u"100"});
    EXPECT_EQ(utf8(WarningLines(found, Box::CT, u'.')),
              "⚠ CT 按代码读：1.5 即 100 nF；1.5 nF 应写作 152 或 1n5, 1.5 μF 超出 CT 范围");
    EXPECT_EQ(utf8(WarningLines(found, Box::RT, u'.')),
              "⚠ RT 以 kΩ 计：10000 即 10 MΩ；10 kΩ 应写作 10 或 10k");
    EXPECT_EQ(WarningLines(found, Box::RD, u'.'), u"");
    EXPECT_EQ(NoteLines(found, Box::CT, u'.'), u"");
    const std::vector<Misreading> note = misreadingsOf({u"5", u"10", u"100"});
    EXPECT_EQ(WarningLines(note, Box::CT, u'.'), u"");
    EXPECT_EQ(utf8(NoteLines(note, Box::CT, u'.')),
              "CT 按代码读：5 即 500 nF（一位代码既作数字也作幂）");
}

// A long text is echoed cut, and what is suggested for it has the six digits a part needs.
TEST(LikelyMisreadings, LongTextsAreEchoedCutAndSuggestedWithSixDigits) {
    const std::u16string ones(1000, u'1');
    struct {
        std::u16string ct, rt, rd;
        std::string line;
    } const cases[] = {
        {u"4.7" + ones, u"10", u"100",
         "CT 按代码读：4.711111111111111111… 即 40 pF；4.71111 nF 应写作 4n71111"},
        {u"103", u"10", u"0." + ones.substr(0, 47),
         "RD 以 Ω 计：0.111111111111111111… 即 0.111111 Ω；111.111 Ω 应写作 111.111"},
        {u"103", u"10", u"0.99999999", "RD 以 Ω 计：0.99999999 即 1 Ω；1 kΩ 应写作 1000"},
        // Rounded as the hints round the value read, so the two say the same digits.
        {u"103", u"10", u"3268.1950",
         "RD 以 Ω 计：3268.1950 即 3.26819 kΩ；3.26819 Ω 应写作 3.26819"},
        {u"103", u"0.0" + ones.substr(0, 30), u"100",
         "RT 以 kΩ 计：0.011111111111111111… 即 11.1111 Ω；11.1111 kΩ 应写作 11.1111 或 11k1111"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<std::string> lines = linesOf({c.ct.c_str(), c.rt.c_str(), c.rd.c_str()});
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines.front(), c.line);
    }
}

TEST(EchoOf, CutsLongTextsAndShowsControlCharacters) {
    const std::u16string sevens(20, u'7');
    struct {
        std::u16string text, echo;
    } const cases[] = {
        {u"4700", u"4700"},
        {sevens, sevens},
        {sevens + u"7", sevens + u"…"},
        {sevens.substr(1) + u"\U0001F600", sevens.substr(1) + u"…"}, // not half a pair
        {sevens.substr(2) + u"\U0001F600", sevens.substr(2) + u"\U0001F600"},
        {u"\u001b]0;x\u0007\t\n\u007f\u0085", u"␛]0;x␇␉␊␡<85>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(utf8(c.echo));
        EXPECT_EQ(EchoOf(c.text), c.echo);
    }
    EXPECT_EQ(VisibleControls(u"a\tb\nc\u001b"), u"a\tb\nc␛"); // the layout stays
}

TEST(LocaleGroupSeparator, TheCLocaleGroupsNoDigits) {
    EXPECT_EQ(LocaleGroupSeparator(), u'\0');
}

} // namespace
} // namespace korvane
