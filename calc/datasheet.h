// The oscillator's recommended operating ranges as the SG3525A's datasheets give them, and how a
// computed value is held against them.
#pragma once

#include <cmath>
#include <limits>

namespace korvane {

struct DatasheetRange {
    double low, high; // inclusive, in farads, ohms or hertz
};

inline constexpr DatasheetRange ctRange{1e-9, 0.2e-6};
inline constexpr DatasheetRange rtRange{2e3, 150e3};
inline constexpr DatasheetRange rdRange{0.0, 500.0};
inline constexpr DatasheetRange frequencyRange{100.0, 400e3};

// x inside range, its bounds included, with a relative margin of four units in the last place:
// a value that is a bound but for the rounding of the arithmetic (400000.00000000006 Hz) is
// inside.
inline bool WithinRange(double x, DatasheetRange range) {
    constexpr double margin = 4 * std::numeric_limits<double>::epsilon();
    return x >= range.low - std::fabs(range.low) * margin &&
           x <= range.high + std::fabs(range.high) * margin;
}

// The datasheets' own approximation of the oscillator frequency, f = 1 / (CT · (0.7 · RT +
// 3 · RD)), in farads and ohms; Korvane's formula weighs RT with 0.67 and RD with 1.3.
inline double DatasheetFrequency(double C, double R, double RD) {
    return 1.0 / (C * (0.7 * R + 3.0 * RD));
}

} // namespace korvane
