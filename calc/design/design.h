// Design from a target: the standard CT, RT and RD whose oscillator frequency and dead time come
// nearest to the wanted ones, and the spread that the parts' tolerances give a circuit.
#pragma once

#include "calc/design/series.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// Which frequency a target names: the oscillator's, or each output's, which is half of it
// since the two outputs take turns.
enum class FrequencyTarget { Oscillator, EachOutput };

// How the dead time is asked for: a target with a deviation either way, or a floor that every
// part within its tolerance must still reach, with the frequency within a bound at every corner.
enum class DeadTimeMode { Target, AtLeast };

// The formula a search ranks, filters and spreads by: the program's, f = 1 / (CT · (0.67 · RT +
// 1.3 · RD)), or the datasheets' approximation, f = 1 / (CT · (0.7 · RT + 3 · RD)). The dead
// time is 1.3 · RD · CT by both, as the datasheets give none.
enum class DesignFormula { Program, Datasheet };

// What the sign-off ranks first among the rows that meet both: the least longest dead time,
// which leaves the most duty, or the least worst frequency error.
enum class SignOffRank { DeadTime, Frequency };

inline constexpr int MaxDesignCount = 1000;
// The most values a list of the parts one has may hold, each of CT, RT and RD: more than a
// box of 400 characters can take, and few enough that any three lists search at once in
// little memory.
inline constexpr std::size_t MaxGivenParts = 250;

// A board that was built and measured: its parts as Form1's boxes take them, and the frequency
// (in the target's terms: each output's where the target names it) and, if measured, the dead
// time it runs at.
struct BoardMeasurement {
    std::u16string ct, rt, rd;
    double frequency = 0.0;         // Hz
    std::optional<double> deadTime; // s
};

// The factors a measured board gives the formulas: every frequency of a design is k_f times the
// formula's, every dead time k_d times 1.3 · RD · CT. 1 and 1 where no board was measured.
struct Calibration {
    double frequency = 1.0; // k_f
    double deadTime = 1.0;  // k_d
};
// The factors a board can give: beyond them the formula or the measurement is wrong.
inline constexpr double LeastCalibration = 0.5, GreatestCalibration = 2.0;
// A k_f this near to one half is what an output gives, which runs at half the oscillator.
inline constexpr double HalfCalibrationBelow = 0.6;

// An RT trimmer's end-to-end values, 100 Ω to 100 kΩ in steps of 1, 2 and 5, and the tolerance
// of its value unless told.
inline constexpr std::array<double, 10> TrimmerSteps = {100.0,  200.0,  500.0,  1e3,  2e3,
                                                        5e3,    10e3,   20e3,   50e3, 100e3};
inline constexpr double DefaultTrimTolerance = 20.0;

// A tolerance in per cent below and above the nominal value: ±5 % is {5, 5}.
struct PercentTolerance {
    double minus = 0.0, plus = 0.0;
};
inline constexpr PercentTolerance DefaultCtTolerance{5.0, 5.0};       // the letter J
inline constexpr PercentTolerance DefaultResistorTolerance{1.0, 1.0}; // metal film

struct DesignTargets {
    double frequency = 0.0; // Hz, of the oscillator or of each output as frequencyOf says
    FrequencyTarget frequencyOf = FrequencyTarget::Oscillator;
    DeadTimeMode deadTimeMode = DeadTimeMode::Target;
    double deadTime = 0.0;   // s: the target, or with AtLeast the floor
    double deviation = 10.0; // Target: the dead time's allowed deviation, ± %
    // AtLeast: the largest frequency error allowed at any corner of the tolerances, ± %.
    double maxFrequencyError = 10.0;
    PercentTolerance ctTolerance = DefaultCtTolerance;
    PercentTolerance resistorTolerance = DefaultResistorTolerance; // RT and RD alike
    DesignFormula formula = DesignFormula::Program;
    CapacitorSeries capacitorSeries = CapacitorSeries::E12;
    ResistorSeries resistorSeries = ResistorSeries::E24;
    int count = 10; // how many candidates, 1 to MaxDesignCount
    SignOffRank rank = SignOffRank::DeadTime; // AtLeast: which comes first
    // A board built and measured, whose factors every frequency and dead time then take.
    std::optional<BoardMeasurement> board;
    // RT as a fixed resistor of the series and a trimmer of TrimmerSteps in series with it,
    // the trimmer's value within ± trimTolerance %.
    bool trim = false;
    double trimTolerance = DefaultTrimTolerance;
    // The parts the designer already has, one value or several apart by blanks or ';'
    // (SplitPartList), each as Form1's box takes it: CT as a code or a value ("473", "473J",
    // "4n7"), RT in kΩ, RD in Ω; read with decimalSeparator. Empty: any part of the series.
    std::u16string fixedCt, fixedRt, fixedRd;
    char16_t decimalSeparator = u'.';
};

