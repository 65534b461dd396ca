// What the circuit will do: the values behind the hints, the datasheet ranges, the reasons of a
// fault in the order of the steps, and the hint texts themselves.
#include "calc/circuit/circuit.h"
#include "calc/circuit/steps.h"
#include "calc/sentences/hinttext.h"

#include "displaycase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace korvane {
namespace {

using test::inputOf;
using test::utf8;

// Takes a row all the way from the three texts to the described circuit, so each table checks
// reading, arithmetic and description together.
Circuit describe(const char16_t *ct, const char16_t *rt, const char16_t *rd,
                 char16_t separator = u'.') {
    return DescribeCircuit(RunOscillatorSteps(ct, rt, rd, separator));
}

// The margin is relative, with fabs so that a negative expected value still gives a positive one.
// An expected 0, such as the dead time with RD 0, leaves no margin and must be met exactly.
void expectClose(double actual, double expected, const std::string &what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12) << what;
}

TEST(DescribeCircuit, ValuesThatFollowFromTheSteps) {
    // Traced for 103, 10, 100: CT is 1e-8 F, charging takes 0.67·1e4·1e-8 = 6.7e-5 s and the dead
    // time 1.3·100·1e-8 = 1.3e-6 s, together 6.83e-5 s. The duty is the charging time over two
    // periods, 6.7e-5 / 1.366e-4 ≈ 0.4905, because the two outputs take turns. With RT negative
    // the same quotient is -6.7e-5 / -1.314e-4 ≈ 0.5099.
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
        SCOPED_TRACE(input);
        // Ends the whole test, later rows included, since the numbers below mean nothing for a
        // circuit that was not computed.
        ASSERT_TRUE(circuit.computed);
        expectClose(circuit.steps.ct.value, c.C, "C");
        expectClose(circuit.steps.rt.value, c.R, "R");
        expectClose(circuit.steps.rd.value, c.RD, "RD");
        EXPECT_NEAR(circuit.steps.frequency, c.f, std::fabs(c.f) * 1e-9) << "f";
        expectClose(circuit.outputFrequency, circuit.steps.frequency / 2, "f/2");
        expectClose(circuit.period, c.period, "period");
        expectClose(circuit.steps.deadTime, c.d, "d");
        // The duties are written to fewer digits than expectClose needs: 67 / 136.6 is
        // 0.49048316252, which is 2e-11 away from the 0.4904831625 in the table.
        EXPECT_NEAR(circuit.maxDuty, c.maxDuty, 1e-9) << "duty";
    }
}

TEST(DescribeCircuit, DatasheetRangesAndTheirBoundaries) {
    using enum RangeCheck;
    // The checks of a row stand in the order CT, RT, RD, frequency. Below zero gives Negative
    // rather than Outside. A negative CT or RT turns the frequency negative too, but RD at -0.1 Ω
    // does not, as 6700 - 0.13 stays above zero. The frequency can also leave its range while the
    // three parts keep to theirs: 0.2 μF with 75 kΩ gives 1 / 0.01005 s ≈ 99.5 Hz.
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
        // 400 kHz and 100 Hz but for the last bit of the division: 400000.00000000006 Hz and
        // 99.999999999999986 Hz.
        {u"152", u"2.4875621890547257", u"0", {Within, Within, Within, Within}},
        {u"473", u"317.5611305176247", u"0", {Within, Outside, Within, Within}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(inputOf(c.ct, c.rt, c.rd));
        const Circuit circuit = describe(c.ct, c.rt, c.rd);
        ASSERT_TRUE(circuit.computed);
        EXPECT_EQ(circuit.ranges, c.ranges);
    }
}

