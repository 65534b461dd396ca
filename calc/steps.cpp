#include "steps.h"

#include "capacitorcode.h"
#include "engineering.h"
#include "units.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvane {

namespace {

Fault faultOf(const NumberReading &reading) {
    switch (reading.kind) {
    case NumberReading::Kind::Number:
        return Fault::None;
    case NumberReading::Kind::NotANumber:
        return Fault::NotANumber;
    case NumberReading::Kind::OutOfRange:
        break;
    }
    return Fault::OutOfRange;
}

bool usable(double x) {
    return std::isfinite(x);
}

// A value that passed its first reading: zero where the box is tested for it.
Fault zeroTest(const NumberReading &reading) {
    const Fault fault = faultOf(reading);
    return fault == Fault::None && reading.value == 0.0 ? Fault::Zero : fault;
}

// CT as a capacitor code, or where that gives no number, as an engineering value.
BoxReading readCT(std::u16string_view ct, char16_t separator) {
    BoxReading reading;
    if (ct.empty()) {
        reading.validation = Fault::Empty;
        return reading;
    }
    const CapacitorCode code = CapacitorCodeIn(ct, separator);
    if (code.number.kind == NumberReading::Kind::NotANumber) {
        const NumberReading farads = ReadEngineeringValue(ct, Quantity::Capacitance, separator);
        reading.form = BoxReading::Form::Engineering;
        reading.validation = zeroTest(farads);
        reading.value = farads.value;
        reading.tooSmall = farads.tooSmall;
        return reading;
    }
    reading.form = BoxReading::Form::Code;
    reading.validation = zeroTest(code.number);
    if (reading.validation != Fault::None)
        return reading;
    reading.tolerance = code.tolerance;
    const DecodedCode decoded = DecodeCode(code.code, separator);
    reading.codeDigits = decoded.digits;
    reading.codePower = decoded.power;
    reading.conversion = faultOf(decoded.farads);
    reading.value = decoded.farads.value;
    return reading;
}

// A resistance box: a number in the box's unit (1000 Ω for RT, 1 Ω for RD), or where that
// gives no number, an engineering value in ohms. Only RT is tested for zero, with CT.
BoxReading readResistor(std::u16string_view text, double ohmsPerUnit, bool zeroTested,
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
        scale = 1.0; // an engineering value is in ohms already
    }
    reading.tooSmall = number.tooSmall;
    if (zeroTested)
        reading.validation = zeroTest(number);
    else
        reading.conversion = faultOf(number);
    if (reading.fault() != Fault::None)
        return reading;
    reading.value = number.value * scale;
    if (!usable(reading.value))
        reading.conversion = Fault::OutOfRange;
    return reading;
}

// The frequency in kHz: the text of f is cut to ten characters before it is divided, and
// the quotient is cut again to five.
std::optional<std::u16string> frequencyText(double f, char16_t separator) {
    const NumberReading shown = TextToNumber(CutNumberText(f, 10, separator), separator);
    if (!shown.isNumber())
        return std::nullopt;
    const double k = shown.value / 1000.0;
    if (!usable(k))
        return std::nullopt;
    return CutNumberText(k, 5, separator, u" KHZ");
}

// The arithmetic on the values of the three boxes: W, the frequency and its text, the dead time.
void runArithmetic(OscillatorSteps &steps, char16_t separator) {
    steps.C = steps.ct.value;
    steps.R = steps.rt.value;
    steps.W = WeightedDischarge(steps.rd.value);
    if (!usable(steps.W)) {
        steps.arithmetic = ArithmeticFault::WeightedDischarge;
        return;
    }
    const double denominator = OscillatorPeriod(steps.C, steps.R, steps.W);
    if (!usable(denominator) || denominator == 0.0) {
        steps.arithmetic = usable(denominator) ? ArithmeticFault::ZeroDenominator
                                               : ArithmeticFault::DenominatorOutOfRange;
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
    steps.d = DeadTime(steps.C, steps.W);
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

const std::u16string_view invalidText = u"无效";

std::u16string_view faultText(Fault fault) {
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

// The dead time in the unit that suits its size, cut to four characters: "1.3 μs".
std::u16string deadTimeText(double d, char16_t separator) {
    const UnitStep &step = UnitStepFor(d, Unit::Second);
    return CutNumberText(d * step.perBase, 4, separator, step.name);
}

} // namespace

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
    std::ranges::sort(boxes, {},
                      [&steps](int box) { return stepRank(ReadingOf(steps, box), box); });
    return boxes;
}

OscillatorDisplay DisplayOf(const OscillatorSteps &steps, char16_t decimalSeparator) {
    Fault shown = ReadingOf(steps, BoxesInStepOrder(steps)[0]).fault();
    if (shown == Fault::None && steps.arithmetic != ArithmeticFault::None)
        shown = Fault::OutOfRange;
    if (shown != Fault::None)
        return {std::u16string(faultText(shown)), std::u16string(faultText(shown))};
    return {steps.frequency, deadTimeText(steps.d, decimalSeparator)};
}

} // namespace korvane
