#include "calc/sentences/hinttext.h"

#include "calc/circuit/chip.h"
#include "calc/design/design.h"
#include "calc/numbers/capacitorcode.h"
#include "calc/sentences/sentence.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace korvane {

namespace {

// A capacitor code's digits and tolerances are in picofarads.
const std::u16string_view picofarads = UnitStepAt(Unit::Farad, -12).name;

// A value other than zero that a double cannot hold, which the steps therefore read as zero.
constexpr std::u16string_view tooSmallText = u"太小，超出可表示的范围";

// A tolerance on a capacitor of that many farads as parts lists print it, with a full stop
// whatever the locale: "±0.25 pF", "±5%", "+80%/−20%".
std::u16string capacitorToleranceText(const Tolerance &tolerance, double farads) {
    const std::u16string_view unit =
        tolerance.kindFor(farads) == Tolerance::Kind::Picofarads ? picofarads : u"%";
    if (tolerance.minus == tolerance.plus)
        return Join({u"±", NumberToText(tolerance.plus, u'.'), unit});
    return Join({u"+", NumberToText(tolerance.plus, u'.'), unit, u"/−",
                 NumberToText(tolerance.minus, u'.'), unit});
}

char16_t superscriptDigit(int digit) {
    constexpr std::u16string_view superscripts = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    return superscripts[static_cast<std::size_t>(digit)];
}

// "10×10³ pF", and the tolerance where the code has a letter.
std::u16string codeText(const BoxReading &reading, char16_t separator) {
    std::u16string text = u"代码 ";
    text.append(SixDigits(reading.codeDigits, separator)).append(u"×10");
    // The power is the code's last character, a digit.
    const double power = reading.codePower;
    if (power >= 0 && power <= 9 && power == std::floor(power))
        text.push_back(superscriptDigit(static_cast<int>(power)));
    else
        text.append(u"^").append(SixDigits(power, separator));
    text.append(picofarads);
    if (const Tolerance *tolerance = ToleranceOfLetter(reading.tolerance)) {
        text += u"，误差 ";
        text += reading.tolerance;
        text += u' ';
        text.append(capacitorToleranceText(*tolerance, reading.value));
    }
    return text;
}

// How a box that the steps could read was read: "读作 10 nF", with its form "读作 10 nF（代码
// 10×10³ pF）".
std::u16string readText(const BoxReading &reading, Box box, char16_t separator, bool withForm) {
    const Unit unit = box == Box::CT ? Unit::Farad : Unit::Ohm;
    std::u16string text = Join({u"读作 ", WithUnit(reading.value, unit, separator)});
    if (reading.tooSmall)
        text = Join({tooSmallText, u"，", text});
    if (!withForm)
        return text;
    if (reading.form == BoxReading::Form::Code)
        text = Join({text, u"（", codeText(reading, separator), u"）"});
    else if (reading.form == BoxReading::Form::Engineering)
        text += u"（工程记法）";
    return text;
}

std::u16string readingHint(const Circuit &circuit, Box box, char16_t separator) {
    for (const CircuitFault &fault : circuit.faults)
        if (fault.box == box)
            return ReasonText(circuit, fault, separator);
    return readText(ReadingOf(circuit.steps, box), box, separator, true);
}

// "CT 读作 10 nF、RT 读作 -1.3 kΩ、RD 读作 670 Ω": the boxes whose values the arithmetic took.
std::u16string readingsText(const OscillatorSteps &steps, std::initializer_list<Box> boxes,
                            char16_t separator) {
    std::u16string text;
    for (const Box box : boxes) {
        if (!text.empty())
            text += u"、";
        text.append(BoxNames[IndexOf(box)])
            .append(u" ")
            .append(readText(ReadingOf(steps, box), box, separator, false));
    }
    return text;
}

// The datasheets' recommended ranges, as the hints name them; each written once.
const std::u16string &ctRangeText() {
    static const std::u16string text = RecommendedRange(Recommended::Ct);
    return text;
}
const std::u16string &rtRangeText() {
    static const std::u16string text = RecommendedRange(Recommended::Rt);
    return text;
}
const std::u16string &rdRangeText() {
    static const std::u16string text = RecommendedRange(Recommended::Rd);
    return text;
}
const std::u16string &frequencyRangeText() {
    static const std::u16string text = RecommendedRange(Recommended::Frequency);
    return text;
}

// A part's value against its range; a negative one, which no real part has, is said so.
std::u16string partLine(RangeCheck check, std::u16string_view part, std::u16string_view kind,
                        std::u16string_view range) {
    if (check == RangeCheck::Within)
        return {};
    if (check == RangeCheck::Negative)
        return Join({u"\n注意：", part, u"为负值，实际电路中没有负的", kind});
    return Join({u"\n注意：", part, u"超出数据手册推荐范围 ", range});
}

std::u16string partLines(const RangeChecks &r) {
    return Join({partLine(r.ct, u"CT ", u"电容", ctRangeText()),
                 partLine(r.rt, u"RT ", u"电阻", rtRangeText()),
                 partLine(r.rd, u"RD ", u"电阻", rdRangeText())});
}

// "（数据手册的测试点 RT 3.6 kΩ、CT 10 nF、RD 0 约为 40 kHz）", with a full stop whatever the
// locale, as the datasheets print it.
const std::u16string &testPointText() {
    const TestPoint &point = DatasheetTestPoint;
    static const std::u16string text =
        Join({u"（数据手册的测试点 RT ", WithUnit(point.rt, Unit::Ohm, u'.'), u"、CT ",
              WithUnit(point.ct, Unit::Farad, u'.'), u"、RD ", SixDigits(point.rd, u'.'), u" 约为 ",
              WithUnit(point.frequency, Unit::Hertz, u'.'), u"）"});
    return text;
}

// Beside Korvane's result, the datasheets' approximation and their own test point, so that a
// designer checking against a datasheet sees where the two differ.
std::u16string datasheetLines(const Circuit &circuit, char16_t separator) {
    std::u16string text = Join({u"\n本程序公式 ", ProgramFormula()});
    if (!std::isfinite(circuit.datasheetFrequency))
        return text;
    return Join({text, u"\n", DatasheetFormula(), u"：",
                 WithUnit(circuit.datasheetFrequency, Unit::Hertz, separator), testPointText()});
}

// The frequencies that CT's tolerance allows, where its code carries a letter.
std::u16string ctSpreadLine(const Circuit &circuit, char16_t separator) {
    const OscillatorSteps &steps = circuit.steps;
    const Tolerance *tolerance = ToleranceOfLetter(steps.ct.tolerance);
    if (!tolerance)
        return {};
    // Picofarads as per cent of the capacitance.
    const double perCent = tolerance->kindFor(steps.capacitance) == Tolerance::Kind::Percent
                               ? 1.0
                               : 100.0 / (steps.capacitance * 1e12);
    const std::optional<Spread> spread =
        SpreadOf(steps.capacitance, steps.timingResistance, steps.rd.value,
                 {tolerance->minus * perCent, tolerance->plus * perCent}, {0.0, 0.0});
    if (!spread)
        return {};
    return Join({u"\n按 CT 误差 ", capacitorToleranceText(*tolerance, steps.capacitance),
                 u"：振荡频率 ",
                 RangeText(spread->frequency.low, spread->frequency.high, Unit::Hertz, separator)});
}

// The note on a wire link for RD, where the circuit runs with one.
std::u16string wireLinkLine(const Circuit &circuit) {
    if (circuit.steps.rd.value != 0.0 || AnyNegativePart(circuit.ranges))
        return {};
    return Join({u"\n注意：", WireLinkText()});
}

std::u16string frequencyHint(const Circuit &circuit, char16_t separator) {
    const RangeChecks &r = circuit.ranges;
    std::u16string text =
        Join({u"振荡频率 ", WithUnit(circuit.steps.frequency, Unit::Hertz, separator)});
    // The outputs' frequency tells of a circuit that runs; with a negative part none does.
    if (!AnyNegativePart(r))
        text += Join({u"\n每路输出 ", WithUnit(circuit.outputFrequency, Unit::Hertz, separator),
                      u"（两路输出轮流导通，各为振荡频率的一半）"});
    return Join({text, u"\n振荡周期 ", WithUnit(circuit.period, Unit::Second, separator),
                 AnyNegativePart(r) ? std::u16string() : ctSpreadLine(circuit, separator),
                 datasheetLines(circuit, separator), partLines(r),
                 r.frequency == RangeCheck::Negative
                     ? u"\n注意：振荡频率为负值"
                     : partLine(r.frequency, u"振荡频率", u"", frequencyRangeText()),
                 wireLinkLine(circuit)});
}

std::u16string deadTimeHint(const Circuit &circuit, char16_t separator) {
    const std::u16string deadTime =
        Join({u"死区时间 ", WithUnit(circuit.steps.deadTime, Unit::Second, separator)});
    if (AnyNegativePart(circuit.ranges))
        return Join({deadTime, partLines(circuit.ranges)});
    return Join({deadTime, u"\n每路最大占空比 ", MaxDutyText(circuit.maxDuty, separator),
                 wireLinkLine(circuit)});
}

std::u16string faultHint(const Circuit &circuit, char16_t separator) {
    std::u16string text = u"无法计算";
    for (const CircuitFault &fault : circuit.faults)
        text.append(u"\n").append(ReasonText(circuit, fault, separator));
    return text;
}

} // namespace

