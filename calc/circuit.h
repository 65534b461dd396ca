// What the circuit of the three boxes will do, told for the tooltips: how each box was read,
// the oscillator and output frequencies, the period, the dead time, the duty limit and where a
// value leaves the datasheets' recommended operating range.
#pragma once

#include "oscillator.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// Where a value lies against its recommended range.
enum class RangeCheck { Within, Negative, Outside };

struct RangeChecks {
    RangeCheck ct = RangeCheck::Within;        // 1 nF to 0.2 μF
    RangeCheck rt = RangeCheck::Within;        // 2 kΩ to 150 kΩ
    RangeCheck rd = RangeCheck::Within;        // 0 Ω to 500 Ω
    RangeCheck frequency = RangeCheck::Within; // 100 Hz to 400 kHz

    bool operator==(const RangeChecks &) const = default;
};

struct Circuit {
    OscillatorSteps steps;        // the readings of the boxes, f and d as the steps found them
    bool computed = false;        // the steps ran to their end: the values below hold
    double outputFrequency = 0.0; // f / 2: the two outputs take turns, one period each
    double period = 0.0;          // 1 / f, in seconds
    double maxDuty = 0.0;         // (1 - d·f) / 2, each output's largest duty cycle
    RangeChecks ranges;
    std::vector<std::u16string> faults; // why the steps stop, in their order: "RT 不是数字"
};

// The same three texts and separator as ComputeOscillator takes.
Circuit DescribeCircuit(std::u16string_view ct, std::u16string_view rt, std::u16string_view rd,
                        char16_t decimalSeparator);

// The hints for the five boxes, in Simplified Chinese, lines separated by '\n'.
struct CircuitHints {
    std::u16string ct, rt, rd; // how the box was read: "读作 10 nF（代码 10×10³ pF）"
    std::u16string frequency;  // f in Hz, each output's frequency, the period, the warnings
    std::u16string deadTime;   // the dead time and each output's largest duty cycle
};

CircuitHints HintsFor(const Circuit &circuit, char16_t decimalSeparator);

// x to six significant digits, trailing zeros dropped: "14641.3", "0.047", "1.5E+20".
std::u16string SixDigits(double x, char16_t decimalSeparator);

// x in the unit of its size, picked like the dead time's: "4.7 nF", "14.6413 kHz".
enum class Unit { Farad, Ohm, Hertz, Second };
std::u16string WithUnit(double x, Unit unit, char16_t decimalSeparator);

} // namespace korvane
