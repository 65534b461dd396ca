// The SG3525A oscillator calculation: three input texts in, the frequency and dead-time texts out.
#pragma once

#include "numbertext.h"

#include <array>
#include <string>
#include <string_view>

namespace korvane {

struct OscillatorDisplay {
    std::u16string frequency; // text for the box F
    std::u16string deadTime;  // text for the box T
};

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

    [[nodiscard]] Fault fault() const {
        return validation != Fault::None ? validation : conversion;
    }
};

// The part of the arithmetic that went beyond a double, or gave a frequency of no period.
enum class ArithmeticFault { None, WeightedDischarge, ZeroDenominator, Frequency, DeadTime };

// Everything the steps find on the way to the two texts.
struct OscillatorSteps {
    BoxReading ct, rt, rd;
    ArithmeticFault arithmetic = ArithmeticFault::None; // meaningful when no box has a fault
    double C = 0.0, R = 0.0, W = 0.0, f = 0.0, d = 0.0;
    std::u16string frequency; // the frequency text, when nothing failed
};

// Runs the steps as far as the three texts let them; every box is read, also after a fault.
OscillatorSteps RunOscillatorSteps(std::u16string_view ct, std::u16string_view rt,
                                   std::u16string_view rd, char16_t decimalSeparator);

// The three boxes, 0 for CT, 1 for RT and 2 for RD, in the order in which the steps meet their
// faults: the empty tests, the tests of CT and RT, then decoding and scaling. The boxes
// without a fault come last.
std::array<int, 3> BoxesInStepOrder(const OscillatorSteps &steps);

// The reading of box 0, 1 or 2.
const BoxReading &ReadingOf(const OscillatorSteps &steps, int box);

// Uses the decimal separator of the user's locale, as the C library reports it
// (localeconv()) after the program's start has called setlocale(LC_ALL, "").
// The library itself never calls setlocale.
OscillatorDisplay ComputeOscillator(std::u16string_view ct, std::u16string_view rt,
                                    std::u16string_view rd);
// Same, with the decimal separator given (u'.' or u',').
OscillatorDisplay ComputeOscillator(std::u16string_view ct, std::u16string_view rt,
                                    std::u16string_view rd, char16_t decimalSeparator);

// The capacitance in farads that a capacitor code such as "103" (10 × 10^3 pF) stands for:
// the first two characters are the digits, the last one the power of ten.
NumberReading DecodeCapacitorCode(std::u16string_view ct, char16_t decimalSeparator);

// The capacitor code inside a CT text as typed: without surrounding blanks and, where that
// is not a number by itself, without one trailing tolerance letter ("103J", "473 k").
std::u16string_view CapacitorCodeOf(std::u16string_view ct, char16_t decimalSeparator);

// The decimal separator of the C library's current locale: ',' where it says so, else '.'.
char16_t LocaleDecimalSeparator();

} // namespace korvane
