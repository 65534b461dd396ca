// The texts of a design's targets, as the design window and the command line read them: a
// frequency ("100k", "100kHz", "0.1M"), a time ("500n", "0.5u", "0.5μs"), a percentage ("10",
// "±10%") and a count.
#pragma once

#include "calc/design/design.h"

#include <optional>
#include <string_view>
#include <vector>

namespace korvane {

// Why a target's text does not read.
enum class InputFault {
    None,
    Empty,      // nothing but blanks
    NotANumber, // not a number in any form the box takes
    WrongUnit,  // a time where a frequency is wanted, or the other way round
    OutOfRange, // beyond a double
    NotWhole,   // a count with a fraction
};

struct InputReading {
    InputFault fault = InputFault::None;
    double value = 0.0; // hertz, seconds, percent or the count, when fault is None

    [[nodiscard]] bool isValue() const { return fault == InputFault::None; }
};

// A frequency in hertz: a number, then if at all a prefix k, K or M and the unit Hz in any
// case, a blank allowed before them ("100k", "100 kHz", "14.64 KHZ", "0.1M"); or a prefix in
// place of the decimal separator ("4k7"). Full-width forms count as their ASCII ones, and '.'
// is a separator whatever decimalSeparator is, as in Form1's boxes.
InputReading ReadFrequency(std::u16string_view text, char16_t decimalSeparator);

// A time in seconds, written like a frequency with the prefixes m, u or U, µ or μ, n or N, p
// and the unit s ("500n", "0.5u", "0.5 μs", "1.3ms").
InputReading ReadTime(std::u16string_view text, char16_t decimalSeparator);

// A percentage: a number with, if at all, '±' before it and '%' after it ("10", "±5 %").
InputReading ReadPercent(std::u16string_view text, char16_t decimalSeparator);

// A whole number such as a count of candidates ("10"), within ±1e9: one beyond, a double's range
// too, reads as 1e9 of its sign, for the count's limit to refuse.
InputReading ReadCount(std::u16string_view text);

// The target whose text is read, and the box or option that holds it; the design reads the
// fixed CT itself, as Form1's CT box takes it.
enum class DesignInput {
    Frequency,
    DeadTime,
    Deviation,
    Count,
    CtTolerance,
    ResistorTolerance,
    FixedCt
};

// A tolerance in per cent that a spread can take ("5", "±1 %"), the same below and above: a
// number that is negative, not finite or 100 or more is out of range.
InputReading ReadTolerance(std::u16string_view text, char16_t decimalSeparator);

// The targets' texts as a face has them, and its choices.
struct DesignTargetTexts {
    std::u16string_view frequency; // "100k"
    FrequencyTarget frequencyOf = FrequencyTarget::Oscillator;
    std::u16string_view deadTime;                 // "500n"
    std::optional<std::u16string_view> deviation; // "10"; none: the design's default
    std::optional<std::u16string_view> count;     // "10"; none: the design's default
    CapacitorSeries capacitorSeries = DesignTargets{}.capacitorSeries;
    ResistorSeries resistorSeries = DesignTargets{}.resistorSeries;
    std::u16string_view fixedCt; // a CT the designer has; blanks: any CT
};

// A target whose text does not read, and why.
struct TargetFault {
    DesignInput input;
    InputFault fault;

    bool operator==(const TargetFault &) const = default;
};

struct TargetsReading {
    DesignTargets targets;           // holds when faults is empty
    std::vector<TargetFault> faults; // every target that does not read, in the order above
};

// The targets of the texts, every fault with its target. A count beyond the design's limits
// is left for the design to refuse.
TargetsReading ReadDesignTargets(const DesignTargetTexts &texts, char16_t decimalSeparator);

} // namespace korvane
