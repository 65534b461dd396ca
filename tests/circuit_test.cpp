// What the circuit will do: the values behind the hints, the datasheet ranges, the reasons of a
// fault in the order of the steps, and the hint texts themselves.
#include "circuit.h"
#include "hinttext.h"
#include "steps.h"

#include "displaycase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace korvane {
namespace {

using test::inputOf;
using test::utf8;

Circuit describe(const char16_t *ct, const char16_t *rt, const char16_t *rd,
                 char16_t separator = u'.') {
    return DescribeCircuit(RunOscillatorSteps(ct, rt, rd, separator));
}

void expectClose(double actual, double expected, const std::string &what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12) << what;
}

TEST(DescribeCircuit, ValuesThatFollowFromTheSteps) {
    struct {
        const char16_t *ct, *rt, *rd;
        double C, R, RD, f, period, d, maxDuty;
    } const cases[] = {
        // f as the calculation's own example gives it; the period is 0.67·R·C + 1.3·RD·C.
        {u"103", u"10", u"100", 1e-8, 1e4, 100, 14641.2884333821, 6.83e-5, 1.3e-6, 0.4904831625},
        {u"4700", u"10", u"100", 47e-12, 1e4, 100, 3115167.75178343, 3.2101e-7, 6.11e-9,
         0.4904831625}, // code 47 pF
        {u"47", u"10", u"100", 4.7e-4, 1e4, 100, 0.311516775178343, 3.2101, 0.0611, 0.4904831625},
        {u"4n7", u"4k7", u"470Ω", 4.7e-9, 4700, 470, 56586.6908103214, 1.7672e-5, 2.8717e-6,
         0.41875},
        {u"104", u"1", u"0", 1e-7, 1e3, 0, 14925.3731343284, 6.7e-5, 0.0, 0.5}, // no dead time
        {u"103", u"-10", u"100", 1e-8, -1e4, 100, -15220.7001522070, -6.57e-5, 1.3e-6,
         0.509893455098935}, // a negative frequency: more than half
    };
    for (const auto &c : cases) {
        const Circuit circuit = describe(c.ct, c.rt, c.rd);
        const std::string input = inputOf(c.ct, c.rt, c.rd);
        ASSERT_TRUE(circuit.computed) << input;
        expectClose(circuit.steps.ct.value, c.C, input + " C");
        expectClose(circuit.steps.rt.value, c.R, input + " R");
        expectClose(circuit.steps.rd.value, c.RD, input + " RD");
        EXPECT_NEAR(circuit.steps.f, c.f, std::fabs(c.f) * 1e-9) << input << " f";
        expectClose(circuit.outputFrequency, circuit.steps.f / 2, input + " f/2");
        expectClose(circuit.period, c.period, input + " period");
        expectClose(circuit.steps.d, c.d, input + " d");
        EXPECT_NEAR(circuit.maxDuty, c.maxDuty, 1e-9) << input << " duty";
    }
}

