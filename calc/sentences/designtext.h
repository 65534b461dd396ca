// The design's sentences in Simplified Chinese: why targets get no list, why a target's text
// does not read, and the line over a list whose dead times all miss the target.
#pragma once

#include "calc/circuit/timeline.h"
#include "calc/design/design.h"
#include "calc/design/designinput.h"
#include "calc/design/series.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace korvane {

// Why the result holds no list: "死区时间须短于振荡周期 10 μs". Empty when it holds one.
std::u16string RefusalText(const DesignResult &result, const DesignTargets &targets,
                           char16_t decimalSeparator);

// The sign-off's verdict on the one circuit given, with its reasons and margins: "满足：…" or
// "不满足：…".
std::u16string VerdictText(const Verdict &verdict, const DesignTargets &targets,
                           char16_t decimalSeparator);

// What follows the refusal of a dead time too long to have, or a floor none reaches, where its
// text is a number without a unit, read as seconds: "；“500”没有单位，读作 500 s；若指 500 ns
// 或 500 μs，请写 500n 或 500u". Empty for a text with a unit.
std::u16string TakenAsSecondsText(std::u16string_view typed, char16_t decimalSeparator);

// The line that heads a list whose candidates all miss the dead time's deviation; empty when
// they meet it.
std::u16string NoneWithinText(const DesignResult &result, const DesignTargets &targets,
                              char16_t decimalSeparator);

// A line over a list as its clauses, each with its own punctuation ("……之内的组合；", "以下为……
// 附近的组合"): the window breaks a long line between them, the other faces write it whole.
using NoteClauses = std::vector<std::u16string>;
std::u16string LineOf(const NoteClauses &clauses);
std::vector<std::u16string> LinesOf(const std::vector<NoteClauses> &notes);

// The lines over a list, those that apply, in this order: the formula it is ranked by ("按本程序
// 公式 f = … 排序"); NoneWithinText's; with AtLeast, that no candidate reaches the floor within
// the bound; that the best candidate misses the frequency by more than its parts' tolerances
// can make up, with the frequency they reach ("最接近的组合仍差 -60.107 %：……"); that a candidate
// nearer the target was left out for its frequency beyond the datasheet's range; how many rows'
// datasheet frequency lies outside their spread, and what to do then.
std::vector<NoteClauses> ListNotes(const DesignResult &result, const DesignTargets &targets,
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
// "最长死区时间最短", "最坏频率误差最小"; "固定电阻", "固定电阻 + 微调电阻".
std::u16string_view SignOffRankName(SignOffRank rank);
std::u16string_view TrimName(bool trim);

// The question a list answers, in one line: the targets, the mode, the formula, the series, the
// tolerances and the parts given ("振荡频率 100 kHz；死区时间至少 400 ns，最坏频率误差 ±10%
// 以内；…"). Its clauses, in designtext.cpp, each name the inputs they write; every input is
// written by one of them, or named here as one the line leaves out.
std::u16string QuestionText(const DesignTargets &targets, char16_t decimalSeparator);

// The inputs the question line leaves out: the count, which the list's length shows.
inline constexpr std::array InputsNotInQuestion{DesignInput::Count};

// How many of the question line's clauses write an input: one, or none for those it leaves out.
std::size_t ClausesWriting(DesignInput input);

// A tolerance as parts lists print it: "±5%", "+80%/−20%".
std::u16string ToleranceText(PercentTolerance tolerance, char16_t decimalSeparator);

// How a target may be written, as its reading takes it: "可写 100k、100kHz、0.1M". The window's
// and the page's guides and the reason a text does not read all say it so.
std::u16string_view WritingExamples(DesignInput input);

// Why the text of a target does not read: "死区时间读不出：可写 500n、0.5u、0.5μs".
std::u16string InputFaultText(InputFault fault, DesignInput input);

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
