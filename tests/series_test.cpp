// The preferred series and the parts a design takes from them: the values of each decade, the
// ends of the datasheet ranges, and the texts Form1's boxes read back as the same values.
#include "calc/circuit/steps.h"
#include "calc/design/design.h"
#include "calc/design/series.h"

#include "utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace korvane {
namespace {

using test::utf8;

TEST(Series, DecadesAsTheStandardPrintsThem) {
    // E96's values are the powers of ten to the 96th rounded to three digits, without an
    // exception; E24's are mostly the rounded powers, a few of the older values one above.
    const SeriesDecade e96 = DecadeOf(ResistorSeries::E96);
    ASSERT_EQ(e96.digits.size(), 96U);
    for (std::size_t i = 0; i < 96; ++i)
        EXPECT_EQ(e96.digits[i], std::lround(100 * std::pow(10.0, i / 96.0))) << i;
    const SeriesDecade e24 = DecadeOf(CapacitorSeries::E24);
    ASSERT_EQ(e24.digits.size(), 24U);
    int raised = 0;
    for (std::size_t i = 0; i < 24; ++i) {
        const long rounded = std::lround(10 * std::pow(10.0, i / 24.0));
        EXPECT_LE(std::abs(e24.digits[i] - rounded), 1) << i;
        raised += e24.digits[i] != rounded;
    }
    EXPECT_EQ(raised, 8) << "2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7 and 8.2 differ from the powers";
    // E12 is every other value of E24, E6 every other of E12, for capacitors and resistors.
    const SeriesDecade e12 = DecadeOf(CapacitorSeries::E12);
    const SeriesDecade e6 = DecadeOf(CapacitorSeries::E6);
    ASSERT_EQ(e12.digits.size(), 12U);
    ASSERT_EQ(e6.digits.size(), 6U);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(e12.digits[i], e24.digits[2 * i]);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(e6.digits[i], e12.digits[2 * i]);
    EXPECT_TRUE(std::equal(e12.digits.begin(), e12.digits.end(),
                           DecadeOf(ResistorSeries::E12).digits.begin()));
    EXPECT_TRUE(std::equal(e24.digits.begin(), e24.digits.end(),
                           DecadeOf(ResistorSeries::E24).digits.begin()));
    // E192 is the powers of ten to the 192nd rounded to three digits but for 9.20 (9.19); E96
    // is every other of its values, E48 every other of E96's.
    const SeriesDecade e192 = DecadeOf(ResistorSeries::E192);
    const SeriesDecade e48 = DecadeOf(ResistorSeries::E48);
    ASSERT_EQ(e192.digits.size(), 192U);
    ASSERT_EQ(e48.digits.size(), 48U);
    EXPECT_EQ(e192.significantDigits, 3);
    EXPECT_EQ(e48.significantDigits, 3);
    for (std::size_t i = 0; i < 192; ++i)
        EXPECT_EQ(e192.digits[i], i == 185 ? 920 : std::lround(100 * std::pow(10.0, i / 192.0)))
            << i;
    for (std::size_t i = 0; i < 96; ++i)
        EXPECT_EQ(e96.digits[i], e192.digits[2 * i]) << i;
    for (std::size_t i = 0; i < 48; ++i)
        EXPECT_EQ(e48.digits[i], e96.digits[2 * i]) << i;
}

TEST(Series, NamesReadBack) {
    for (const CapacitorSeries series :
         {CapacitorSeries::E6, CapacitorSeries::E12, CapacitorSeries::E24})
        EXPECT_EQ(CapacitorSeriesNamed(NameOf(series)), series);
    for (const ResistorSeries series : AllResistorSeries)
        EXPECT_EQ(ResistorSeriesNamed(NameOf(series)), series);
    EXPECT_EQ(utf8(NameOf(ResistorSeries::E192)), "E192");
    EXPECT_EQ(ResistorSeriesNamed(u" e96 "), ResistorSeries::E96);
    EXPECT_EQ(CapacitorSeriesNamed(u"Ｅ２４"), CapacitorSeries::E24);
    for (const char16_t *name : {u"", u"E", u"E96", u"E48", u"12", u"E12x", u"E-12"}) {
        SCOPED_TRACE(utf8(name));
        EXPECT_FALSE(CapacitorSeriesNamed(name));
    }
    EXPECT_FALSE(ResistorSeriesNamed(u"E6"));
    EXPECT_FALSE(ResistorSeriesNamed(u"E384"));
}

TEST(DesignParts, EndsOfTheRangesAndHowMany) {
    struct {
        CapacitorSeries capacitors;
        ResistorSeries resistors;
        const char16_t *ctFirst, *ctLast;
        std::size_t cts;
        const char16_t *rtFirst, *rtLast;
        std::size_t rts;
        const char16_t *rdSecond, *rdLast; // the first is always the wire link
        std::size_t rds;
    } const cases[] = {
        // 1 nF is 10×10² pF; 0.2 μF, 20×10⁴ pF, is in E24 only.
        {CapacitorSeries::E6, ResistorSeries::E12, u"102", u"154", 6 + 6 + 2, u"2.2", u"150",
         8 + 12 + 3, u"1", u"470", 1 + 12 + 12 + 9},
        {CapacitorSeries::E12, ResistorSeries::E24, u"102", u"184", 12 + 12 + 4, u"2", u"150",
         17 + 24 + 5, u"1", u"470", 1 + 24 + 24 + 17},
        {CapacitorSeries::E24, ResistorSeries::E96, u"102", u"204", 24 + 24 + 8, u"2", u"150",
         67 + 96 + 18, u"1", u"499", 1 + 96 + 96 + 68},
    };
    for (const auto &c : cases) {
        const DesignParts parts = PartsOf(c.capacitors, c.resistors);
        SCOPED_TRACE(utf8(NameOf(c.capacitors)) + "/" + utf8(NameOf(c.resistors)));
        ASSERT_EQ(parts.ct.size(), c.cts);
        EXPECT_EQ(utf8(parts.ct.front().text), utf8(c.ctFirst));
        EXPECT_EQ(utf8(parts.ct.back().text), utf8(c.ctLast));
        ASSERT_EQ(parts.rt.size(), c.rts);
        EXPECT_EQ(utf8(parts.rt.front().text), utf8(c.rtFirst));
        EXPECT_EQ(utf8(parts.rt.back().text), utf8(c.rtLast));
        ASSERT_EQ(parts.rd.size(), c.rds);
        EXPECT_EQ(utf8(parts.rd[0].text), "0");
        EXPECT_EQ(utf8(parts.rd[1].text), utf8(c.rdSecond));
        EXPECT_EQ(utf8(parts.rd.back().text), utf8(c.rdLast));
    }
}

// The texts of each decade with the fewest digits, and the values the steps read from them.
TEST(DesignParts, TextsInEachDecade) {
    const DesignParts parts = PartsOf(CapacitorSeries::E24, ResistorSeries::E96);
    const auto find = [](const std::vector<DesignPart> &list, std::u16string_view text) {
        const auto part = std::find_if(list.begin(), list.end(),
                                       [&](const DesignPart &p) { return p.text == text; });
        return part == list.end() ? -1.0 : part->value;
    };
    struct {
        const std::vector<DesignPart> &list;
        const char16_t *text;
        double value;
    } const cases[] = {
        {parts.ct, u"102", 1e-9},   {parts.ct, u"472", 4.7e-9}, {parts.ct, u"913", 91e-9},
        {parts.ct, u"104", 100e-9}, {parts.ct, u"204", 0.2e-6}, {parts.rt, u"2", 2e3},
        {parts.rt, u"4.87", 4870},  {parts.rt, u"9.76", 9760},  {parts.rt, u"10", 1e4},
        {parts.rt, u"48.7", 48700}, {parts.rt, u"100", 1e5},    {parts.rt, u"150", 150e3},
        {parts.rd, u"0", 0},        {parts.rd, u"1", 1},        {parts.rd, u"1.02", 1.02},
        {parts.rd, u"4.87", 4.87},  {parts.rd, u"10", 10},      {parts.rd, u"97.6", 97.6},
        {parts.rd, u"100", 100},    {parts.rd, u"499", 499},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(utf8(c.text));
        EXPECT_EQ(find(c.list, c.text), c.value);
    }
    // Nothing outside the ranges, nothing twice, in order; each text reads as its value.
    for (const char16_t *text : {u"101", u"224", u"1.96", u"154", u"511", u"0.976"}) {
        SCOPED_TRACE(utf8(text));
        EXPECT_EQ(find(parts.rt, text), -1.0);
    }
    EXPECT_EQ(find(parts.rd, u"511"), -1.0);
    EXPECT_EQ(find(parts.rd, u"0.976"), -1.0);
    for (const auto *list : {&parts.ct, &parts.rt, &parts.rd})
        for (std::size_t i = 1; i < list->size(); ++i)
            EXPECT_LT((*list)[i - 1].value, (*list)[i].value) << utf8((*list)[i].text);
    for (const DesignPart &rt : parts.rt) {
        const OscillatorSteps steps = RunOscillatorSteps(u"102", rt.text, u"0", u'.');
        EXPECT_EQ(steps.rt.value, rt.value) << utf8(rt.text);
        EXPECT_EQ(steps.rt.form, BoxReading::Form::Number) << utf8(rt.text);
    }
    for (const DesignPart &ct : parts.ct)
        EXPECT_EQ(ct.text.size(), 3U) << utf8(ct.text);
}

} // namespace
} // namespace korvane