TEST(DescribeCircuit, DatasheetRangesAndTheirBoundaries) {
    using enum RangeCheck;
    struct {
        const char16_t *ct, *rt, *rd;
        RangeChecks ranges;
    } const cases[] = {
        {u"103", u"10", u"100", {Within, Within, Within, Within}},
        {u"102", u"10", u"0", {Within, Within, Within, Within}},     // CT 1 nF, RD 0 Ω
        {u"999p", u"10", u"100", {Outside, Within, Within, Within}}, // just below 1 nF
        {u"1n", u"10", u"100", {Within, Within, Within, Within}},
        {u"0.2u", u"10", u"100", {Within, Within, Within, Within}}, // 0.2 μF
        {u"204", u"10", u"100", {Within, Within, Within, Within}},  // the same as a code
        {u"200.1n", u"10", u"100", {Outside, Within, Within, Within}},
        {u"-103", u"10", u"100", {Negative, Within, Within, Negative}},
        {u"103", u"2", u"100", {Within, Within, Within, Within}},
        {u"103", u"1.999", u"0", {Within, Outside, Within, Within}},
        {u"103", u"150", u"100", {Within, Within, Within, Within}},
        {u"103", u"150k", u"100", {Within, Within, Within, Within}},
        {u"103", u"150.001", u"100", {Within, Outside, Within, Within}},
        {u"103", u"-10", u"100", {Within, Negative, Within, Negative}},
        {u"103", u"10", u"500", {Within, Within, Within, Within}},
        {u"103", u"10", u"500.1", {Within, Within, Outside, Within}},
        {u"103", u"10", u"-0.1", {Within, Within, Negative, Within}},
        {u"103", u"10", u"-0", {Within, Within, Within, Within}},  // negative zero is zero
        {u"0.2u", u"74", u"0", {Within, Within, Within, Within}},  // f ≈ 100.8 Hz
        {u"0.2u", u"75", u"0", {Within, Within, Within, Outside}}, // f ≈ 99.5 Hz
        {u"1n", u"3.74", u"0", {Within, Within, Within, Within}},  // f ≈ 399.1 kHz
        {u"1n", u"3.73", u"0", {Within, Within, Within, Outside}}, // f ≈ 400.2 kHz
    };
    for (const auto &c : cases) {
        const Circuit circuit = describe(c.ct, c.rt, c.rd);
        ASSERT_TRUE(circuit.computed) << inputOf(c.ct, c.rt, c.rd);
        EXPECT_EQ(circuit.ranges, c.ranges) << inputOf(c.ct, c.rt, c.rd);
    }
}

// The reasons come in the order of the steps, and the first is the one the result shows.
TEST(DescribeCircuit, FaultReasonsInTheOrderOfTheSteps) {
    struct {
        const char16_t *ct, *rt, *rd;
        const char16_t *shown;
        std::vector<std::u16string> faults;
    } const cases[] = {
        {u"", u"abc", u"100", u"无效", {u"CT 未填写", u"RT 不是数字"}},
        {u"103", u"", u"", u"无效", {u"RT 未填写", u"RD 未填写"}},
        {u"0n", u"10", u"", u"无效", {u"RD 未填写", u"CT 为零"}}, // the empty tests first
        {u"abc", u"0", u"x", u"非数字", {u"CT 不是数字", u"RT 为零", u"RD 不是数字"}},
        {u"103", u"0k", u"x", u"无效", {u"RT 为零", u"RD 不是数字"}},
        {u"-.5", u"0", u"100", u"无效", {u"RT 为零", u"CT 的代码不能解读：前两位和末位须是数字"}},
        {u"-.5",
         u"1e306",
         u"abc",
         u"非数字",
         {u"CT 的代码不能解读：前两位和末位须是数字", u"RT 超出范围", u"RD 不是数字"}},
        {u"103", u"1e306", u"abc", u"超出范围", {u"RT 超出范围", u"RD 不是数字"}},
        {u"1e400", u"10", u"100", u"超出范围", {u"CT 超出范围"}},
        {u"4n7n", u"1kk", u"1e400", u"非数字", {u"CT 不是数字", u"RT 不是数字", u"RD 超出范围"}},
        {u"103", u"10", u"1.5e308", u"超出范围", {u"1.3 × RD 超出范围"}},
        {u"0.5", u"10", u"100", u"超出范围", {u"0.67 × RT × CT + 1.3 × RD × CT 为零或超出范围"}},
        {u"103", u"-1.3", u"670", u"超出范围", {u"0.67 × RT × CT + 1.3 × RD × CT 为零或超出范围"}},
        {u"103", u"1e-310", u"0", u"超出范围", {u"振荡频率超出范围"}},
    };
    for (const auto &c : cases) {
        const std::string input = inputOf(c.ct, c.rt, c.rd);
        const Circuit circuit = describe(c.ct, c.rt, c.rd);
        EXPECT_FALSE(circuit.computed) << input;
        std::vector<std::string> faults, expected;
        for (const CircuitFault &f : circuit.faults)
            faults.push_back(utf8(ReasonText(f)));
        for (const std::u16string &f : c.faults)
            expected.push_back(utf8(f));
        EXPECT_EQ(faults, expected) << input;
        EXPECT_EQ(utf8(ComputeOscillator(c.ct, c.rt, c.rd, u'.').frequency), utf8(c.shown))
            << input;
    }
}