// Why targets get no list.
enum class DesignRefusal {
    None,
    FrequencyOutOfRange,  // the oscillator frequency is not within the datasheet's range
    DeadTimeNegative,     // below zero, or not a number
    DeadTimeTooLong,      // not shorter than the oscillator period
    DeviationOutOfRange,  // negative or not finite
    MaxErrorOutOfRange,   // the frequency error's bound is negative or not finite
    ToleranceOutOfRange,  // a tolerance a spread cannot take (TakesTolerance)
    CountOutOfRange,      // not within 1 to MaxDesignCount
    CtUnreadable,         // a given CT's text is one Form1 cannot compute with
    CtOutOfRange,         // a given CT is not within the datasheet's range
    RtUnreadable,         // the same for a given RT
    RtOutOfRange,         //
    RdUnreadable,         // and for a given RD
    RdOutOfRange,         //
    CtListEmpty,          // a CT list that is not blank and holds no value (";;;")
    RtListEmpty,          //
    RdListEmpty,          //
    CtListTooLong,        // a CT list of more than MaxGivenParts values
    RtListTooLong,        //
    RdListTooLong,        //
    FrequencyUnreachable, // no RT and RD of the series bring any CT to the frequency
    DeadTimeUnreachable,  // AtLeast: no CT and RD reach the floor at their least
    NothingInRange,       // every candidate that meets the dead time leaves the frequency range
    BoardCtUnreadable,    // a measured board's CT is a text Form1 cannot compute with
    BoardRtUnreadable,    // the same for its RT
    BoardRdUnreadable,    // and for its RD
    MeasuredFrequencyOutOfRange, // not positive, or k_f beyond LeastCalibration–GreatestCalibration
    MeasuredDeadTimeOutOfRange,  // not positive, or k_d beyond them, or the board's RD is 0
    TrimToleranceOutOfRange,     // the trimmer's tolerance is one TakesTolerance refuses
    NoTrimmerCovers,             // no R and trimmer cover the target at every corner
};

// Where a frequency and the dead time reach at the corners of the parts' tolerances: the
// frequency falls as any part grows, the dead time grows with RD and CT.
struct Corners {
    double lowFrequency = 0.0, highFrequency = 0.0; // by the formula asked for
    double shortestDeadTime = 0.0, longestDeadTime = 0.0;
};

