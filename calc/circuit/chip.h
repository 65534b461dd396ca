// The SG3525A's facts that the calculation, the hints, the misreadings and the design all take:
// the formula's weights, the datasheets' recommended ranges and their own approximation with
// its test point. Each is written here once; every text that names one writes it from here.
#pragma once

#include <cmath>
#include <limits>

namespace korvane {

// The weights of RT and RD in the oscillator period, 0.67 · RT · CT + 1.3 · RD · CT: the charge
// of CT through RT, and its discharge through RD, which is the dead time.
inline constexpr double TimingWeight = 0.67;
inline constexpr double DischargeWeight = 1.3;

// A datasheet's recommended operating range, in farads, ohms or hertz, its bounds included.
struct Range {
    double low, high;
};

// The oscillator's recommended operating conditions, as the datasheets print them: CT 1 nF to
// 0.2 μF, RT 2 to 150 kΩ, RD 0 to 500 Ω, the oscillator frequency 100 Hz to 400 kHz.
inline constexpr Range ctRange = {1e-9, 0.2e-6};
inline constexpr Range rtRange = {2e3, 150e3};
inline constexpr Range rdRange = {0.0, 500.0};
inline constexpr Range frequencyRange = {100.0, 400e3};

// The smallest discharge resistor that is fitted: below 1 Ω there is only the wire link, 0 Ω.
inline constexpr double SmallestDischargeResistor = 1.0;

// Whether x lies inside a range, its bounds included, with a relative margin of four units in
// the last place: a value that is a bound but for the rounding of the arithmetic
// (400000.00000000006 Hz) is inside. Every test against a range decides so.
inline bool WithinRange(double x, Range range) {
    constexpr double margin = 4 * std::numeric_limits<double>::epsilon();
    return x >= range.low - std::fabs(range.low) * margin &&
           x <= range.high + std::fabs(range.high) * margin;
}

// The datasheets' own approximation of the frequency, 1 / (CT · (0.7 · RT + 3 · RD)), where
// the formula above weighs RT with 0.67 and RD with 1.3.
inline constexpr double DatasheetTimingWeight = 0.7;
inline constexpr double DatasheetDischargeWeight = 3.0;

// The test point the datasheets give for their approximation: RT 3.6 kΩ, CT 10 nF and RD 0
// make about 40 kHz.
struct TestPoint {
    double ct, rt, rd; // farads, ohms, ohms
    double frequency;  // hertz, as the datasheets round it
};
inline constexpr TestPoint DatasheetTestPoint = {10e-9, 3.6e3, 0.0, 40e3};

} // namespace korvane