std::u16string MaxDutyText(double maxDuty, char16_t decimalSeparator) {
    return SixDigits(maxDuty * 100.0, decimalSeparator) + u" %";
}

std::u16string_view WireLinkText() {
    return u"RD 为 0：公式给出死区时间 0、每路最大占空比 50 %，但实际死区由芯片自身给 CT 放电的"
           u"时间决定，并不为 0，推挽级每路也得不到 50 %；死区时间要用放电电阻 RD 来设定";
}

std::u16string RecommendedRange(Recommended what, std::u16string_view between) {
    // The rungs of the bounds: the datasheets print CT's in nF and μF, the frequency's in Hz
    // and kHz.
    const auto inRungs = [between](Range range, Unit unit, int lowPower, int highPower) {
        return RangeIn(range.low, UnitStepAt(unit, lowPower), range.high,
                       UnitStepAt(unit, highPower), u'.', between);
    };
    switch (what) {
    case Recommended::Ct:
        return inRungs(ctRange, Unit::Farad, -9, -6);
    case Recommended::Rt:
        return inRungs(rtRange, Unit::Ohm, 3, 3);
    case Recommended::Rd:
        return inRungs(rdRange, Unit::Ohm, 0, 0);
    case Recommended::DesignRd:
        return inRungs({SmallestDischargeResistor, rdRange.high}, Unit::Ohm, 0, 0);
    case Recommended::Frequency:
        break;
    }
    return inRungs(frequencyRange, Unit::Hertz, 0, 3);
}