TEST(HintsFor, TextsOfTheFiveBoxes) {
    struct {
        const char16_t *ct, *rt, *rd;
        char16_t separator;
        const char16_t *ctHint, *rtHint, *rdHint, *frequencyHint, *deadTimeHint;
    } const cases[] = {
        {u"103", u"10", u"100", u'.', u"读作 10 nF（代码 10×10³ pF）", u"读作 10 kΩ", u"读作 100 Ω",
         u"振荡频率 14641.3 Hz\n每路输出 7.32064 kHz（两路输出轮流导通，各为振荡频率的一半）\n"
         u"周期 68.3 μs",
         u"死区时间 1.3 μs\n每路最大占空比 49.0483 %"},
        {u"4700", u"10", u"100", u'.', u"读作 47 pF（代码 47×10⁰ pF）", u"读作 10 kΩ",
         u"读作 100 Ω",
         u"振荡频率 3115170 Hz\n每路输出 1.55758 MHz（两路输出轮流导通，各为振荡频率的一半）\n"
         u"周期 321.01 ns\n注意：CT 超出数据手册推荐范围 1 nF–0.2 μF\n"
         u"注意：振荡频率超出数据手册推荐范围 100 Hz–400 kHz",
         u"死区时间 6.11 ns\n每路最大占空比 49.0483 %"},
        {u"47", u"200", u"600", u'.', u"读作 470 μF（代码 47×10⁷ pF）", u"读作 200 kΩ",
         u"读作 600 Ω",
         u"振荡频率 0.0157862 Hz\n每路输出 0.00789308 Hz（两路输出轮流导通，各为振荡频率的一半）\n"
         u"周期 63.3466 s\n注意：CT 超出数据手册推荐范围 1 nF–0.2 μF\n"
         u"注意：RT 超出数据手册推荐范围 2–150 kΩ\n注意：RD 超出数据手册推荐范围 0–500 Ω\n"
         u"注意：振荡频率超出数据手册推荐范围 100 Hz–400 kHz",
         u"死区时间 366.6 ms\n每路最大占空比 49.7106 %"},
        {u"１０３Ｊ", u"4k7", u"1k", u'.', u"读作 10 nF（代码 10×10³ pF，误差 J ±5%）",
         u"读作 4.7 kΩ（工程记法）", u"读作 1 kΩ（工程记法）",
         u"振荡频率 22477 Hz\n每路输出 11.2385 kHz（两路输出轮流导通，各为振荡频率的一半）\n"
         u"周期 44.49 μs\n注意：RD 超出数据手册推荐范围 0–500 Ω",
         u"死区时间 13 μs\n每路最大占空比 35.39 %"},
        {u"4,7n", u"-10", u"0", u',', u"读作 4,7 nF（工程记法）", u"读作 -10 kΩ", u"读作 0 Ω",
         u"振荡频率 -31756,1 Hz\n每路输出 -15,8781 kHz（两路输出轮流导通，各为振荡频率的一半）\n"
         u"周期 -31,49 μs\n注意：RT 为负值\n注意：振荡频率为负值",
         u"死区时间 0 ns\n每路最大占空比 50 %"},
        {u"", u"abc", u"100", u'.', u"CT 未填写", u"RT 不是数字", u"读作 100 Ω",
         u"无法计算\nCT 未填写\nRT 不是数字", u"无法计算\nCT 未填写\nRT 不是数字"},
        {u"0.5", u"10", u"100", u'.', u"读作 0 pF（代码 0×10⁵ pF）", u"读作 10 kΩ", u"读作 100 Ω",
         u"无法计算\n0.67 × RT × CT + 1.3 × RD × CT 为零或超出范围",
         u"无法计算\n0.67 × RT × CT + 1.3 × RD × CT 为零或超出范围"},
    };
    for (const auto &c : cases) {
        const std::string input = inputOf(c.ct, c.rt, c.rd);
        const CircuitHints hints = HintsFor(describe(c.ct, c.rt, c.rd, c.separator), c.separator);
        EXPECT_EQ(utf8(hints.ct), utf8(c.ctHint)) << input;
        EXPECT_EQ(utf8(hints.rt), utf8(c.rtHint)) << input;
        EXPECT_EQ(utf8(hints.rd), utf8(c.rdHint)) << input;
        EXPECT_EQ(utf8(hints.frequency), utf8(c.frequencyHint)) << input;
        EXPECT_EQ(utf8(hints.deadTime), utf8(c.deadTimeHint)) << input;
    }
}

