// What the circuit of the three boxes will do: the output frequency, the period and the duty
// limit that follow from the steps, where a value leaves the datasheets' recommended operating
// range, and why the steps stop where they do, as values and codes.
#pragma once

#include "calc/circuit/chip.h"
#include "calc/circuit/steps.h"

#include <optional>
#include <vector>

namespace korvane {

// Where a value lies against its recommended range.
enum class RangeCheck { Within, Negative, Outside };

struct RangeChecks {
    RangeCheck ct = RangeCheck::Within;
    RangeCheck rt = RangeCheck::Within;
    RangeCheck rd = RangeCheck::Within;
    RangeCheck frequency = RangeCheck::Within;

    bool operator==(const RangeChecks &) const = default;
};

// A negative part, which no real circuit has: such a circuit does not run, and has no outputs
// to tell of.
inline bool AnyNegativePart(const RangeChecks &r) {
    return r.ct == RangeCheck::Negative || r.rt == RangeCheck::Negative ||
           r.rd == RangeCheck::Negative;
}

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
