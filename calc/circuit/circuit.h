// What the circuit of the three boxes will do: the output frequency, the period and the duty
// limit that follow from the steps, where a value leaves the datasheets' recommended operating
// range, and why the steps stop where they do, as values and codes.
#pragma once

#include "calc/circuit/steps.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace korvane {

// A datasheet's recommended operating range, in farads, ohms or hertz.
struct Range {
    double low, high;
};

inline constexpr Range ctRange = {1e-9, 0.2e-6};
inline constexpr Range rtRange = {2e3, 150e3};
inline constexpr Range rdRange = {0.0, 500.0};
inline constexpr Range frequencyRange = {100.0, 400e3};

// x inside range, its bounds included, with a relative margin of four units in the last place:
// a value that is a bound but for the rounding of the arithmetic (400000.00000000006 Hz) is
// inside.
inline bool WithinRange(double x, Range range) {
    constexpr double margin = 4 * std::numeric_limits<double>::epsilon();
    return x >= range.low - std::fabs(range.low) * margin &&
           x <= range.high + std::fabs(range.high) * margin;
}

// Where a value lies against its recommended range.
enum class RangeCheck { Within, Negative, Outside };

struct RangeChecks {
    RangeCheck ct = RangeCheck::Within;
    RangeCheck rt = RangeCheck::Within;
    RangeCheck rd = RangeCheck::Within;
    RangeCheck frequency = RangeCheck::Within;

    bool operator==(const RangeChecks &) const = default;
};

// A fault at the box it names, or in the arithmetic where box is empty.
struct CircuitFault {
    Fault reason = Fault::None;
    std::optional<Box> box;

    bool operator==(const CircuitFault &) const = default;
};

struct Circuit {
    OscillatorSteps steps;        // the readings of the boxes, the values as the steps found them
    bool computed = false;        // the steps ran to their end: the values below hold
    double outputFrequency = 0.0; // f / 2: the two outputs take turns, one period each
    double period = 0.0;          // 1 / f, in seconds
    double maxDuty = 0.0;         // (1 - d·f) / 2, each output's largest duty cycle
    // The datasheets' own approximation, 1 / (CT · (0.7 · RT + 3 · RD)), where Korvane weighs
    // RT with 0.67 and RD with 1.3; infinite or not a number where it has no value.
    double datasheetFrequency = 0.0;
    RangeChecks ranges;
    std::vector<CircuitFault> faults; // why the steps stop, in their order
};

Circuit DescribeCircuit(const OscillatorSteps &steps);

// The datasheets' own approximation of the frequency, 1 / (CT · (0.7 · RT + 3 · RD)).
inline constexpr double DatasheetTimingWeight = 0.7;
inline constexpr double DatasheetDischargeWeight = 3.0;
inline double DatasheetFrequency(double C, double R, double RD) {
    return 1.0 / (C * (DatasheetTimingWeight * R + DatasheetDischargeWeight * RD));
}

// Each output's frequency and largest duty cycle for an oscillator of f hertz whose dead time
// is d seconds.
inline double OutputFrequency(double f) {
    return f / 2.0;
}
inline double MaxDuty(double f, double d) {
    return (1.0 - d * f) / 2.0;
}

} // namespace korvane
