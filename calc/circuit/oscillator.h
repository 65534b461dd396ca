// The SG3525A oscillator calculation: three input texts in, the frequency and dead-time texts out.
#pragma once

#include "calc/numbers/numbertext.h"

#include <string>
#include <string_view>

namespace korvane {

struct OscillatorDisplay {
    std::u16string frequency; // text for the box F
    std::u16string deadTime;  // text for the box T
};

// ComputeOscillator and DecodeCapacitorCode are the calculation's named entry points and stay
// so, though only the tests call them: the window, the command line and the page ask
// Calculate (calculator.h), which gives these texts and all else a click shows.
//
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

} // namespace korvane
