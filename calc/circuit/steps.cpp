#include "calc/circuit/steps.h"

#include "calc/numbers/capacitorcode.h"
#include "calc/numbers/engineering.h"
#include "calc/numbers/units.h"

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

// A value that passed its first reading: zero where the box is tested for it. A value read
// (not a code's text) that was too small for a double is said to be so.
Fault zeroTest(const NumberReading &reading, bool isValue = true) {
    const Fault fault = faultOf(reading);
    if (fault != Fault::None || reading.value != 0.0)
        return fault;
    return isValue && reading.tooSmall ? Fault::TooSmall : Fault::Zero;
}

// A code that passed the first tests fails in its digits or its power.
Fault codeFaultOf(const NumberReading &farads) {
    const Fault fault = faultOf(farads);
    if (fault == Fault::None)
        return fault;
    return fault == Fault::NotANumber ? Fault::CodeUnreadable : Fault::CodeOutOfRange;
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

// The arithmetic on the values of the three boxes: W, the frequency and its text, the dead time.
void runArithmetic(OscillatorSteps &steps, char16_t separator) {
    steps.capacitance = steps.ct.value;
    steps.timingResistance = steps.rt.value;
    steps.weightedDischarge = WeightedDischarge(steps.rd.value);
    if (!std::isfinite(steps.weightedDischarge)) {
        steps.arithmetic = Fault::WeightedDischarge;
        return;
    }
    const double denominator =
        OscillatorPeriod(steps.capacitance, steps.timingResistance, steps.weightedDischarge);
    if (!std::isfinite(denominator)) {
        steps.arithmetic = Fault::DenominatorOutOfRange;
        return;
    }
    if (denominator == 0.0) {
        // A code of 0 pF passes the tests of CT, which look at the code, not at its value.
        steps.arithmetic =
            steps.capacitance == 0.0 ? Fault::ZeroCapacitance : Fault::ZeroDenominator;
        return;
    }
    steps.frequency = 1.0 / denominator;
    std::optional<std::u16string> frequency;
    if (std::isfinite(steps.frequency))
        frequency = frequencyText(steps.frequency, separator);
    if (!frequency) {
        steps.arithmetic = Fault::Frequency;
        return;
    }
    steps.frequencyText = std::move(*frequency);
    steps.deadTime = DeadTime(steps.capacitance, steps.weightedDischarge);
    if (!std::isfinite(steps.deadTime))
        steps.arithmetic = Fault::DeadTime;
}

// Where the steps meet a box's fault: the empty tests first, then the tests of CT and RT,
// then decoding and scaling; within each, the boxes in their order.
std::size_t stepRank(const BoxReading &reading, Box box) {
    if (reading.validation == Fault::Empty)
        return IndexOf(box);
    if (reading.validation != Fault::None)
        return 3 + IndexOf(box);
    if (reading.conversion != Fault::None)
        return 6 + IndexOf(box);
    return 9 + IndexOf(box);
}

// The result boxes' word for a fault.
std::u16string_view faultText(Fault fault) {
    switch (fault) {
    case Fault::NotANumber:
    case Fault::CodeUnreadable:
        return u"非数字";
    case Fault::Empty:
    case Fault::Zero:
    case Fault::TooSmall:
        return u"无效";
    case Fault::None:
    case Fault::OutOfRange:
    case Fault::CodeOutOfRange:
    case Fault::WeightedDischarge:
    case Fault::ZeroCapacitance:
    case Fault::ZeroDenominator:
    case Fault::DenominatorOutOfRange:
    case Fault::Frequency:
    case Fault::DeadTime:
        break;
    }
    return u"超出范围";
}

// The dead time in the unit that suits its size, cut to four characters: "1.3 μs".
std::u16string deadTimeText(double d, char16_t separator) {
    const UnitStep &step = UnitStepFor(d, Unit::Second);
    return CutNumberText(d * step.perBase, 4, separator, step.name);
}

} // namespace