struct DesignCandidate {
    // The texts for Form1's boxes ("472", "4.7", "0") and F and T as Form1 shows them, written
    // with the targets' decimal separator.
    std::u16string ct, rt, rd;
    std::u16string frequencyText, deadTimeText;
    double capacitance = 0.0;         // farads, as the steps read the texts
    double timingResistance = 0.0;    // ohms
    double dischargeResistance = 0.0; // ohms
    double frequency = 0.0;           // the steps' oscillator frequency, f
    double deadTime = 0.0;            // the steps' dead time, d
    // The oscillator frequency by the formula the search ranks by: f, or the datasheets'.
    double rankedFrequency = 0.0;
    double frequencyError = 0.0;  // (that frequency - f*) / f*, f* the oscillator's target
    double outputFrequency = 0.0; // each output's frequency, f / 2
    double maxDuty = 0.0;         // each output's largest duty cycle, (1 - d·f) / 2
    // What the datasheets' approximation 1 / (CT · (0.7 · RT + 3 · RD)) gives for the parts.
    double datasheetFrequency = 0.0;
    // The corners of the targets' tolerances by the formula ranked by, and the worst frequency
    // error there, max(|f_lo - f*|, |f_hi - f*|) / f*.
    Corners corners;
    double worstError = 0.0;
    // The other formula's frequency lies outside what the ranked one gives within the
    // tolerances: the two formulas differ by more than the parts do.
    bool datasheetOutside = false;
    // The lowest or the highest corner's frequency lies beyond the datasheet's range.
    bool cornersOutsideRange = false;
    // The other formula's nominal frequency lies beyond the datasheet's range.
    bool otherOutsideRange = false;
    // The datasheets' formula ranks the row: F, the calculator's, is the other formula's.
    bool datasheetRanked = false;
    // With a trimmer: its end-to-end value, and where to set it for the target at nominal parts
    // by the program's formula and by the datasheets' (ohms; the ranked formula's calibrated).
    // RT above is then the fixed resistor and R + the ranked setting the one the values take.
    std::optional<double> trimmer;
    double programSetting = 0.0, datasheetSetting = 0.0;
};

// Whether one circuit passes the sign-off: its shortest dead time reaches the floor, its worst
// error is within the bound, and every corner lies within the datasheet's range.
struct Verdict {
    bool meets = false;
    double deadTimeMargin = 0.0;  // s, the shortest dead time less the floor
    double frequencyMargin = 0.0; // the bound less the worst error, as fractions
    bool deadTimeShort = false, frequencyOff = false, outsideRange = false;
};

// A candidate left out for its frequency beyond the datasheet's range.
struct LeftOutCandidate {
    std::u16string ct, rt, rd;
    double frequency = 0.0, frequencyError = 0.0;
};

struct DesignResult {
    DesignRefusal refusal = DesignRefusal::None;
    // The limits a refusal names: for FrequencyOutOfRange and FrequencyUnreachable the
    // frequencies that can be asked for, in the target's terms (each output's when it names
    // that); for DeadTimeTooLong the oscillator period as high; for CtOutOfRange the
    // capacitances in farads; for CountOutOfRange the counts.
    // For DeadTimeUnreachable the longest of the shortest dead times as high. For the refusals
    // of a given part, the part's text as typed; for a list too long, its values as low and
    // MaxGivenParts as high.
    double low = 0.0, high = 0.0;
    std::u16string refusedPart;
    double oscillatorFrequency = 0.0; // f*, twice the target when it names each output
    // No candidate's dead time lies within the deviation: the list holds those within the
    // same deviation of the dead time nearest to the target, nearestDeadTime.
    bool noneWithinDeadTime = false;
    double nearestDeadTime = 0.0;
    // AtLeast: no candidate reaches the floor with its frequency within the bound at every
    // corner; the list holds those that reach the floor, by their worst frequency error.
    bool noneMeetsBoth = false;
    // The best candidate misses the frequency by more than its parts' tolerances (the defaults)
    // can make up: nothing in the list is close.
    bool farFromTarget = false;
    // A candidate nearer the target than the best one, left out as its frequency lies beyond
    // the datasheet's range.
    std::optional<LeftOutCandidate> closerLeftOut;
    std::vector<DesignCandidate> candidates; // best first, at most targets.count
    // How many of them have datasheetOutside, cornersOutsideRange, otherOutsideRange.
    int datasheetOutsideCount = 0;
    int cornersOutsideCount = 0;
    int otherOutsideCount = 0;
    // The factors of the board measured (1, 1 without one).
    Calibration calibration;
    // AtLeast with one CT, RT and RD given: whether they pass.
    std::optional<Verdict> verdict;
    // farFromTarget: no candidate searched lies on the other side of the target than the best,
    // whose frequency is then as far as the parts reach.
    bool bestIsFarthest = false;
    // With a trimmer: no row covers the target at every corner.
    bool noTrimmerCovers = false;
};