CircuitHints HintsFor(const Circuit &circuit, char16_t decimalSeparator) {
    CircuitHints hints;
    hints.ct = readingHint(circuit, Box::CT, decimalSeparator);
    hints.rt = readingHint(circuit, Box::RT, decimalSeparator);
    hints.rd = readingHint(circuit, Box::RD, decimalSeparator);
    if (!circuit.computed) {
        hints.frequency = faultHint(circuit, decimalSeparator);
        hints.deadTime = hints.frequency;
        return hints;
    }
    hints.frequency = frequencyHint(circuit, decimalSeparator);
    hints.deadTime = deadTimeHint(circuit, decimalSeparator);
    return hints;
}

std::u16string ReasonText(const Circuit &circuit, const CircuitFault &fault,
                          char16_t decimalSeparator) {
    const std::u16string_view box = fault.box ? BoxNames[IndexOf(*fault.box)] : u"";
    const OscillatorSteps &steps = circuit.steps;
    const char16_t separator = decimalSeparator;
    switch (fault.reason) {
    case Fault::Empty:
        return Join({box, u" 未填写"});
    case Fault::NotANumber:
        return Join({box, u" 不是数字"});
    case Fault::OutOfRange:
        return Join({box, u" 超出范围"});
    case Fault::Zero:
        return Join({box, u" 为零"});
    case Fault::TooSmall:
        return Join({box, u" ", tooSmallText});
    case Fault::CodeUnreadable:
        return Join({box, u" 的代码不能解读：前两位和末位须是数字"});
    case Fault::CodeOutOfRange:
        return Join({box, u" 的代码超出范围"});
    case Fault::ZeroCapacitance:
        return Join({u"CT ", readText(steps.ct, Box::CT, separator, true), u"，",
                     DenominatorFormula(), u" 为零"});
    case Fault::WeightedDischarge:
        return Join({readingsText(steps, {Box::RD}, separator), u"，", WeightedDischargeFormula(),
                     u" 超出范围"});
    case Fault::ZeroDenominator:
        return Join({readingsText(steps, {Box::CT, Box::RT, Box::RD}, separator), u"，",
                     DenominatorFormula(), u" 为零"});
    case Fault::DenominatorOutOfRange:
        return Join({readingsText(steps, {Box::CT, Box::RT, Box::RD}, separator), u"，",
                     DenominatorFormula(), u" 超出范围"});
    case Fault::Frequency:
        return Join(
            {readingsText(steps, {Box::CT, Box::RT, Box::RD}, separator), u"，振荡频率超出范围"});
    case Fault::DeadTime:
    case Fault::None:
        break;
    }
    return Join({readingsText(steps, {Box::RD, Box::CT}, separator), u"，死区时间超出范围"});
}

} // namespace korvane
