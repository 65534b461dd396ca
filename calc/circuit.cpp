#include "circuit.h"

#include "chars.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <span>

namespace korvane {

namespace {

const std::array<std::u16string_view, 3> boxNames = {u"CT", u"RT", u"RD"};

// The pieces one after another. (GCC 12 warns falsely on a literal + std::u16string.)
std::u16string join(std::initializer_list<std::u16string_view> pieces) {
    std::u16string text;
    for (const std::u16string_view piece : pieces)
        text.append(piece);
    return text;
}

std::u16string reasonOf(const BoxReading &reading, int box) {
    const std::u16string name(boxNames[box]);
    const bool code = box == 0 && reading.form == BoxReading::Form::Code;
    if (reading.validation == Fault::None && code) {
        if (reading.conversion == Fault::NotANumber)
            return name + u" 的代码不能解读：前两位和末位须是数字";
        if (reading.conversion == Fault::OutOfRange)
            return name + u" 的代码超出范围";
    }
    switch (reading.fault()) {
    case Fault::Empty:
        return name + u" 未填写";
    case Fault::NotANumber:
        return name + u" 不是数字";
    case Fault::OutOfRange:
        return name + u" 超出范围";
    case Fault::Zero:
        return name + u" 为零";
    case Fault::None:
        break;
    }
    return {};
}

std::u16string reasonOf(ArithmeticFault fault) {
    switch (fault) {
    case ArithmeticFault::WeightedDischarge:
        return u"1.3 × RD 超出范围";
    case ArithmeticFault::ZeroDenominator:
        return u"0.67 × RT × CT + 1.3 × RD × CT 为零或超出范围";
    case ArithmeticFault::Frequency:
        return u"振荡频率超出范围";
    case ArithmeticFault::DeadTime:
        return u"死区时间超出范围";
    case ArithmeticFault::None:
        break;
    }
    return {};
}

RangeCheck check(double x, double low, double high) {
    if (x < 0)
        return RangeCheck::Negative;
    return x < low || x > high ? RangeCheck::Outside : RangeCheck::Within;
}

// The tolerance that a code's letter names, as parts lists print it.
std::u16string_view toleranceOf(char16_t letter) {
    switch (letter) {
    case u'B':
    case u'b':
        return u"±0.1 pF";
    case u'C':
    case u'c':
        return u"±0.25 pF";
    case u'D':
    case u'd':
        return u"±0.5 pF";
    case u'F':
    case u'f':
        return u"±1%";
    case u'G':
    case u'g':
        return u"±2%";
    case u'J':
    case u'j':
        return u"±5%";
    case u'K':
    case u'k':
        return u"±10%";
    case u'M':
    case u'm':
        return u"±20%";
    default:
        break;
    }
    return u"+80%/−20%";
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
    text.append(u" pF");
    if (reading.tolerance != 0) {
        text += u"，误差 ";
        text += reading.tolerance;
        text += u' ';
        text.append(toleranceOf(reading.tolerance));
    }
    return text;
}

std::u16string readingHint(const BoxReading &reading, int box, char16_t separator) {
    if (reading.fault() != Fault::None)
        return reasonOf(reading, box);
    const Unit unit = box == 0 ? Unit::Farad : Unit::Ohm;
    std::u16string text = join({u"读作 ", WithUnit(reading.value, unit, separator)});
    if (reading.form == BoxReading::Form::Code)
        text = join({text, u"（", codeText(reading, separator), u"）"});
    else if (reading.form == BoxReading::Form::Engineering)
        text += u"（工程记法）";
    return text;
}

std::u16string warningLine(RangeCheck check, std::u16string_view what, std::u16string_view range) {
    if (check == RangeCheck::Within)
        return {};
    if (check == RangeCheck::Negative)
        return join({u"\n注意：", what, u"为负值"});
    return join({u"\n注意：", what, u"超出数据手册推荐范围 ", range});
}

std::u16string frequencyHint(const Circuit &circuit, char16_t separator) {
    const RangeChecks &r = circuit.ranges;
    return join({u"振荡频率 ", SixDigits(circuit.steps.f, separator), u" Hz\n每路输出 ",
                 WithUnit(circuit.outputFrequency, Unit::Hertz, separator),
                 u"（两路输出轮流导通，各为振荡频率的一半）\n周期 ",
                 WithUnit(circuit.period, Unit::Second, separator),
                 warningLine(r.ct, u"CT ", u"1 nF–0.2 μF"), warningLine(r.rt, u"RT ", u"2–150 kΩ"),
                 warningLine(r.rd, u"RD ", u"0–500 Ω"),
                 warningLine(r.frequency, u"振荡频率", u"100 Hz–400 kHz")});
}

std::u16string deadTimeHint(const Circuit &circuit, char16_t separator) {
    return join({u"死区时间 ", WithUnit(circuit.steps.d, Unit::Second, separator),
                 u"\n每路最大占空比 ", SixDigits(circuit.maxDuty * 100.0, separator), u" %"});
}

std::u16string faultHint(const Circuit &circuit) {
    std::u16string text = u"无法计算";
    for (const std::u16string &reason : circuit.faults)
        text.append(u"\n").append(reason);
    return text;
}

} // namespace

Circuit DescribeCircuit(std::u16string_view ct, std::u16string_view rt, std::u16string_view rd,
                        char16_t decimalSeparator) {
    Circuit circuit;
    circuit.steps = RunOscillatorSteps(ct, rt, rd, decimalSeparator);
    const OscillatorSteps &steps = circuit.steps;
    for (const int box : BoxesInStepOrder(steps))
        if (const BoxReading &reading = ReadingOf(steps, box); reading.fault() != Fault::None)
            circuit.faults.push_back(reasonOf(reading, box));
    if (circuit.faults.empty() && steps.arithmetic != ArithmeticFault::None)
        circuit.faults.push_back(reasonOf(steps.arithmetic));
    circuit.computed = circuit.faults.empty();
    if (!circuit.computed)
        return circuit;
    circuit.outputFrequency = steps.f / 2.0;
    circuit.period = 1.0 / steps.f;
    circuit.maxDuty = (1.0 - steps.d * steps.f) / 2.0;
    circuit.ranges = {check(steps.C, 1e-9, 0.2e-6), check(steps.R, 2e3, 150e3),
                      check(steps.rd.value, 0.0, 500.0), check(steps.f, 100.0, 400e3)};
    return circuit;
}

CircuitHints HintsFor(const Circuit &circuit, char16_t decimalSeparator) {
    CircuitHints hints;
    hints.ct = readingHint(circuit.steps.ct, 0, decimalSeparator);
    hints.rt = readingHint(circuit.steps.rt, 1, decimalSeparator);
    hints.rd = readingHint(circuit.steps.rd, 2, decimalSeparator);
    if (!circuit.computed) {
        hints.frequency = faultHint(circuit);
        hints.deadTime = hints.frequency;
        return hints;
    }
    hints.frequency = frequencyHint(circuit, decimalSeparator);
    hints.deadTime = deadTimeHint(circuit, decimalSeparator);
    return hints;
}

std::u16string SixDigits(double x, char16_t decimalSeparator) {
    if (!std::isfinite(x) || x == 0.0)
        return NumberToText(x, decimalSeparator);
    // Rounded once to six digits; the 15 digits of the default text then give them back.
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 5).ptr;
    double rounded = 0.0;
    std::from_chars(buffer, end, rounded);
    return NumberToText(rounded, decimalSeparator);
}

