// The design's sentences in Simplified Chinese: why targets get no list, why a target's text
// does not read, the line over a list whose dead times all miss the target, and what the design
// window says of a candidate: its row, its spread and the marks of its waveforms.
#pragma once

#include "design.h"
#include "designinput.h"

#include <string>

namespace korvane {

// Why the result holds no list: "死区时间须短于振荡周期 10 μs". Empty when it holds one.
std::u16string RefusalText(const DesignResult &result, const DesignTargets &targets,
                           char16_t decimalSeparator);

// The line that heads a list whose candidates all miss the dead time's deviation; empty when
// they meet it.
std::u16string NoneWithinText(const DesignResult &result, const DesignTargets &targets,
                              char16_t decimalSeparator);

// What a frequency target names: "振荡频率" or "每路输出频率".
std::u16string_view FrequencyName(FrequencyTarget of);

// The target whose text is read.
enum class DesignInput { Frequency, DeadTime, Deviation, Count, CtTolerance, ResistorTolerance };

// Why the text of a target does not read: "死区时间读不出：可写 500n、0.5u、0.5μs".
std::u16string InputFaultText(InputFault fault, DesignInput input);

// A tolerance that reads but allows no spread: "CT 误差须不小于 0 且小于 100%".
std::u16string ToleranceRangeText(DesignInput input);

// The texts of a candidate's row, numbers with the separator.
struct CandidateRow {
    std::u16string ctCode;              // CT's text for Form1's box: "472"
    std::u16string ct;                  // the code and its value: "472 = 4.7 nF"
    std::u16string rt, rd;              // RT's and RD's texts for Form1's boxes: "4.3", "110"
    std::u16string frequency, deadTime; // F and T as Form1 shows them: "100.2 KHZ", "471. ns"
    std::u16string frequencyError;      // "+0.208 %"
    std::u16string outputFrequency;     // "50.1 kHz"
    std::u16string maxDuty;             // "47.6 %"
};
CandidateRow RowOf(const DesignCandidate &candidate, char16_t decimalSeparator);

// A tolerance as written into its box: "±5%".
std::u16string ToleranceText(double percent, char16_t decimalSeparator);

// What the tolerances allow a candidate, one line each: the tolerances, then the ranges of the
// oscillator frequency, each output's frequency, the dead time and the largest duty.
std::u16string SpreadText(const Spread &spread, PercentTolerance ct, PercentTolerance resistors,
                          char16_t decimalSeparator);

// The waveforms of a candidate: their names, the marks on them and the time axis.
enum class Trace { CtVoltage, Clock, OutputA, OutputB };
std::u16string_view TraceName(Trace trace);
// The marks in the unit that suits, to six digits as Form1's hints write times.
std::u16string PeriodMark(double period, char16_t decimalSeparator);     // "周期 9.97955 μs"
std::u16string DeadTimeMark(double deadTime, char16_t decimalSeparator); // "死区 471.9 ns"
// t in the unit that suits span, the axis' length: "0", "5 μs".
std::u16string AxisText(double t, double span, char16_t decimalSeparator);
// The picture in words, for screen readers.
std::u16string WaveformText(const OscillatorCycle &cycle, char16_t decimalSeparator);

} // namespace korvane