// The ranges include their bounds, also a bound that the arithmetic missed by a few bits; a
// value a millionth of a millionth beyond is outside.
TEST(WithinRange, BoundsWithAMarginOfAFewUlps) {
    for (const Range range : {ctRange, rtRange, rdRange, frequencyRange}) {
        for (const double bound : {range.low, range.high}) {
            SCOPED_TRACE(testing::Message() << "bound " << bound);
            // Points away from the range, so 1 + up · x steps outside and 1 - up · x inside. For a
            // low bound of 100, up is -1 and x = 1e-12 lands 1e-10 below it.
            const double up = bound == range.high ? 1.0 : -1.0;
            EXPECT_TRUE(WithinRange(bound, range));
            // 2.2e-16 is about the epsilon of a double and 6.6e-16 three times that, the size of
            // error that a few roundings leave.
            EXPECT_TRUE(WithinRange(bound * (1 + up * 2.2e-16), range));
            EXPECT_TRUE(WithinRange(bound * (1 + up * 6.6e-16), range));
            EXPECT_TRUE(WithinRange(bound * (1 - up * 1e-12), range));
            // Scaling zero gives zero, so no factor steps outside a bound of 0; the checks on
            // rdRange after the loop cover that bound.
            if (bound != 0.0) {
                EXPECT_FALSE(WithinRange(bound * (1 + up * 1e-12), range));
            }
        }
    }
    EXPECT_TRUE(WithinRange(-0.0, rdRange));
    // There is no margin at zero: -0.0 compares equal to 0 and is inside, but any value really
    // below it is not.
    EXPECT_FALSE(WithinRange(-1e-300, rdRange));
    // Compares exactly. These circuits land one double above 400 kHz and one below 100 Hz, which
    // is why their rows in the range table exercise the margin. Arithmetic in another order may
    // round onto the bound itself, and those rows would then pass without any margin.
    EXPECT_EQ(describe(u"152", u"2.4875621890547257", u"0").steps.frequency, 400000.00000000006);
    EXPECT_EQ(describe(u"473", u"317.5611305176247", u"0").steps.frequency, 99.999999999999986);
}

// The reasons come in the order of the steps, and the first is the one the result shows.
TEST(DescribeCircuit, FaultReasonsInTheOrderOfTheSteps) {
    // 0n with an empty RD lists RD first, and -.5 with RT 0 lists RT first, because a code is
    // decoded after the zero tests. Among the arithmetic rows, 1.3 · 1.5e308 passes the largest
    // double, about 1.8e308; RT -1.3 kΩ and RD 670 Ω cancel, -871 + 871 = 0; and RT 1e-310 kΩ
    // gives a period near 6.7e-316 s, whose reciprocal is too large.
    struct {
        const char16_t *ct, *rt, *rd;
        // Follows from the first reason alone: 无效 for an empty or zero box, 非数字 for a text or code
        // that cannot be read, 超出范围 for a value too large or failed arithmetic.
        const char16_t *shown;
        // Lists every reason. An RT of 1e306 is finite as typed but 1e309 in ohms, so it counts
        // with the decoding of CT and the reading of RD, and these come in box order.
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
        {u"103", u"10", u"1.5e308", u"超出范围", {u"RD 读作 1.5E+302 MΩ，1.3 × RD 超出范围"}},
        {u"0.5",
         u"10",
         u"100",
         u"超出范围",
         {u"CT 读作 0 pF（代码 0×10⁵ pF），0.67 × RT × CT + 1.3 × RD × CT 为零"}},
        {u"0.1", // the code "0." + "1"
         u"10",
         u"100",
         u"超出范围",
         {u"CT 读作 0 pF（代码 0×10¹ pF），0.67 × RT × CT + 1.3 × RD × CT 为零"}},
        {u"103",
         u"-1.3",
         u"670",
         u"超出范围",
         {u"CT 读作 10 nF、RT 读作 -1.3 kΩ、RD 读作 670 Ω，0.67 × RT × CT + 1.3 × RD × CT 为零"}},
        {u"1000000000000u",
         u"1e305",
         u"0",
         u"超出范围",
         {u"CT 读作 1000000000000 μF、RT 读作 1E+302 MΩ、RD 读作 0 Ω，0.67 × RT × CT + 1.3 × RD × "
          u"CT 超出范围"}},
        {u"103",
         u"1e-310",
         u"0",
         u"超出范围",
         {u"CT 读作 10 nF、RT 读作 1E-307 Ω、RD 读作 0 Ω，振荡频率超出范围"}},
    };
    for (const auto &c : cases) {
        const std::string input = inputOf(c.ct, c.rt, c.rd);
        SCOPED_TRACE(input);
        const Circuit circuit = describe(c.ct, c.rt, c.rd);
        EXPECT_FALSE(circuit.computed);
        // UTF-8 strings print as readable text in a failure message. Comparing whole vectors also
        // checks how many reasons there are and their order.
        std::vector<std::string> faults, expected;
        for (const CircuitFault &f : circuit.faults)
            faults.push_back(utf8(ReasonText(circuit, f, u'.')));
        for (const std::u16string &f : c.faults)
            expected.push_back(utf8(f));
        EXPECT_EQ(faults, expected);
        // Starts again from the three texts, so the word shown to the user is tied to the first
        // reason of the list.
        EXPECT_EQ(utf8(ComputeOscillator(c.ct, c.rt, c.rd, u'.').frequency), utf8(c.shown));
    }
}

