// The preferred values of IEC 60063 that parts are sold in: E6, E12 and E24 for capacitors,
// E12, E24, E48, E96 and E192 for resistors.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace korvane {

enum class CapacitorSeries { E6, E12, E24 };
enum class ResistorSeries { E12, E24, E48, E96, E192 };

// Every series, as a choice lists them.
inline constexpr std::array<CapacitorSeries, 3> AllCapacitorSeries = {
    CapacitorSeries::E6, CapacitorSeries::E12, CapacitorSeries::E24};
inline constexpr std::array<ResistorSeries, 5> AllResistorSeries = {
    ResistorSeries::E12, ResistorSeries::E24, ResistorSeries::E48, ResistorSeries::E96,
    ResistorSeries::E192};

// One decade of a series as whole numbers of its significant digits, smallest first:
// 10, 15, 22, ... for E6 (1.0, 1.5, 2.2), 100, 102, 105, ... for E96 (1.00, 1.02, 1.05).
struct SeriesDecade {
    std::span<const int> digits;
    int significantDigits; // 2, or 3 for E48, E96 and E192
};

SeriesDecade DecadeOf(CapacitorSeries series);
SeriesDecade DecadeOf(ResistorSeries series);

// The series' name, "E12".
std::u16string_view NameOf(CapacitorSeries series);
std::u16string_view NameOf(ResistorSeries series);

// The series that a name such as "E12" or "e96" stands for, blanks around it allowed.
std::optional<CapacitorSeries> CapacitorSeriesNamed(std::u16string_view name);
std::optional<ResistorSeries> ResistorSeriesNamed(std::u16string_view name);

} // namespace korvane
