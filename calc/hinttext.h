// The hints of the five boxes in Simplified Chinese, written from a Circuit: how each box was
// read, what the circuit will do, and why the steps stop; with the number forms they use.
#pragma once

#include "calc/circuit.h"
#include "calc/units.h"

#include <string>

namespace korvane {

// The hints for the five boxes, lines separated by '\n'.
struct CircuitHints {
    std::u16string ct, rt, rd; // how the box was read: "读作 10 nF（代码 10×10³ pF）"
    std::u16string frequency;  // f, each output's frequency, the period, the datasheets'
                               // approximation, the warnings
    std::u16string deadTime;   // the dead time and each output's largest duty cycle
};

CircuitHints HintsFor(const Circuit &circuit, char16_t decimalSeparator);

// Why the steps stop, as a sentence that says what was read: "RT 不是数字", "CT 读作 0 pF（代码
// 0×10¹ pF），0.67 × RT × CT + 1.3 × RD × CT 为零".
std::u16string ReasonText(const Circuit &circuit, const CircuitFault &fault,
                          char16_t decimalSeparator);

// x to six significant digits, trailing zeros dropped: "14641.3", "0.047", "1.5E+20".
std::u16string SixDigits(double x, char16_t decimalSeparator);
// The same to 1 to 15 digits.
std::u16string SignificantDigits(double x, int digits, char16_t decimalSeparator);

// low–high in the unit that suits low, to three significant digits or as many more, up to
// six, as tell the two apart: "13.9–15.4 kHz".
std::u16string RangeText(double low, double high, Unit unit, char16_t decimalSeparator);

// x in the unit of its size, picked like the dead time's: "4.7 nF", "14.6413 kHz".
std::u16string WithUnit(double x, Unit unit, char16_t decimalSeparator);

} // namespace korvane