// A frequency's hint: its first lines, Korvane's formula, the datasheets' approximation of the
// same circuit with their own test point, then the warnings.
std::u16string frequencyHint(std::u16string_view head, std::u16string_view datasheet,
                             std::u16string_view warnings = {}) {
    // The datasheet argument is the approximation's result with its unit: for 103, 10, 100 it is 1
    // / (1e-8 · (7000 + 300)) ≈ 13.6986 kHz.
    std::u16string text(head);
    text += u"\n本程序公式 f = 1 / (CT · (0.67 · RT + 1.3 · RD))\n";
    text += u"数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD))：";
    text += datasheet;
    text += u"（数据手册的测试点 RT 3.6 kΩ、CT 10 nF、RD 0 约为 40 kHz）";
    // Nothing is put in front of the warnings, so the caller's text has to begin with its own line
    // break.
    text += warnings;
    return text;
}

TEST(HintsFor, TextsOfTheFiveBoxes) {
    const std::u16string outputs = u"（两路输出轮流导通，各为振荡频率的一半）";
    // A range warning is expected in the frequency's hint alone, a negative part in the dead
    // time's hint as well, even where it has no share: RT -10 warns beside a dead time of 0 ns.
    // Two negatives cancel, so CT -1 nF and RD -100 Ω give 130 ns. In the rows that fail, both
    // results list all the reasons, while each box keeps its own reading or reason; the zero sum
    // of CT 0.5 is told at CT, and RT and RD read as usual.
    struct {
        const char16_t *ct, *rt, *rd;
        // Serves for reading and writing alike: the comma row types 4,7n and expects -31,7561 kHz.
        char16_t separator;
        const char16_t *ctHint, *rtHint, *rdHint;
        std::u16string frequencyHint;
        const char16_t *deadTimeHint;
    } const cases[] = {
        {u"103", u"10", u"100", u'.', u"读作 10 nF（代码 10×10³ pF）", u"读作 10 kΩ", u"读作 100 Ω",
         frequencyHint(u"振荡频率 14.6413 kHz\n每路输出 7.32064 kHz" + outputs +
                           u"\n振荡周期 68.3 μs",
                       u"13.6986 kHz"),
         u"死区时间 1.3 μs\n每路最大占空比 49.0483 %"},
        {u"4700", u"10", u"100", u'.', u"读作 47 pF（代码 47×10⁰ pF）", u"读作 10 kΩ",
         u"读作 100 Ω",
         frequencyHint(u"振荡频率 3.11517 MHz\n每路输出 1.55758 MHz" + outputs +
                           u"\n振荡周期 321.01 ns",
                       u"2.9146 MHz",
                       u"\n注意：CT 超出数据手册推荐范围 1 nF–0.2 μF\n"
                       u"注意：振荡频率超出数据手册推荐范围 100 Hz–400 kHz"),
         u"死区时间 6.11 ns\n每路最大占空比 49.0483 %"},
        {u"47", u"200", u"600", u'.', u"读作 470 μF（代码 47×10⁷ pF）", u"读作 200 kΩ",
         u"读作 600 Ω",
         frequencyHint(
             u"振荡频率 0.0157862 Hz\n每路输出 0.00789308 Hz" + outputs + u"\n振荡周期 63.3466 s",
             u"0.0150047 Hz",
             u"\n注意：CT 超出数据手册推荐范围 1 nF–0.2 μF\n"
             u"注意：RT 超出数据手册推荐范围 2–150 kΩ\n注意：RD 超出数据手册推荐范围 0–500 Ω\n"
             u"注意：振荡频率超出数据手册推荐范围 100 Hz–400 kHz"),
         u"死区时间 366.6 ms\n每路最大占空比 49.7106 %"},
        {u"１０３Ｊ", u"4k7", u"1k", u'.', u"读作 10 nF（代码 10×10³ pF，误差 J ±5%）",
         u"读作 4.7 kΩ（工程记法）", u"读作 1 kΩ（工程记法）",
         frequencyHint(u"振荡频率 22.477 kHz\n每路输出 11.2385 kHz" + outputs +
                           u"\n振荡周期 44.49 μs\n按 CT 误差 ±5%：振荡频率 21.4–23.7 kHz",
                       u"15.8983 kHz", u"\n注意：RD 超出数据手册推荐范围 0–500 Ω"),
         u"死区时间 13 μs\n每路最大占空比 35.39 %"},
        // Below zero: a line for each negative part, and no lines of a circuit that runs.
        {u"4,7n", u"-10", u"0", u',', u"读作 4,7 nF（工程记法）", u"读作 -10 kΩ", u"读作 0 Ω",
         frequencyHint(u"振荡频率 -31,7561 kHz\n振荡周期 -31,49 μs", u"-30,3951 kHz",
                       u"\n注意：RT 为负值，实际电路中没有负的电阻\n注意：振荡频率为负值"),
         u"死区时间 0 ns\n注意：RT 为负值，实际电路中没有负的电阻"},
        {u"-103", u"10", u"-100", u'.', u"读作 -1 nF（代码 -1×10³ pF）", u"读作 10 kΩ",
         u"读作 -100 Ω",
         frequencyHint(u"振荡频率 -152.207 kHz\n振荡周期 -6.57 μs", u"-149.254 kHz",
                       u"\n注意：CT 为负值，实际电路中没有负的电容\n"
                       u"注意：RD 为负值，实际电路中没有负的电阻\n注意：振荡频率为负值"),
         u"死区时间 130 ns\n注意：CT 为负值，实际电路中没有负的电容\n"
         u"注意：RD 为负值，实际电路中没有负的电阻"},
        {u"", u"abc", u"100", u'.', u"CT 未填写", u"RT 不是数字", u"读作 100 Ω",
         u"无法计算\nCT 未填写\nRT 不是数字", u"无法计算\nCT 未填写\nRT 不是数字"},
        {u"0.5", u"10", u"100", u'.',
         u"CT 读作 0 pF（代码 0×10⁵ pF），0.67 × RT × CT + 1.3 × RD × CT 为零", u"读作 10 kΩ",
         u"读作 100 Ω",
         u"无法计算\nCT 读作 0 pF（代码 0×10⁵ pF），0.67 × RT × CT + 1.3 × RD × CT 为零",
         u"无法计算\nCT 读作 0 pF（代码 0×10⁵ pF），0.67 × RT × CT + 1.3 × RD × CT 为零"},
    };
    for (const auto &c : cases) {
        const std::string input = inputOf(c.ct, c.rt, c.rd);
        SCOPED_TRACE(input);
        const CircuitHints hints = HintsFor(describe(c.ct, c.rt, c.rd, c.separator), c.separator);
        EXPECT_EQ(utf8(hints.ct), utf8(c.ctHint));
        EXPECT_EQ(utf8(hints.rt), utf8(c.rtHint));
        EXPECT_EQ(utf8(hints.rd), utf8(c.rdHint));
        EXPECT_EQ(utf8(hints.frequency), utf8(c.frequencyHint));
        EXPECT_EQ(utf8(hints.deadTime), utf8(c.deadTimeHint));
    }
}