std::u16string WithUnit(double x, Unit unit, char16_t decimalSeparator) {
    struct Step {
        double size; // in the base unit
        std::u16string_view name;
    };
    // Largest first; the last also takes what is smaller, zero included.
    static constexpr Step farads[] = {{1e-6, u" μF"}, {1e-9, u" nF"}, {1e-12, u" pF"}};
    static constexpr Step ohms[] = {{1e6, u" MΩ"}, {1e3, u" kΩ"}, {1.0, u" Ω"}};
    static constexpr Step hertz[] = {{1e6, u" MHz"}, {1e3, u" kHz"}, {1.0, u" Hz"}};
    static constexpr Step seconds[] = {
        {1.0, u" s"}, {1e-3, u" ms"}, {1e-6, u" μs"}, {1e-9, u" ns"}};
    const std::span<const Step> steps = unit == Unit::Farad   ? std::span<const Step>(farads)
                                        : unit == Unit::Ohm   ? std::span<const Step>(ohms)
                                        : unit == Unit::Hertz ? std::span<const Step>(hertz)
                                                              : std::span<const Step>(seconds);
    const double magnitude = std::fabs(x);
    const Step *chosen = &steps.back();
    for (const Step &step : steps)
        if (magnitude >= step.size) {
            chosen = &step;
            break;
        }
    return join({SixDigits(x / chosen->size, decimalSeparator), chosen->name});
}

} // namespace korvane
