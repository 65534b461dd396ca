// The three-text ComputeOscillator takes its decimal separator from the C library's locale,
// as the program's start sets it. Run in a comma locale (de_DE.UTF-8, made by the build).
#include "calc/answers/calculator.h"
#include "calc/circuit/oscillator.h"
#include "calc/numbers/locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace korvane {
namespace {

TEST(LocaleSeparator, CommaLocaleGivesCommaTexts) {
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << "the comma locale is not available";
    EXPECT_EQ(LocaleDecimalSeparator(), u',');
    const OscillatorDisplay shown = ComputeOscillator(u"4700", u"10", u"100");
    EXPECT_TRUE(shown.frequency == u"3115, KHZ");
    EXPECT_TRUE(shown.deadTime == u"6,11 ns");
    EXPECT_TRUE(ComputeOscillator(u"103", u"0,001", u"0").frequency == u"149253 KHZ");
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(LocaleDecimalSeparator(), u'.');
    EXPECT_TRUE(ComputeOscillator(u"4700", u"10", u"100").frequency == u"3115. KHZ");
}

// The locale groups thousands with '.', which a box always reads as a decimal point: "1.000" is
// 1, and told so.
TEST(LocaleSeparator, AGroupOfThousandsIsALikelyMisreading) {
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << "the comma locale is not available";
    const char16_t group = LocaleGroupSeparator();
    EXPECT_EQ(group, u'.');
    const char16_t decimal = LocaleDecimalSeparator();
    const CalculatorAnswer answer = Calculate({u"103", u"1.000", u"100"}, decimal, group);
    EXPECT_EQ(answer.misreadings.size(), 1U);
    EXPECT_TRUE(answer.warningsOf(Box::RT) == u"⚠ RT 1.000 读作 1；若指 1000，请写 1000");
    std::setlocale(LC_ALL, "C");
}

} // namespace
} // namespace korvane