BoxReading ReadCtBox(std::u16string_view text, char16_t decimalSeparator) {
    const char16_t separator = decimalSeparator;
    BoxReading reading;
    if (text.empty()) {
        reading.validation = Fault::Empty;
        return reading;
    }
    const CapacitorCode code = CapacitorCodeIn(text, separator);
    if (code.number.kind == NumberReading::Kind::NotANumber) {
        const NumberReading farads = ReadEngineeringValue(text, Quantity::Capacitance, separator);
        reading.form = BoxReading::Form::Engineering;
        reading.validation = zeroTest(farads);
        reading.value = farads.value;
        reading.tooSmall = farads.tooSmall;
        return reading;
    }
    reading.form = BoxReading::Form::Code;
    reading.validation = zeroTest(code.number, false);
    if (reading.validation != Fault::None)
        return reading;
    reading.tolerance = code.tolerance;
    const DecodedCode decoded = DecodeCode(code.code, separator);
    reading.codeDigits = decoded.digits;
    reading.codePower = decoded.power;
    reading.conversion = codeFaultOf(decoded.farads);
    reading.value = decoded.farads.value;
    return reading;
}

// RT is tested for zero, with CT; RD is not.
BoxReading ReadResistorBox(Box box, std::u16string_view text, char16_t decimalSeparator) {
    const char16_t separator = decimalSeparator;
    BoxReading reading;
    if (text.empty()) {
        reading.validation = Fault::Empty;
        return reading;
    }
    NumberReading number = TextToNumber(text, separator);
    double scale = box == Box::RT ? 1000.0 : 1.0;
    if (number.kind == NumberReading::Kind::NotANumber) {
        number = ReadEngineeringValue(text, Quantity::Resistance, separator);
        reading.form = BoxReading::Form::Engineering;
        scale = 1.0; // an engineering value is in ohms already
    }
    reading.tooSmall = number.tooSmall;
    if (box == Box::RT)
        reading.validation = zeroTest(number);
    else
        reading.conversion = faultOf(number);
    if (reading.fault() != Fault::None)
        return reading;
    reading.value = number.value * scale;
    if (!std::isfinite(reading.value))
        reading.conversion = Fault::OutOfRange;
    return reading;
}

OscillatorSteps RunOscillatorSteps(std::u16string_view ct, std::u16string_view rt,
                                   std::u16string_view rd, char16_t decimalSeparator) {
    OscillatorSteps steps;
    steps.ct = ReadCtBox(ct, decimalSeparator);
    steps.rt = ReadResistorBox(Box::RT, rt, decimalSeparator);
    steps.rd = ReadResistorBox(Box::RD, rd, decimalSeparator);
    if (steps.ct.fault() == Fault::None && steps.rt.fault() == Fault::None &&
        steps.rd.fault() == Fault::None)
        runArithmetic(steps, decimalSeparator);
    return steps;
}

const BoxReading &ReadingOf(const OscillatorSteps &steps, Box box) {
    return box == Box::CT ? steps.ct : box == Box::RT ? steps.rt : steps.rd;
}

std::array<Box, 3> BoxesInStepOrder(const OscillatorSteps &steps) {
    std::array<Box, 3> boxes = AllBoxes;
    std::sort(boxes.begin(), boxes.end(), [&steps](Box a, Box b) {
        return stepRank(ReadingOf(steps, a), a) < stepRank(ReadingOf(steps, b), b);
    });
    return boxes;
}

OscillatorDisplay DisplayOf(const OscillatorSteps &steps, char16_t decimalSeparator) {
    Fault shown = ReadingOf(steps, BoxesInStepOrder(steps)[0]).fault();
    if (shown == Fault::None)
        shown = steps.arithmetic;
    if (shown != Fault::None)
        return {std::u16string(faultText(shown)), std::u16string(faultText(shown))};
    return {steps.frequencyText, deadTimeText(steps.deadTime, decimalSeparator)};
}

} // namespace korvane
