// The SG3525A datasheet's recommended operating ranges of the timing parts and the frequency.
#pragma once

namespace korvane {

struct DatasheetRange {
    double low, high; // inclusive
    [[nodiscard]] constexpr bool holds(double x) const { return x >= low && x <= high; }
};

inline constexpr DatasheetRange CtRange{1e-9, 0.2e-6};        // farads
inline constexpr DatasheetRange RtRange{2e3, 150e3};          // ohms
inline constexpr DatasheetRange RdRange{0.0, 500.0};          // ohms
inline constexpr DatasheetRange FrequencyRange{100.0, 400e3}; // hertz, the oscillator's

} // namespace korvane