// Each quantity in the unit that suits it, from the one ladder of units.
TEST(HintsFor, EveryQuantityInTheUnitThatSuitsIt) {
    // Period and dead time choose their units separately: 1 μF, 10 kΩ and 500 Ω give 7.35 ms and
    // 650 μs. In the first row 13 · 47e-12 s is 0.611 ns, which stays in ns because no smaller
    // unit exists.
    struct {
        const char16_t *ct, *rt, *rd;
        const char16_t *frequency, *output, *period, *deadTime;
    } const cases[] = {
        {u"4700", u"1", u"10", u"振荡频率 31.1517 MHz", u"每路输出 15.5758 MHz",
         u"振荡周期 32.101 ns", u"死区时间 0.611 ns"},
        {u"103", u"10", u"100", u"振荡频率 14.6413 kHz", u"每路输出 7.32064 kHz",
         u"振荡周期 68.3 μs", u"死区时间 1.3 μs"},
        {u"105", u"10", u"500", u"振荡频率 136.054 Hz", u"每路输出 68.0272 Hz", u"振荡周期 7.35 ms",
         u"死区时间 650 μs"},
        {u"47", u"200", u"600", u"振荡频率 0.0157862 Hz", u"每路输出 0.00789308 Hz",
         u"振荡周期 63.3466 s", u"死区时间 366.6 ms"},
    };
    // Counts lines from 0. The last line has no break after it, so find gives npos and substr
    // takes the rest. The hint must have more than n lines: after a failed find, npos + 1 wraps to
    // 0 and the search starts over at the first line.
    const auto line = [](const std::u16string &hint, std::size_t n) {
        std::size_t start = 0;
        for (; n > 0; --n)
            start = hint.find(u'\n', start) + 1;
        return utf8(hint.substr(start, hint.find(u'\n', start) - start));
    };
    for (const auto &c : cases) {
        const CircuitHints hints = HintsFor(describe(c.ct, c.rt, c.rd), u'.');
        const std::string input = inputOf(c.ct, c.rt, c.rd);
        SCOPED_TRACE(input);
        EXPECT_EQ(line(hints.frequency, 0), utf8(c.frequency));
        // Compares just the beginning, as this line goes on with the remark about the two outputs.
        // Both lengths are in UTF-8 bytes.
        EXPECT_EQ(line(hints.frequency, 1).substr(0, utf8(c.output).size()), utf8(c.output));
        EXPECT_EQ(line(hints.frequency, 2), utf8(c.period));
        EXPECT_EQ(line(hints.deadTime, 0), utf8(c.deadTime));
    }
}

