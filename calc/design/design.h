// Design from a target: the standard CT, RT and RD whose oscillator frequency and dead time come
// nearest to the wanted ones, and the spread that the parts' tolerances give a circuit.
#pragma once

#include "calc/design/series.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// Which frequency a target names: the oscillator's, or each output's, which is half of it
// since the two outputs take turns.
enum class FrequencyTarget { Oscillator, EachOutput };

inline constexpr int MaxDesignCount = 1000;

// The smallest resistor of a series that RD is taken from; below it only the wire link, 0 Ω.
inline constexpr double SmallestDischargeResistor = 1.0;

struct DesignTargets {
    double frequency = 0.0; // Hz, of the oscillator or of each output as frequencyOf says
    FrequencyTarget frequencyOf = FrequencyTarget::Oscillator;
    double deadTime = 0.0;   // s
    double deviation = 10.0; // the dead time's allowed deviation, ± %
    CapacitorSeries capacitorSeries = CapacitorSeries::E12;
    ResistorSeries resistorSeries = ResistorSeries::E24;
    int count = 10; // how many candidates, 1 to MaxDesignCount
    // A CT the designer already has, as Form1's CT box takes it ("473", "473J", "4n7"), read
    // with decimalSeparator; empty: any CT of the series.
    std::u16string fixedCt;
    char16_t decimalSeparator = u'.';
};

// Why targets get no list.
enum class DesignRefusal {
    None,
    FrequencyOutOfRange,  // the oscillator frequency is not within the datasheet's range
    DeadTimeNegative,     // below zero, or not a number
    DeadTimeTooLong,      // not shorter than the oscillator period
    DeviationOutOfRange,  // negative or not finite
    CountOutOfRange,      // not within 1 to MaxDesignCount
    CtUnreadable,         // the fixed CT's text is one Form1 cannot compute with
    CtOutOfRange,         // the fixed CT is not within the datasheet's range
    FrequencyUnreachable, // no RT and RD of the series bring any CT to the frequency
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
    double frequencyError = 0.0;      // (f - f*) / f*, f* the oscillator's target
    double outputFrequency = 0.0;     // each output's frequency, f / 2
    double maxDuty = 0.0;             // each output's largest duty cycle, (1 - d·f) / 2
    // What the datasheets' approximation 1 / (CT · (0.7 · RT + 3 · RD)) gives for the parts.
    double datasheetFrequency = 0.0;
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
    double low = 0.0, high = 0.0;
    double oscillatorFrequency = 0.0; // f*, twice the target when it names each output
    // No candidate's dead time lies within the deviation: the list holds those within the
    // same deviation of the dead time nearest to the target, nearestDeadTime.
    bool noneWithinDeadTime = false;
    double nearestDeadTime = 0.0;
    // The best candidate misses the frequency by more than its parts' tolerances (the defaults)
    // can make up: nothing in the list is close.
    bool farFromTarget = false;
    // A candidate nearer the target than the best one, left out as its frequency lies beyond
    // the datasheet's range.
    std::optional<LeftOutCandidate> closerLeftOut;
    std::vector<DesignCandidate> candidates; // best first, at most targets.count
};

// The candidates, the parts of PartsOf whose frequency lies within the datasheet's range:
// those whose dead time lies within d*·(1 ± p/100), or where none does, within the same
// deviation of the nearest dead time; by their frequency error |f - f*| / f*, ties by
// |d - d*|, then the smaller CT, RT and RD. Dead times and errors a few units in the last place
// apart count as equal: they are equal in decimal arithmetic.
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

// A tolerance in per cent below and above the nominal value: ±5 % is {5, 5}.
struct PercentTolerance {
    double minus = 0.0, plus = 0.0;
};
inline constexpr PercentTolerance DefaultCtTolerance{5.0, 5.0};       // the letter J
inline constexpr PercentTolerance DefaultResistorTolerance{1.0, 1.0}; // metal film

// Whether a spread can take the tolerance: neither side negative nor beyond a double, and not
// 100 % or more below.
bool TakesTolerance(PercentTolerance tolerance);

struct ValueRange {
    double low = 0.0, high = 0.0;
};

struct Spread {
    ValueRange frequency, outputFrequency, deadTime, maxDuty;
};

// What a circuit of C farads, R and RD ohms can do with each part anywhere within its
// tolerance (the resistors' for RT and RD alike). Nothing when C or R is not positive, RD is
// negative, or a tolerance is negative, not finite or 100 % or more below.
std::optional<Spread> SpreadOf(double C, double R, double RD, PercentTolerance ct,
                               PercentTolerance resistors);

} // namespace korvane
