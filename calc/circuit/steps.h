// The steps of the calculation one by one: how each box's text was read, where the steps met
// a fault, and the values on the way, for the results, the hints and the tests.
#pragma once

#include "calc/circuit/chip.h"
#include "calc/circuit/oscillator.h"

#include <array>
#include <string>
#include <string_view>

namespace korvane {

// The three boxes the calculation reads.
enum class Box { CT, RT, RD };
inline constexpr std::array<Box, 3> AllBoxes = {Box::CT, Box::RT, Box::RD};

inline constexpr std::size_t IndexOf(Box box) {
    return static_cast<std::size_t>(box);
}

// Why the steps stop, as they record it: at a box, or in the arithmetic on the three values.
enum class Fault {
    None,
    Empty,                 // a box's text is empty
    NotANumber,            // ... is no number
    OutOfRange,            // ... is beyond a double, or is once scaled to ohms
    Zero,                  // CT or RT is zero
    TooSmall,              // CT or RT is too small for a double, and so read as zero
    CodeUnreadable,        // CT's code has no digits or power that read as numbers
    CodeOutOfRange,        // CT's code decodes beyond a double
    WeightedDischarge,     // 1.3 × RD is beyond a double
    ZeroCapacitance,       // CT's code decodes to 0 pF, which makes the denominator zero
    ZeroDenominator,       // 0.67 × RT × CT + 1.3 × RD × CT is zero
    DenominatorOutOfRange, // ... is beyond a double
    Frequency,             // the frequency, or its text, is beyond a double
    DeadTime,              // the dead time is beyond a double
};

// How the steps read one box's text.
struct BoxReading {
    enum class Form { Number, Code, Engineering };
    Form form = Form::Number;
    Fault validation = Fault::None; // found by the tests of the first step
    Fault conversion = Fault::None; // found later: decoding the code, RT in ohms, reading RD
    double value = 0.0;             // farads or ohms, when neither found a fault
    double codeDigits = 0.0;        // a code's digits, in pF
    double codePower = 0.0;         // a code's power of ten
    char16_t tolerance = 0;         // a code's tolerance letter, 0 when it has none
    bool tooSmall = false;          // the number was too small for a double, and read as 0

    [[nodiscard]] Fault fault() const {
        return validation != Fault::None ? validation : conversion;
    }
};

// Everything the steps find on the way to the two texts.
struct OscillatorSteps {
    BoxReading ct, rt, rd;
    Fault arithmetic = Fault::None; // meaningful when no box has a fault
    double capacitance = 0.0;       // farads, CT's value
    double timingResistance = 0.0;  // ohms, RT's value
    double weightedDischarge = 0.0; // ohms, 1.3 × RD
    double frequency = 0.0;         // hertz
    double deadTime = 0.0;          // seconds
    std::u16string frequencyText;   // the frequency's text, when nothing failed
};

// The steps' arithmetic on values, in their order, also for whoever weighs many circuits at
// once: W = RD × 1.3, the period 0.67·R·C + W·C, whose reciprocal is the frequency: the charge
// through RT and the dead time W·C.
inline double WeightedDischarge(double RD) {
    return RD * DischargeWeight;
}
inline double ChargeTime(double C, double R) {
    return (TimingWeight * R) * C;
}
inline double DeadTime(double C, double W) {
    return W * C;
}
inline double OscillatorPeriod(double C, double R, double W) {
    return ChargeTime(C, R) + DeadTime(C, W);
}

// Runs the steps as far as the three texts let them; every box is read, also after a fault.
OscillatorSteps RunOscillatorSteps(std::u16string_view ct, std::u16string_view rt,
                                   std::u16string_view rd, char16_t decimalSeparator);

// The first step for one box, as the calculation takes it: CT as a capacitor code or an
// engineering value; RT in kΩ and RD in Ω, or either as an engineering value in ohms.
BoxReading ReadCtBox(std::u16string_view text, char16_t decimalSeparator);
BoxReading ReadResistorBox(Box box, std::u16string_view text, char16_t decimalSeparator);

// The three boxes in the order in which the steps meet their faults: the empty tests, the
// tests of CT and RT, then decoding and scaling. The boxes without a fault come last.
std::array<Box, 3> BoxesInStepOrder(const OscillatorSteps &steps);

const BoxReading &ReadingOf(const OscillatorSteps &steps, Box box);

// The two texts the steps give: "无效", "非数字" or "超出范围" twice for the first fault in the
// order of the steps ("超出范围" when only the arithmetic failed), else the frequency text and
// the dead-time text, written with the separator the steps were run with.
OscillatorDisplay DisplayOf(const OscillatorSteps &steps, char16_t decimalSeparator);

} // namespace korvane
