// The design's sentences in Simplified Chinese: why targets get no list, why a target's text
// does not read, and the line over a list whose dead times all miss the target.
#pragma once

#include "calc/circuit/timeline.h"
#include "calc/design/design.h"
#include "calc/design/designinput.h"
#include "calc/design/series.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace korvane {

// Why the result holds no list: "死区时间须短于振荡周期 10 μs". Empty when it holds one.
std::u16string RefusalText(const DesignResult &result, const DesignTargets &targets,
                           char16_t decimalSeparator);

// The line that heads a list whose candidates all miss the dead time's deviation; empty when
// they meet it.
std::u16string NoneWithinText(const DesignResult &result, const DesignTargets &targets,
                              char16_t decimalSeparator);

// The lines over a list, those that apply, in this order: the formula it is ranked by ("按本程序
// 公式 f = … 排序"); NoneWithinText's; with AtLeast, that no candidate reaches the floor within
// the bound; that the best candidate misses the frequency by more than its parts' tolerances
// can make up, with the frequency they reach ("最接近的组合仍差 -60.107 %：……"); that a candidate
// nearer the target was left out for its frequency beyond the datasheet's range; how many rows'
// datasheet frequency lies outside their spread, and what to do then.
std::vector<std::u16string> ListNotes(const DesignResult &result, const DesignTargets &targets,
                                      char16_t decimalSeparator);
// How many of ListNotes' first lines every list has, whatever it holds (the formula it is ranked
// by): what is said of a list anew is in the lines after them.
inline constexpr std::size_t FixedListNotes = 1;

// The note on a candidate whose RD is 0, whose dead time the chip's own discharge sets; empty
// for any other.
std::u16string WireLinkNote(const DesignCandidate &candidate);

// The lines under a candidate's spread: what the datasheets' approximation gives for its parts
// ("数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD))：90.73 kHz"), and WireLinkNote's where RD is
// 0.
std::vector<std::u16string> CandidateNotes(const DesignCandidate &candidate,
                                           char16_t decimalSeparator);

// The series a choice offers, as a sentence lists them: "E6、E12 或 E24", "E12、E24 或 E96".
std::u16string SeriesNames(std::span<const CapacitorSeries> series);
std::u16string SeriesNames(std::span<const ResistorSeries> series);

// What the series choices take parts from, as their guides say after their captions: every
// series and the recommended ranges, "E6、E12 或 E24，1 nF 到 0.2 μF" and
// "E12、E24 或 E96；RT 2 到 150 kΩ，RD 0 和 1 到 500 Ω".
std::u16string CapacitorSeriesGuide();
std::u16string ResistorSeriesGuide();

// What a frequency target names: "振荡频率" or "每路输出频率".
std::u16string_view FrequencyName(FrequencyTarget of);

// The choices' names as the window and the page offer them: "目标 ± 偏差", "至少"; "本程序公式",
// "数据手册近似式".
std::u16string_view DeadTimeModeName(DeadTimeMode mode);
std::u16string_view FormulaName(DesignFormula formula);

// The question a list answers, in one line: the targets, the mode, the formula, the series, the
// tolerances and the parts given ("振荡频率 100 kHz；死区时间至少 400 ns，最坏频率误差 ±10%
// 以内；…").
std::u16string QuestionText(const DesignTargets &targets, char16_t decimalSeparator);

// A tolerance as parts lists print it: "±5%", "+80%/−20%".
std::u16string ToleranceText(PercentTolerance tolerance, char16_t decimalSeparator);

// How a target may be written, as its reading takes it: "可写 100k、100kHz、0.1M". The window's
// and the page's guides and the reason a text does not read all say it so.
std::u16string_view WritingExamples(DesignInput input);

// Why the text of a target does not read: "死区时间读不出：可写 500n、0.5u、0.5μs".
std::u16string InputFaultText(InputFault fault, DesignInput input);

// The texts of a candidate's row in a list, numbers written with decimalSeparator.
struct CandidateTexts {
    std::u16string ct, rt, rd;          // for Form1's boxes: "472", "4.7" (with a comma "4,7"), "0"
    std::u16string ctValue;             // the code and its value: "472 = 4.7 nF"
    std::u16string frequency, deadTime; // F and T as Form1 shows them
    std::u16string frequencyError;      // "+0.341 %"
    std::u16string outputFrequency;     // each output's: "50.17 kHz"
    std::u16string maxDuty;             // each output's largest duty cycle: "47.5 %"
    std::u16string datasheetFrequency;  // the datasheets' approximation: "90.73 kHz"
    std::u16string worstError;          // at the tolerances' corners: "7.008 %"
    std::u16string deadTimeRange;       // at the corners, four digits: "403.5–455.0 ns"
    std::u16string datasheetOutside;    // "是" where the datasheets' frequency lies outside
                                        // the spread, else "否"
};

CandidateTexts CandidateRowTexts(const DesignCandidate &candidate, char16_t decimalSeparator);

// A row's cells in the order of the list's columns: the code and its value, RT, RD, F, T, the
// frequency error, the worst error, the dead times at the corners, each output's frequency, the
// largest duty cycle, the datasheets' frequency ("（误差外）" after it where it lies outside the
// spread).
std::vector<std::u16string> CandidateCells(const CandidateTexts &texts);

// The columns of a list for a program or a spreadsheet, and a candidate's fields in them, apart
// by tabs where written out: CT, RT, RD as typed into Form1, F and T as it shows them, the
// frequency error in %, the dead time in s, the datasheets' frequency in Hz; then the ranked
// frequency, its lowest and highest at the corners in Hz, the shortest and longest dead times
// in s, the worst error in %, and whether the datasheets' frequency lies outside ("是", "否").
// Numbers have no unit and six significant digits, written with decimalSeparator.
const std::vector<std::u16string_view> &DesignTableColumns();
std::vector<std::u16string> DesignTableFields(const DesignCandidate &candidate,
                                              char16_t decimalSeparator);

// What a candidate's parts do anywhere within their tolerances, a line each: the tolerances
// ("按 CT 误差 ±5%、电阻误差 ±1%："), then the oscillator frequency ("振荡频率 95.1–105 kHz"),
// each output's frequency, the dead time and each output's largest duty cycle; with RD 0 the
// last two say that the chip does otherwise.
std::vector<std::u16string> SpreadTexts(const Spread &spread, PercentTolerance ct,
                                        PercentTolerance resistors, char16_t decimalSeparator);

// The words and numbers of a picture of a timeline.
struct TimelineTexts {
    std::u16string ctVoltage, clock, outputA, outputB; // the traces: "CT 电压", "时钟", ...
    std::vector<std::u16string> ticks; // each tick in the axis' unit: "0", "5", "10"
    std::u16string axis;               // "时间（μs）"
    std::u16string deadTime;           // "死区 0.5 μs"
    std::u16string period;             // "周期 10 μs"
    std::u16string legend;             // how the outputs are drawn: at their largest duty cycle
    std::u16string description;        // the picture in words, for whoever cannot see it
};

TimelineTexts TimelineTextsOf(const Timeline &timeline, char16_t decimalSeparator);

} // namespace korvane
