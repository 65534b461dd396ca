// The texts of a design's targets, as the design window and the command line read them: a
// frequency ("100k", "100kHz", "0.1M"), a time ("500n", "0.5u", "0.5μs"), a percentage ("10",
// "±10%") and a count.
#pragma once

#include "calc/design/design.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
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

// The number of a percentage as typed, without the '±' before it, the '%' after it and the
// blanks around them: what a link carries of the box ("±10%" gives "10"), which reads as the
// box does. A text that is no percentage comes back trimmed, to be refused where it is read.
std::u16string_view PercentNumber(std::u16string_view text);

// A whole number such as a count of candidates ("10"), within ±1e9: one beyond, a double's range
// too, reads as 1e9 of its sign, for the count's limit to refuse.
InputReading ReadCount(std::u16string_view text);

// An input of the design's question: a target whose text is read, and the box or option that
// holds it (the design reads the parts one has itself, as Form1's boxes take them), or a
// choice. Each has its entry in the question's table (calc/answers/designquestion.h).
enum class DesignInput {
    Frequency,
    DeadTime,
    Deviation,
    Count,
    CtTolerance,
    ResistorTolerance,
    FixedCt,
    MaxFrequencyError,
    FixedRt,
    FixedRd,
    // The choices.
    FrequencyOf,
    DeadTimeMode,
    Formula,
    CapacitorSeries,
    ResistorSeries,
    // The bench: the sign-off's order, a measured board, the trimmer.
    Rank,
    BoardCt,
    BoardRt,
    BoardRd,
    MeasuredFrequency,
    MeasuredDeadTime,
    Trim,
    TrimTolerance,
};

// The names programs know an input and a reading's fault by, in the order of their enums; each
// is the code's own name: an input's key in the JSON, its box's name in the windows and the page.
inline constexpr std::array<std::u16string_view, 23> DesignInputNames = {
    u"frequency",   u"deadTime",          u"deviation",     u"count",
    u"ctTolerance", u"resistorTolerance", u"fixedCt",       u"maxFrequencyError",
    u"fixedRt",     u"fixedRd",           u"frequencyOf",   u"deadTimeMode",
    u"formula",     u"capacitorSeries",   u"resistorSeries", u"rank",
    u"boardCt",     u"boardRt",           u"boardRd",       u"measuredFrequency",
    u"measuredDeadTime", u"trim",         u"trimTolerance"};
inline constexpr std::array<std::u16string_view, 6> InputFaultNames = {
    u"none", u"empty", u"notANumber", u"wrongUnit", u"outOfRange", u"notWhole"};
static_assert(DesignInputNames.size() == static_cast<std::size_t>(DesignInput::TrimTolerance) + 1);
static_assert(InputFaultNames.size() == static_cast<std::size_t>(InputFault::NotWhole) + 1);

constexpr std::u16string_view NameOf(DesignInput input) {
    return DesignInputNames[static_cast<std::size_t>(input)];
}
constexpr std::u16string_view NameOf(InputFault fault) {
    return InputFaultNames[static_cast<std::size_t>(fault)];
}

// Whether an input is read as a percentage (ReadPercent, ReadTolerance): the deviation, the
// bound of the worst frequency error and the tolerances.
bool IsPercentage(DesignInput input);

// An input's text as a link carries it, which reads as the text does: a percentage's number
// alone ("±10%" gives "10"), every other text as it is.
std::u16string_view LinkText(DesignInput input, std::u16string_view text);

// A link's text as an input's box shows it, the way back: a percentage's number that reads as
// one of 0 or more with its '±' and '%' ("10" gives "±10%", as the box's default is written),
// every other text as it is.
std::u16string BoxTextOfLink(DesignInput input, std::u16string_view text, char16_t decimalSeparator);

// A tolerance in per cent that a spread can take ("5", "±1 %"), the same below and above: a
// number that is negative, not finite or 100 or more is out of range.
InputReading ReadTolerance(std::u16string_view text, char16_t decimalSeparator);

// The values of a list of parts the designer has, as a box takes it: apart by blanks or ';'
// (or its full-width form), never ',', the decimal separator of many locales.
// "472 ; 4n7  103" is {"472", "4n7", "103"}.
std::vector<std::u16string> SplitPartList(std::u16string_view text);

// A list of parts cut to a box's length (MaxTextLength) after its last whole value: what the box
// keeps, and the values left out, as typed. A value the cut would part is left out whole, so
// that no value is taken that nobody listed ("4.7" never becomes "4").
struct CutList {
    std::u16string kept;
    std::vector<std::u16string> leftOut;
};
CutList CutPartList(std::u16string_view text);

// The targets' texts as a face has them, and its choices.
struct DesignTargetTexts {
    std::u16string frequency; // "100k"
    FrequencyTarget frequencyOf = FrequencyTarget::Oscillator;
    DeadTimeMode deadTimeMode = DeadTimeMode::Target;
    std::u16string deadTime;                 // "500n": the target, or the floor
    std::optional<std::u16string> deviation; // "10"; none: the design's default
    std::optional<std::u16string> count;     // "10"; none: the design's default
    // The worst frequency error allowed with AtLeast, "±10%"; none: the design's default.
    std::optional<std::u16string> maxFrequencyError;
    DesignFormula formula = DesignFormula::Program;
    CapacitorSeries capacitorSeries = DesignTargets{}.capacitorSeries;
    ResistorSeries resistorSeries = DesignTargets{}.resistorSeries;
    // The parts the designer has, lists as SplitPartList takes them; blanks: any of the series.
    std::u16string fixedCt, fixedRt, fixedRd;
    SignOffRank rank = SignOffRank::DeadTime;
    // A board built and measured: its parts as Form1's boxes take them and the frequency it ran
    // at (in the target's terms), with its dead time if measured. All blank: no board.
    std::u16string boardCt, boardRt, boardRd, measuredFrequency, measuredDeadTime;
    // RT as a fixed resistor and a trimmer, whose tolerance is "±20%"; none: the default.
    bool trim = false;
    std::optional<std::u16string> trimTolerance;
};

// A target whose text does not read, and why.
struct TargetFault {
    DesignInput input;
    InputFault fault;

    bool operator==(const TargetFault &) const = default;
};

struct TargetsReading {
    DesignTargets targets; // holds when faults is empty
    // Every target that does not read, in the order of DesignTargetTexts: the frequency, the dead
    // time, the deviation, the count, the error's bound.
    std::vector<TargetFault> faults;
};

// The targets of the texts, every fault with its target. A count beyond the design's limits
// is left for the design to refuse.
TargetsReading ReadDesignTargets(const DesignTargetTexts &texts, char16_t decimalSeparator);

} // namespace korvane
