// The capacitor code inside a CT text ("103J": 10 × 10³ pF, tolerance J), what it decodes to,
// how a capacitance is written as one, and the tolerance letters of parts lists with what each
// allows.
#pragma once

#include "calc/numbers/numbertext.h"

#include <array>
#include <string>
#include <string_view>

namespace korvane {

// What a tolerance letter allows, below and above the value: picofarads or per cent. B, C and
// D allow picofarads on a capacitor below 10 pF and per cent from 10 pF up.
struct Tolerance {
    enum class Kind { Picofarads, Percent };
    char16_t letter;    // upper case; the lower-case letter means the same
    Kind below10pF;     // on a capacitor below 10 pF
    Kind from10pF;      // on one of 10 pF or more
    double minus, plus; // both positive

    // The kind on a capacitor of that many farads.
    [[nodiscard]] Kind kindFor(double farads) const;
};

inline constexpr std::array<Tolerance, 9> toleranceLetters = {{
    {u'B', Tolerance::Kind::Picofarads, Tolerance::Kind::Percent, 0.1, 0.1},
    {u'C', Tolerance::Kind::Picofarads, Tolerance::Kind::Percent, 0.25, 0.25},
    {u'D', Tolerance::Kind::Picofarads, Tolerance::Kind::Percent, 0.5, 0.5},
    {u'F', Tolerance::Kind::Percent, Tolerance::Kind::Percent, 1, 1},
    {u'G', Tolerance::Kind::Percent, Tolerance::Kind::Percent, 2, 2},
    {u'J', Tolerance::Kind::Percent, Tolerance::Kind::Percent, 5, 5},
    {u'K', Tolerance::Kind::Percent, Tolerance::Kind::Percent, 10, 10},
    {u'M', Tolerance::Kind::Percent, Tolerance::Kind::Percent, 20, 20},
    {u'Z', Tolerance::Kind::Percent, Tolerance::Kind::Percent, 20, 80},
}};

// The tolerance of a letter of either case, in its ASCII or full-width form; nullptr for a
// character that names none.
const Tolerance *ToleranceOfLetter(char16_t letter);

// A CT text taken apart: the code without the surrounding blanks and, where that is not a
// number by itself, without one trailing tolerance letter ("103J", "473 k").
struct CapacitorCode {
    std::u16string_view code;
    NumberReading number;   // the code read as a number
    char16_t tolerance = 0; // the letter in its ASCII form, as typed; 0 when there is none
};

CapacitorCode CapacitorCodeIn(std::u16string_view ct, char16_t decimalSeparator);

// A code's first two characters as its digits, its last one as the power of ten, and the
// farads they make: (digits × 10^power) / 10^12, first the power, then the product.
struct DecodedCode {
    double digits = 0.0; // as read; meaningful once they are a number
    double power = 0.0;  // as read; meaningful once it is a number
    NumberReading farads;
};

DecodedCode DecodeCode(std::u16string_view code, char16_t decimalSeparator);

// The code of digits × 10^power pF, with the tolerance letter after it where one is given:
// "472" for 47 and 2. Empty unless digits is 10 to 99 and power 0 to 9.
std::u16string CapacitorCodeOf(int digits, int power, char16_t tolerance = 0);

// The code of a capacitance that two digits and a power hold but for the last bits of a double
// ("472" for 4.7 nF), with the tolerance letter after it where one is given; empty for one they
// do not hold (4.75 nF, 4.7 pF, 1 F).
std::u16string CapacitorCodeFor(double farads, char16_t tolerance = 0);

} // namespace korvane