// Each letter's tolerance as parts lists print it, the letter as typed, in either case or in
// full width; B, C and D in picofarads below 10 pF and in per cent from 10 pF up.
TEST(HintsFor, ToleranceLetters) {
    // The limit applies to the decoded value without its sign: 100B is exactly 10 pF and takes per
    // cent, 090B is 9 pF and takes picofarads, and -101D counts as 10 pF. F keeps its per cent at
    // 5 pF. A full-width letter is printed in its ordinary width with its case kept.
    struct {
        const char16_t *ct;
        char16_t separator;
        const char16_t *reading;
    } const cases[] = {
        {u"103B", u'.', u"10 nF（代码 10×10³ pF，误差 B ±0.1%"},
        {u"103c", u'.', u"10 nF（代码 10×10³ pF，误差 c ±0.25%"},
        {u"103 D", u'.', u"10 nF（代码 10×10³ pF，误差 D ±0.5%"},
        {u"100B", u'.', u"10 pF（代码 10×10⁰ pF，误差 B ±0.1%"}, // 10 pF itself
        {u"090B", u'.', u"9 pF（代码 9×10⁰ pF，误差 B ±0.1 pF"},
        {u"050c", u'.', u"5 pF（代码 5×10⁰ pF，误差 c ±0.25 pF"},
        {u"010D", u'.', u"1 pF（代码 1×10⁰ pF，误差 D ±0.5 pF"},
        {u"-101D", u'.', u"-10 pF（代码 -1×10¹ pF，误差 D ±0.5%"}, // by its size
        {u"103F", u'.', u"10 nF（代码 10×10³ pF，误差 F ±1%"},
        {u"050F", u'.', u"5 pF（代码 5×10⁰ pF，误差 F ±1%"},
        {u"103g", u'.', u"10 nF（代码 10×10³ pF，误差 g ±2%"},
        {u"103J", u'.', u"10 nF（代码 10×10³ pF，误差 J ±5%"},
        {u"103k", u'.', u"10 nF（代码 10×10³ pF，误差 k ±10%"},
        {u"103M", u'.', u"10 nF（代码 10×10³ pF，误差 M ±20%"},
        {u"103Z", u'.', u"10 nF（代码 10×10³ pF，误差 Z +80%/−20%"},
        {u"103ｚ", u'.', u"10 nF（代码 10×10³ pF，误差 z +80%/−20%"},
        {u"050C", u',', u"5 pF（代码 5×10⁰ pF，误差 C ±0.25 pF"}, // a full stop whatever the locale
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(utf8(c.ct));
        const CircuitHints hints =
            HintsFor(describe(c.ct, u"10", u"100", c.separator), c.separator);
        EXPECT_EQ(utf8(hints.ct), utf8(std::u16string(u"读作 ") + c.reading + u"）"));
    }
}

