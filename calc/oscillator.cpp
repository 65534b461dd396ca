#include "oscillator.h"

#include "chars.h"
#include "engineering.h"

#include <clocale>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace korvane {

namespace {

std::optional<Fault> faultOf(const NumberReading &reading) {
    switch (reading.kind) {
    case NumberReading::Kind::Number:
        return std::nullopt;
    case NumberReading::Kind::NotANumber:
        return Fault::NotANumber;
    case NumberReading::Kind::OutOfRange:
        break;
    }
    return Fault::OutOfRange;
}

const std::u16string invalidText = u"无效";

std::u16string faultText(Fault fault) {
    switch (fault) {
    case Fault::NotANumber:
        return u"非数字";
    case Fault::OutOfRange:
        return u"超出范围";
    case Fault::None:
    case Fault::Empty:
    case Fault::Zero:
        break;
    }
    return invalidText;
}

bool isToleranceLetter(char16_t c) {
    c = AsciiForm(c);
    for (const char16_t letter : std::u16string_view(u"BCDFGJKMZbcdfgjkmz"))
        if (c == letter)
            return true;
    return false;
}

// The dead time in the unit that suits its size, cut to four characters: "1.3 μs".
std::u16string deadTimeText(double d, char16_t separator) {
    const double magnitude = std::fabs(d);
    if (magnitude >= 1.0)
        return CutNumberText(d, 4, separator, u" s");
    if (magnitude >= 1e-3)
        return CutNumberText(d * 1e3, 4, separator, u" ms");
    if (magnitude >= 1e-6)
        return CutNumberText(d * 1e6, 4, separator, u" μs");
    return CutNumberText(d * 1e9, 4, separator, u" ns");
}

// The frequency in kHz: the text of f is cut to ten characters before it is divided, and
// the quotient is cut again to five.
std::optional<std::u16string> frequencyText(double f, char16_t separator) {
    const NumberReading shown = TextToNumber(CutNumberText(f, 10, separator), separator);
    if (!shown.isNumber())
        return std::nullopt;
    const double k = shown.value / 1000.0;
    if (!std::isfinite(k))
        return std::nullopt;
    return CutNumberText(k, 5, separator, u" KHZ");
}

bool usable(double x) {
    return std::isfinite(x);
}

// The capacitor code inside a CT text, and what it reads as.
struct Code {
    std::u16string_view text;
    NumberReading number;
};

Code codeOf(std::u16string_view ct, char16_t separator) {
    const std::u16string_view trimmed = TrimBlanks(ct);
    const NumberReading number = TextToNumber(trimmed, separator);
    if (number.kind != NumberReading::Kind::NotANumber || trimmed.empty() ||
        !isToleranceLetter(trimmed.back()))
        return {trimmed, number};
    const std::u16string_view digits = TrimBlanks(trimmed.substr(0, trimmed.size() - 1));
    const NumberReading withoutLetter = TextToNumber(digits, separator);
    if (withoutLetter.kind == NumberReading::Kind::NotANumber)
        return {trimmed, number};
    return {digits, withoutLetter};
}

// 10^e; the powers a code can name are exact in a table, as pow would give them.
double powerOfTen(double e) {
    constexpr double exact[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (e >= 0 && e <= 9 && e == std::floor(e))
        return exact[static_cast<int>(e)];
    return std::pow(10.0, e);
}

// A code's digits and power as read, and the farads they make.
struct Decoded {
    double digits = 0.0;
    double power = 0.0;
    NumberReading farads;
};

Decoded decodeCode(std::u16string_view code, char16_t separator) {
    Decoded decoded;
    const NumberReading digits = TextToNumber(LeftChars(code, 2), separator);
    if (!digits.isNumber()) {
        decoded.farads = digits;
        return decoded;
    }
    decoded.digits = digits.value;
    const NumberReading power = TextToNumber(RightChars(code, 1), separator);
    if (!power.isNumber()) {
        decoded.farads = power;
        return decoded;
    }
    decoded.power = power.value;
    const double farads = (digits.value * powerOfTen(power.value)) / 1e12;
    decoded.farads = usable(farads) ? NumberReading{NumberReading::Kind::Number, farads}
                                    : NumberReading{NumberReading::Kind::OutOfRange, 0.0};
    return decoded;
}

// CT as a capacitor code, or where that gives no number, as an engineering value.
BoxReading readCT(std::u16string_view ct, char16_t separator) {
    BoxReading reading;
    if (ct.empty()) {
        reading.validation = Fault::Empty;
        return reading;
    }
    const auto [code, number] = codeOf(ct, separator);
    if (number.kind == NumberReading::Kind::NotANumber) {
        const NumberReading farads = ReadEngineeringValue(ct, Quantity::Capacitance, separator);
        reading.form = BoxReading::Form::Engineering;
        reading.validation = faultOf(farads).value_or(Fault::None);
        if (reading.validation == Fault::None && farads.value == 0.0)
            reading.validation = Fault::Zero;
        reading.value = farads.value;
        return reading;
    }
    reading.form = BoxReading::Form::Code;
    reading.validation = faultOf(number).value_or(Fault::None);
    if (reading.validation == Fault::None && number.value == 0.0)
        reading.validation = Fault::Zero;
    if (reading.validation != Fault::None)
        return reading;
    const std::u16string_view trimmed = TrimBlanks(ct);
    if (code.size() != trimmed.size())
        reading.tolerance = AsciiForm(trimmed.back());
    const Decoded decoded = decodeCode(code, separator);
    reading.codeDigits = decoded.digits;
    reading.codePower = decoded.power;
    reading.conversion = faultOf(decoded.farads).value_or(Fault::None);
    reading.value = decoded.farads.value;
    return reading;
}

// A resistance box: a number in the box's unit (1000 Ω for RT, 1 Ω for RD), or where that
// gives no number, an engineering value in ohms. Only RT is tested for zero, with CT.
BoxReading readResistor(std::u16string_view text, double ohmsPerUnit, bool zeroTest,
                        char16_t separator) {
    BoxReading reading;
    if (text.empty()) {
        reading.validation = Fault::Empty;
        return reading;
    }
    NumberReading number = TextToNumber(text, separator);
    double scale = ohmsPerUnit;
    if (number.kind == NumberReading::Kind::NotANumber) {
        number = ReadEngineeringValue(text, Quantity::Resistance, separator);
        reading.form = BoxReading::Form::Engineering;
        scale = 1.0;
    }
    Fault &found = zeroTest ? reading.validation : reading.conversion;
    found = faultOf(number).value_or(Fault::None);
    if (found != Fault::None)
        return reading;
    if (zeroTest && number.value == 0.0) {
        reading.validation = Fault::Zero;
        return reading;
    }
    // An engineering value is in ohms already: its scale is 1.
    reading.value = number.value * scale;
    if (!usable(reading.value))
        reading.conversion = Fault::OutOfRange;
    return reading;
}

// The arithmetic on the values of the three boxes: W, the frequency and its text, the dead time.
void runArithmetic(OscillatorSteps &steps, char16_t separator) {
    steps.C = steps.ct.value;
    steps.R = steps.rt.value;
    steps.W = steps.rd.value * 1.3;
    if (!usable(steps.W)) {
        steps.arithmetic = ArithmeticFault::WeightedDischarge;
        return;
    }
    const double denominator = (0.67 * steps.R) * steps.C + steps.W * steps.C;
    if (!usable(denominator) || denominator == 0.0) {
        steps.arithmetic = ArithmeticFault::ZeroDenominator;
        return;
    }
    steps.f = 1.0 / denominator;
    std::optional<std::u16string> frequency;
    if (usable(steps.f))
        frequency = frequencyText(steps.f, separator);
    if (!frequency) {
        steps.arithmetic = ArithmeticFault::Frequency;
        return;
    }
    steps.frequency = std::move(*frequency);
    steps.d = steps.W * steps.C;
    if (!usable(steps.d))
        steps.arithmetic = ArithmeticFault::DeadTime;
}

// Where the steps meet a box's fault: the empty tests first, then the tests of CT and RT,
// then decoding and scaling; within each, the boxes in their order.
int stepRank(const BoxReading &reading, int box) {
    if (reading.validation == Fault::Empty)
        return box;
    if (reading.validation != Fault::None)
        return 3 + box;
    if (reading.conversion != Fault::None)
        return 6 + box;
    return 9 + box;
}

} // namespace

std::u16string_view CapacitorCodeOf(std::u16string_view ct, char16_t decimalSeparator) {
    return codeOf(ct, decimalSeparator).text;
}

NumberReading DecodeCapacitorCode(std::u16string_view ct, char16_t decimalSeparator) {
    return decodeCode(codeOf(ct, decimalSeparator).text, decimalSeparator).farads;
}

OscillatorSteps RunOscillatorSteps(std::u16string_view ct, std::u16string_view rt,
                                   std::u16string_view rd, char16_t decimalSeparator) {
    OscillatorSteps steps;
    steps.ct = readCT(ct, decimalSeparator);
    steps.rt = readResistor(rt, 1000.0, true, decimalSeparator);
    steps.rd = readResistor(rd, 1.0, false, decimalSeparator);
    if (steps.ct.fault() == Fault::None && steps.rt.fault() == Fault::None &&
        steps.rd.fault() == Fault::None)
        runArithmetic(steps, decimalSeparator);
    return steps;
}

const BoxReading &ReadingOf(const OscillatorSteps &steps, int box) {
    return box == 0 ? steps.ct : box == 1 ? steps.rt : steps.rd;
}

std::array<int, 3> BoxesInStepOrder(const OscillatorSteps &steps) {
    std::array<int, 3> boxes = {0, 1, 2};
    const auto before = [&steps](int a, int b) {
        return stepRank(ReadingOf(steps, a), a) < stepRank(ReadingOf(steps, b), b);
    };
    // Three boxes: an insertion sort.
    for (std::size_t i = 1; i < boxes.size(); ++i)
        for (std::size_t j = i; j > 0 && before(boxes[j], boxes[j - 1]); --j)
            std::swap(boxes[j], boxes[j - 1]);
    return boxes;
}

OscillatorDisplay ComputeOscillator(std::u16string_view ct, std::u16string_view rt,
                                    std::u16string_view rd, char16_t decimalSeparator) {
    const auto shown = [](Fault fault) {
        return OscillatorDisplay{faultText(fault), faultText(fault)};
    };
    // A missing value is answered before any text is read.
    if (ct.empty() || rt.empty() || rd.empty())
        return shown(Fault::Empty);
    // The boxes in the order of BoxesInStepOrder, each read once the earlier tests passed.
    OscillatorSteps steps;
    steps.ct = readCT(ct, decimalSeparator);
    if (steps.ct.validation != Fault::None)
        return shown(steps.ct.validation);
    steps.rt = readResistor(rt, 1000.0, true, decimalSeparator);
    if (steps.rt.validation != Fault::None)
        return shown(steps.rt.validation);
    if (steps.ct.conversion != Fault::None)
        return shown(steps.ct.conversion);
    if (steps.rt.conversion != Fault::None)
        return shown(steps.rt.conversion);
    steps.rd = readResistor(rd, 1.0, false, decimalSeparator);
    if (steps.rd.conversion != Fault::None)
        return shown(steps.rd.conversion);
    runArithmetic(steps, decimalSeparator);
    if (steps.arithmetic != ArithmeticFault::None)
        return shown(Fault::OutOfRange);
    return {std::move(steps.frequency), deadTimeText(steps.d, decimalSeparator)};
}

OscillatorDisplay ComputeOscillator(std::u16string_view ct, std::u16string_view rt,
                                    std::u16string_view rd) {
    // The locale is queried on each call, so a later setlocale takes effect.
    return ComputeOscillator(ct, rt, rd, LocaleDecimalSeparator());
}

char16_t LocaleDecimalSeparator() {
    const std::lconv *conventions = std::localeconv();
    // Just an exact "," counts; a null pointer or any other string falls back to '.'.
    const bool comma = conventions != nullptr && conventions->decimal_point != nullptr &&
                       std::strcmp(conventions->decimal_point, ",") == 0;
    return comma ? u',' : u'.';
}

} // namespace korvane