// The candidates, the parts of PartsOf (or those given) whose frequency by the formula lies
// within the datasheet's range.
// - Target: those whose dead time lies within d*·(1 ± p/100), or where none does, within the
//   same deviation of the nearest dead time; by their frequency error |f - f*| / f*, ties by
//   |d - d*|, then the smaller CT, RT and RD.
// - AtLeast: those whose shortest dead time reaches the floor and whose worst frequency error
//   is within the bound; by their longest dead time, which leaves the most duty, ties by the
//   worst error, then the smaller parts. Where none is within the bound: those that reach the
//   floor, by the worst error, then the longest dead time and the parts.
// Values a few units in the last place apart count as equal: they are equal in decimal
// arithmetic.
DesignResult DesignOscillator(const DesignTargets &targets);

// One part a search may take: the text for its box in Form1 and what the steps read it as.
struct DesignPart {
    std::u16string text;
    double value = 0.0;    // farads for CT, ohms for RT and RD
    double weighted = 0.0; // RD only: 1.3 × RD as the steps weigh it
};

// The parts a search takes, smallest first: CT from the capacitor series within 1 nF–0.2 μF
// as three-character codes ("102" to "204"); RT from the resistor series within 2–150 kΩ in
// kΩ; RD 0 Ω and the resistor series within 1–500 Ω in Ω. Resistances are written with the
// fewest digits and the separator given ("4.7", "150", "4.87").
struct DesignParts {
    std::vector<DesignPart> ct, rt, rd;
};
DesignParts PartsOf(CapacitorSeries capacitors, ResistorSeries resistors,
                    char16_t decimalSeparator = u'.');

// Whether a spread can take the tolerance: neither side negative nor beyond a double, and not
// 100 % or more below.
bool TakesTolerance(PercentTolerance tolerance);

struct ValueRange {
    double low = 0.0, high = 0.0;
};

struct Spread {
    ValueRange frequency, outputFrequency, deadTime, maxDuty;
};

// The oscillator frequency of C farads, R and RD ohms by a formula.
double FrequencyBy(DesignFormula formula, double C, double R, double RD);

// How a design computes a circuit: a formula's frequency and 1.3 · RD · CT, each times the
// factor of a measured board.
struct DesignModel {
    DesignFormula formula = DesignFormula::Program;
    Calibration calibration;

    DesignModel(DesignFormula by = DesignFormula::Program, Calibration factors = {})
        : formula(by), calibration(factors) {}
    [[nodiscard]] double frequency(double C, double R, double RD) const;
    [[nodiscard]] double deadTime(double C, double RD) const;
};

// The factors of a board for a formula: k_f the measured frequency over the formula's, k_d the
// measured dead time over 1.3 · RD · CT (1 where none was measured); the refusal where the
// board's parts do not read or a factor lies beyond LeastCalibration–GreatestCalibration.
struct CalibrationReading {
    DesignRefusal refusal = DesignRefusal::None;
    Calibration factors;
};
CalibrationReading CalibrationOf(const BoardMeasurement &board, DesignFormula formula,
                                 FrequencyTarget frequencyOf, char16_t decimalSeparator);

// The corners of a circuit of C farads, R and RD ohms, each part anywhere within its tolerance
// (the resistors' for RT and RD alike); the tolerances as TakesTolerance takes them.
Corners CornersOf(double C, double R, double RD, PercentTolerance ct, PercentTolerance resistors,
                  const DesignModel &model = {});

// The worst frequency error at the corners against the target f: max(|f_lo - f|, |f_hi - f|) / f.
double WorstError(const Corners &corners, double f);

// What a circuit of C farads, R and RD ohms can do with each part anywhere within its
// tolerance (the resistors' for RT and RD alike): the frequencies, the dead time and the duty
// limit by the model. Nothing when C or R is not positive, RD is
// negative, or a tolerance is negative, not finite or 100 % or more below.
std::optional<Spread> SpreadOf(double C, double R, double RD, PercentTolerance ct,
                               PercentTolerance resistors, const DesignModel &model = {});

} // namespace korvane