// The frequencies that CT's tolerance allows, in the frequency's hint, where its code carries
// a letter: in per cent, in picofarads against the capacitance, uneven.
TEST(HintsFor, FrequencyOverCtsTolerance) {
    // More capacitance means a lower frequency, so the upper tolerance gives the lower end: for
    // 103 z, 14.6413 / 1.8 ≈ 8.13 and 14.6413 / 0.8 ≈ 18.3 kHz. A tolerance in picofarads is first
    // set against the value: 0.25 of 5 pF is 5 %, which spreads 29.28 MHz to 27.9–30.8.
    struct {
        const char16_t *ct, *rt;
        char16_t separator;
        const char16_t *line; // nullptr: none
    } const cases[] = {
        {u"103J", u"10", u'.', u"按 CT 误差 ±5%：振荡频率 13.9–15.4 kHz"},
        {u"103 z", u"10", u'.', u"按 CT 误差 +80%/−20%：振荡频率 8.13–18.3 kHz"},
        {u"103C", u"10", u'.', u"按 CT 误差 ±0.25%：振荡频率 14.6–14.7 kHz"},   // from 10 pF up
        {u"050C", u"10", u'.', u"按 CT 误差 ±0.25 pF：振荡频率 27.9–30.8 MHz"}, // 5 pF ±5 %
        {u"103F", u"10", u',', u"按 CT 误差 ±1%：振荡频率 14,5–14,8 kHz"},
        {u"102J", u"150", u'.', u"按 CT 误差 ±5%：振荡频率 9.46–10.5 kHz"},
        {u"104K", u"100", u'.', u"按 CT 误差 ±10%：振荡频率 135–166 Hz"},
        {u"103", u"10", u'.', nullptr},
        {u"10n", u"10", u'.', nullptr},
        {u"103J", u"-10", u'.', nullptr}, // a negative RT has no spread
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(utf8(c.ct) + " " + utf8(c.rt));
        const std::u16string hint =
            HintsFor(describe(c.ct, c.rt, u"100", c.separator), c.separator).frequency;
        const std::size_t start = hint.find(u"按 CT");
        // A hint without the line gives an empty text, and so does a null entry in the table; such
        // a row passes only if the line is absent.
        const std::u16string line = start == std::u16string::npos
                                        ? u""
                                        : hint.substr(start, hint.find(u'\n', start) - start);
        EXPECT_EQ(utf8(line), utf8(c.line ? c.line : u""));
    }
}

TEST(RangeText, ThreeDigitsOrAsManyAsTellTheEndsApart) {
    EXPECT_EQ(utf8(RangeText(13944.1, 15411.9, Unit::Hertz, u'.')), "13.9–15.4 kHz");
    // One unit serves both ends, here the one that suits the lower; 1050 Hz alone would be written
    // in kHz.
    EXPECT_EQ(utf8(RangeText(950, 1050, Unit::Hertz, u'.')), "950–1050 Hz");
    // At three digits both ends would read 1,23, so more are needed.
    EXPECT_EQ(utf8(RangeText(1.2345e-6, 1.2346e-6, Unit::Second, u',')), "1,2345–1,2346 μs");
    // Equal ends cannot be told apart by any number of digits, so the search for more has to end
    // and print the same number twice.
    EXPECT_EQ(utf8(RangeText(1.0, 1.0, Unit::Ohm, u'.')), "1–1 Ω");
}

TEST(WithUnit, PicksTheUnitOfTheValuesSize) {
    // A unit begins exactly at its size: 1e-9 F is 1 nF, while 999e-12 F is still in pF. Past
    // either end of the ladder the last unit carries on, so 1e-15 F is 0.001 pF and 1e21 Ω is
    // 1E+15 MΩ. The sign plays no part in the choice. Rounding to six digits turns 99.99999 Hz
    // into 100.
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
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x);
        EXPECT_EQ(utf8(WithUnit(c.x, c.unit, u'.')), utf8(c.text));
    }
    EXPECT_EQ(utf8(WithUnit(4.7e-9, Unit::Farad, u',')), "4,7 nF");
    EXPECT_EQ(utf8(SixDigits(14641.2884333821, u'.')), "14641.3");
    // Small values go over to the exponent form but keep their six significant digits.
    EXPECT_EQ(utf8(SixDigits(0.0000123456789, u'.')), "1.23457E-05");
}

} // namespace
} // namespace korvane