// Each letter's tolerance as parts lists print it, the letter as typed, in either case or in
// full width.
TEST(HintsFor, ToleranceLetters) {
    struct {
        const char16_t *ct;
        char16_t separator;
        const char16_t *tolerance;
    } const cases[] = {
        {u"103B", u'.', u"B ±0.1 pF"},   {u"103c", u'.', u"c ±0.25 pF"},
        {u"103 D", u'.', u"D ±0.5 pF"},  {u"103F", u'.', u"F ±1%"},
        {u"103g", u'.', u"g ±2%"},       {u"103J", u'.', u"J ±5%"},
        {u"103k", u'.', u"k ±10%"},      {u"103M", u'.', u"M ±20%"},
        {u"103Z", u'.', u"Z +80%/−20%"}, {u"103ｚ", u'.', u"z +80%/−20%"},
        {u"103C", u',', u"C ±0.25 pF"}, // a full stop whatever the locale
    };
    for (const auto &c : cases) {
        const CircuitHints hints =
            HintsFor(describe(c.ct, u"10", u"100", c.separator), c.separator);
        EXPECT_EQ(utf8(hints.ct),
                  utf8(std::u16string(u"读作 10 nF（代码 10×10³ pF，误差 ") + c.tolerance + u"）"))
            << utf8(c.ct);
    }
}

TEST(WithUnit, PicksTheUnitOfTheValuesSize) {
    struct {
        double x;
        Unit unit;
        const char16_t *text;
    } const cases[] = {
        {4.7e-9, Unit::Farad, u"4.7 nF"},
        {1e-9, Unit::Farad, u"1 nF"},
        {999e-12, Unit::Farad, u"999 pF"},
        {1e-6, Unit::Farad, u"1 μF"},
        {4.7e-4, Unit::Farad, u"470 μF"},
        {0.0, Unit::Farad, u"0 pF"},
        {1e-15, Unit::Farad, u"0.001 pF"},
        {-1e-9, Unit::Farad, u"-1 nF"},
        {999.9, Unit::Ohm, u"999.9 Ω"},
        {1e3, Unit::Ohm, u"1 kΩ"},
        {1e6, Unit::Ohm, u"1 MΩ"},
        {-4700, Unit::Ohm, u"-4.7 kΩ"},
        {0.47, Unit::Ohm, u"0.47 Ω"},
        {7320.64421669105, Unit::Hertz, u"7.32064 kHz"},
        {1.5e6, Unit::Hertz, u"1.5 MHz"},
        {99.99999, Unit::Hertz, u"100 Hz"},
        {0.0, Unit::Second, u"0 ns"},
        {1.3e-6, Unit::Second, u"1.3 μs"},
        {6.83e-5, Unit::Second, u"68.3 μs"},
        {1.0, Unit::Second, u"1 s"},
        {999.9e-6, Unit::Second, u"999.9 μs"},
        {1e-3, Unit::Second, u"1 ms"},
        {128700, Unit::Second, u"128700 s"},
        {1e21, Unit::Ohm, u"1E+15 MΩ"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(utf8(WithUnit(c.x, c.unit, u'.')), utf8(c.text)) << c.x;
    EXPECT_EQ(utf8(WithUnit(4.7e-9, Unit::Farad, u',')), "4,7 nF");
    EXPECT_EQ(utf8(SixDigits(14641.2884333821, u'.')), "14641.3");
    EXPECT_EQ(utf8(SixDigits(0.0000123456789, u'.')), "1.23457E-05");
}

} // namespace
} // namespace korvane
