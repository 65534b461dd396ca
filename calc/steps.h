// The steps of the calculation one by one: how each box's text was read, where the steps met
// a fault, and the values on the way, for the results, the hints and the tests.
#pragma once

#include "oscillator.h"

#include <array>
#include <string>
#include <string_view>

namespace korvane {

// What stops the steps at a box: an empty text, a text that is not a number, a value beyond
// a double, or a CT or RT of zero.
enum class Fault { None, Empty, NotANumber, OutOfRange, Zero };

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

// The part of the arithmetic that went beyond a double, or gave a frequency of no period.
enum class ArithmeticFault {
    None,
    WeightedDischarge,
    ZeroDenominator,       // 0.67·R·C + W·C is zero
    DenominatorOutOfRange, // ... is beyond a double
    Frequency,
    DeadTime
};

// Everything the steps find on the way to the two texts.
struct OscillatorSteps {
    BoxReading ct, rt, rd;
    ArithmeticFault arithmetic = ArithmeticFault::None; // meaningful when no box has a fault
    double C = 0.0, R = 0.0, W = 0.0, f = 0.0, d = 0.0;
    std::u16string frequency; // the frequency text, when nothing failed
};

// The steps' arithmetic on values, in their order, also for whoever weighs many circuits at
// once: W = RD × 1.3, the period 0.67·R·C + W·C, whose reciprocal is the frequency, and the
// dead time W·C.
inline double WeightedDischarge(double RD) {
    return RD * 1.3;
}
inline double OscillatorPeriod(double C, double R, double W) {
    return (0.67 * R) * C + W * C;
}
inline double DeadTime(double C, double W) {
    return W * C;
}

// Runs the steps as far as the three texts let them; every box is read, also after a fault.
OscillatorSteps RunOscillatorSteps(std::u16string_view ct, std::u16string_view rt,
                                   std::u16string_view rd, char16_t decimalSeparator);

// The three boxes, 0 for CT, 1 for RT and 2 for RD, in the order in which the steps meet their
// faults: the empty tests, the tests of CT and RT, then decoding and scaling. The boxes
// without a fault come last.
std::array<int, 3> BoxesInStepOrder(const OscillatorSteps &steps);

// The reading of box 0, 1 or 2.
const BoxReading &ReadingOf(const OscillatorSteps &steps, int box);

// The two texts the steps give: "无效", "非数字" or "超出范围" twice for the first fault in the
// order of the steps ("超出范围" when only the arithmetic failed), else the frequency text and
// the dead-time text, written with the separator the steps were run with.
OscillatorDisplay DisplayOf(const OscillatorSteps &steps, char16_t decimalSeparator);

} // namespace korvane
