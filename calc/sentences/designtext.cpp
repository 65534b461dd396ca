/*
 * Turns a design's targets and result into the Chinese sentences that go with it: refusals and
 * input faults, the question line, the notes over the list, and the texts of a candidate, its
 * spread and its timeline. The functions keep no state, and an empty text or clause list means
 * that a sentence does not apply, so the collecting functions simply drop it. QuestionText walks a
 * constant table of clauses that is checked against the list of inputs during compilation.
 * DesignResult's low and high change meaning with its refusal, so they are read only under the
 * refusal that set them.
 */
#include "calc/sentences/designtext.h"

#include "calc/circuit/chip.h"
#include "calc/circuit/steps.h"
#include "calc/numbers/echo.h"
#include "calc/numbers/numbertext.h"
#include "calc/sentences/designcolumns.h"
#include "calc/sentences/hinttext.h"
#include "calc/sentences/sentence.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace korvane {

namespace {

// Keeps one wording for the frequency that was asked for, the oscillator's or each output's,
// across refusals and the question line.
std::u16string targetName(const DesignTargets &targets) {
    return std::u16string(FrequencyName(targets.frequencyOf));
}

// Gives the name a fault sentence begins with. The inputs chosen from a list have an empty name,
// so they must not reach InputFaultText with the Empty fault, which looks at the name's last
// character.
std::u16string_view inputName(DesignInput input) {
    switch (input) {
    case DesignInput::Frequency:
        return u"频率";
    case DesignInput::DeadTime:
        return u"死区时间";
    case DesignInput::Deviation:
        return u"死区时间偏差";
    case DesignInput::Count:
        return u"数目";
    case DesignInput::CtTolerance:
        return u"CT 误差";
    case DesignInput::FixedCt:
        return u"已有 CT";
    case DesignInput::FixedRt:
        return u"已有 RT";
    case DesignInput::FixedRd:
        return u"已有 RD";
    case DesignInput::MaxFrequencyError:
        return u"频率误差上限";
    case DesignInput::BoardCt:
        return u"实测电路的 CT";
    case DesignInput::BoardRt:
        return u"实测电路的 RT";
    case DesignInput::BoardRd:
        return u"实测电路的 RD";
    case DesignInput::MeasuredFrequency:
        return u"实测频率";
    case DesignInput::MeasuredDeadTime:
        return u"实测死区时间";
    case DesignInput::TrimTolerance:
        return u"微调电阻误差";
    case DesignInput::ResistorTolerance:
        // Leaves the switch for the return at its end, so the function has a value on every path
        // while the switch can still list every input without a default.
        break;
    case DesignInput::FrequencyOf: // a choice has no text to fault
    case DesignInput::DeadTimeMode:
    case DesignInput::Formula:
    case DesignInput::CapacitorSeries:
    case DesignInput::ResistorSeries:
    case DesignInput::Rank:
    case DesignInput::Trim:
        return {};
    }
    return u"电阻误差";
}

// Whose parts a sentence speaks of: the series', or those the designer gave ("用此 CT，" for one
// CT, as the CT box has always been).
std::u16string whoseParts(const DesignTargets &targets) {
    // The lists are split here only to learn which have parts and, for CT, how many; whether the
    // parts can be read plays no role.
    const std::vector<std::u16string> cts = SplitPartList(targets.fixedCt);
    const bool rts = !SplitPartList(targets.fixedRt).empty();
    const bool rds = !SplitPartList(targets.fixedRd).empty();
    if (cts.empty() && !rts && !rds)
        return u"所选系列的元件";
    // Only CT is given: one value is "此 CT", two or more are "所给的 CT". These forms end in a comma
    // because the rest of the sentence follows, while the series' form above is itself the subject
    // and has none.
    if (!rts && !rds)
        return cts.size() == 1 ? u"用此 CT，" : u"用所给的 CT，";
    std::u16string given;
    // Names the boxes that have parts in the fixed order CT, RT, RD: parts for CT and RD give
    // "CT、RD". The separator is added only once something stands before it.
    for (const auto &[has, name] :
         {std::pair(!cts.empty(), u"CT"), std::pair(rts, u"RT"), std::pair(rds, u"RD")})
        if (has)
            given.append(given.empty() ? u"" : u"、").append(name);
    return Join({u"用所给的 ", given, u"，"});
}

// A part that a refusal names: nothing where its list holds it alone, else "（224）".
std::u16string refusedPartText(const DesignResult &result, const std::u16string &list) {
    // With a single part there is no doubt which one is meant, so naming it would only lengthen
    // the sentence.
    if (SplitPartList(list).size() <= 1)
        return {};
    return Join({u"（", EchoOf(result.refusedPart), u"）"});
}

// Why a given part does not read: the sentence Form1's hint of its box gives for the text.
std::u16string unreadablePartText(const DesignResult &result, Box box, char16_t separator) {
    // Runs the calculator's own steps on the refused part, with readable values in the other two
    // boxes: "102" for CT, "1" for RT, "0" for RD. A fault found is then the part's own, and its
    // wording is the one the calculator uses.
    const std::u16string &part = result.refusedPart;
    const OscillatorSteps steps = box == Box::CT ? RunOscillatorSteps(part, u"1", u"0", separator)
                                  : box == Box::RT
                                      ? RunOscillatorSteps(u"102", part, u"0", separator)
                                      : RunOscillatorSteps(u"102", u"1", part, separator);
    const Circuit circuit = DescribeCircuit(steps);
    // Looks for the fault of the asked box first, since DescribeCircuit returns a list and its
    // first entry need not belong to that box.
    for (const CircuitFault &fault : circuit.faults)
        if (fault.box == box)
            return ReasonText(circuit, fault, separator);
    // Falls back to the first fault of any kind, and to an empty text when the steps found none;
    // front() is reached only with a fault present.
    return circuit.faults.empty() ? std::u16string()
                                  : ReasonText(circuit, circuit.faults.front(), separator);
}

// Returns a reference into targets, so the result must not outlive them. Any box other than CT and
// RT is taken as RD.
const std::u16string &listOf(const DesignTargets &targets, Box box) {
    return box == Box::CT ? targets.fixedCt : box == Box::RT ? targets.fixedRt : targets.fixedRd;
}

// Why a given part is refused: it does not read, or lies beyond the datasheet's range.
std::u16string partRefusalText(const DesignResult &result, const DesignTargets &targets,
                               char16_t separator) {
    using R = DesignRefusal;
    // Expects one of the six refusals about a given part. RD is what remains after CT and RT are
    // ruled out, so another refusal passed here would be worded as one about RD.
    const R refusal = result.refusal;
    const Box box = refusal == R::CtUnreadable || refusal == R::CtOutOfRange   ? Box::CT
                    : refusal == R::RtUnreadable || refusal == R::RtOutOfRange ? Box::RT
                                                                               : Box::RD;
    const std::u16string which = refusedPartText(result, listOf(targets, box));
    // An unreadable part has no value to hold against a range, so its reason comes from the steps;
    // the rest of the function can then rely on result.low and result.high being the ends of the
    // recommended range.
    if (refusal == R::CtUnreadable || refusal == R::RtUnreadable || refusal == R::RdUnreadable)
        return Join({unreadablePartText(result, box, separator), which});
    // RT's limits are in ohms like RD's, although RT itself is typed in kΩ; EndsText is given the
    // base unit.
    const Unit unit = box == Box::CT ? Unit::Farad : Unit::Ohm;
    return Join({BoxNames[IndexOf(box)], u" 超出数据手册推荐范围 ",
                 EndsText(result.low, result.high, unit, separator), which});
}

// "100 Hz–400 kHz".
std::u16string chipRangeText(char16_t separator) {
    return EndsText(frequencyRange.low, frequencyRange.high, Unit::Hertz, separator);
}

// The factor a refusal of a board's measurement names, four digits: "0.4625".
std::u16string factorText(double k, char16_t separator) {
    return SignificantDigits(k, 4, separator);
}

// Why a measured board gives no factors: a part that does not read, or a factor beyond
// 0.5–2, which a frequency near half the formula's may owe to an output measured.
std::u16string calibrationRefusalText(const DesignResult &result, const DesignTargets &targets,
                                      char16_t separator) {
    using R = DesignRefusal;
    // The accepted range is written from the same constants that bound the factors, so the
    // sentence follows if they are changed.
    const std::u16string range = Join({SixDigits(LeastCalibration, separator), u"–",
                                       SixDigits(GreatestCalibration, separator)});
    switch (result.refusal) {
    case R::BoardCtUnreadable:
        return u"实测电路的 CT 读不出：可写 472、4n7";
    case R::BoardRtUnreadable:
        return u"实测电路的 RT 读不出：须为正数，可写 4.7、4k7（kΩ）";
    case R::BoardRdUnreadable:
        return u"实测电路的 RD 读不出：可写 100、1k（Ω）";
    case R::MeasuredDeadTimeOutOfRange:
        // A board with RD 0 has a formula dead time of 0, and a measured time divided by it is not
        // finite. That case gets its own sentence, since a ratio that cannot be formed should not
        // be quoted as one outside the range.
        if (targets.board && result.calibration.frequency > 0.0 &&
            !std::isfinite(result.calibration.deadTime))
            return u"实测电路的 RD 为 0，公式的死区时间为 0，无从按实测死区时间校准";
        return Join({u"实测死区时间与公式 1.3 · RD · CT 之比 k_d = ",
                     factorText(result.calibration.deadTime, separator), u"，不在 ", range,
                     u" 之内：请核对实测电路的 RD、CT 和测得的死区时间"});
    // The other refusals are fully worded above; what is left is the frequency's factor, dealt
    // with after the switch.
    default:
        break;
    }
    const double k = result.calibration.frequency;
    std::u16string text = Join({u"实测频率与", FormulaName(targets.formula), u"之比 k_f = ",
                                factorText(k, separator), u"，不在 ", range, u" 之内"});
    // Each output runs at half the oscillator's frequency, so a factor just under the least
    // accepted suggests that an output was measured. With a least of 0.5 the question is asked
    // from 0.25 up to 0.5: 0.4625 gets it, while 0.2 or 2.3 gets the request to check the board.
    if (k < LeastCalibration && k >= LeastCalibration / 2.0)
        text += u"：量的是否一路输出？每路输出只有振荡频率的一半（可按每路输出给出）";
    else
        text += u"：请核对实测电路的元件和测得的频率";
    return text;
}

// The box whose list a refusal of a list is about.
std::u16string_view listBoxName(DesignRefusal refusal) {
    using R = DesignRefusal;
    // Expects a refusal about an empty or overlong list; whatever is not CT's or RT's is taken as
    // RD's.
    const Box box = refusal == R::CtListEmpty || refusal == R::CtListTooLong   ? Box::CT
                    : refusal == R::RtListEmpty || refusal == R::RtListTooLong ? Box::RT
                                                                               : Box::RD;
    return BoxNames[IndexOf(box)];
}

} // namespace

// The examples show the unit each box assumes: RT takes kΩ, so "4.7" and "4k7" are the same value,
// while RD takes Ω. InputFaultText adds them to a text that cannot be read. The views point to
// literals and stay valid.
std::u16string_view WritingExamples(DesignInput input) {
    switch (input) {
    case DesignInput::Frequency:
        return u"可写 100k、100kHz、0.1M";
    case DesignInput::DeadTime:
        return u"可写 500n、0.5u、0.5μs";
    case DesignInput::Count:
        return u"须为整数";
    case DesignInput::FixedCt:
    case DesignInput::BoardCt:
        return u"可写 472、4n7";
    case DesignInput::FixedRt:
    case DesignInput::BoardRt:
        return u"可写 4.7、4k7（kΩ）";
    case DesignInput::FixedRd:
    case DesignInput::BoardRd:
        return u"可写 100、1k（Ω）";
    case DesignInput::MeasuredFrequency:
        return u"可写 93.1k、93.1kHz";
    case DesignInput::MeasuredDeadTime:
        return u"可写 520n、0.52u";
    case DesignInput::Deviation:
    case DesignInput::CtTolerance:
    case DesignInput::ResistorTolerance:
    case DesignInput::MaxFrequencyError:
    case DesignInput::TrimTolerance:
        // The tolerances and the error limits share one example, returned after the switch.
        break;
    case DesignInput::FrequencyOf: // a choice is chosen, not written
    case DesignInput::DeadTimeMode:
    case DesignInput::Formula:
    case DesignInput::CapacitorSeries:
    case DesignInput::ResistorSeries:
    case DesignInput::Rank:
    case DesignInput::Trim:
        return {};
    }
    return u"可写 10 或 10%";
}

namespace {

// "E6、E12 或 E24".
template <typename Series> std::u16string namesOf(std::span<const Series> series) {
    std::u16string text;
    for (std::size_t i = 0; i < series.size(); ++i) {
        // The last name is joined by "或" and the earlier ones by "、". Two names therefore have
        // only "或" between them, a single name has no separator, and an empty span gives an empty
        // text.
        if (i > 0)
            text += i + 1 == series.size() ? u" 或 " : u"、";
        text += NameOf(series[i]);
    }
    return text;
}

// Written between the two ends of a range in the series guides, where the lists use a dash.
constexpr std::u16string_view upTo = u" 到 ";

} // namespace

std::u16string SeriesNames(std::span<const CapacitorSeries> series) {
    return namesOf(series);
}

std::u16string SeriesNames(std::span<const ResistorSeries> series) {
    return namesOf(series);
}

// Built from the list of all series and the recommended range, so a series added to that list
// appears in the guide without a change here.
std::u16string CapacitorSeriesGuide() {
    return Join({SeriesNames(AllCapacitorSeries), u"，", RecommendedRange(Recommended::Ct, upTo)});
}

std::u16string ResistorSeriesGuide() {
    // RD is the wire link or a resistor of the series from the smallest that is fitted.
    return Join({SeriesNames(AllResistorSeries), u"；RT ", RecommendedRange(Recommended::Rt, upTo),
                 u"，RD ", SixDigits(rdRange.low, u'.'), u" 和 ",
                 RecommendedRange(Recommended::DesignRd, upTo)});
}

// Any target other than EachOutput is named as the oscillator's frequency.
std::u16string_view FrequencyName(FrequencyTarget of) {
    return of == FrequencyTarget::EachOutput ? u"每路输出频率" : u"振荡频率";
}

std::u16string_view DeadTimeModeName(DeadTimeMode mode) {
    return mode == DeadTimeMode::AtLeast ? u"至少" : u"目标 ± 偏差";
}

std::u16string_view SignOffRankName(SignOffRank rank) {
    return rank == SignOffRank::Frequency ? u"最坏频率误差最小" : u"最长死区时间最短";
}

std::u16string_view TrimName(bool trim) {
    return trim ? u"固定电阻 + 微调电阻" : u"固定电阻";
}

std::u16string_view FormulaName(DesignFormula formula) {
    return formula == DesignFormula::Datasheet ? u"数据手册近似式" : u"本程序公式";
}

// Equal sides are written once, as "±10%". Unequal ones put plus first, though minus is the field
// often given first in speech: plus 80 and minus 20 give "+80%/−20%". The values are already in
// per cent.
std::u16string ToleranceText(PercentTolerance tolerance, char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    if (tolerance.minus == tolerance.plus)
        return Join({u"±", SixDigits(tolerance.plus, s), u"%"});
    return Join({u"+", SixDigits(tolerance.plus, s), u"%/−", SixDigits(tolerance.minus, s), u"%"});
}

// Gives the addition for a dead time typed without a unit: "500" is read as 500 s, and the text
// offers "500n" and "500u" instead. It begins with "；" because it is appended to another sentence.
std::u16string TakenAsSecondsText(std::u16string_view typed, char16_t decimalSeparator) {
    const std::u16string_view number = TrimBlanks(typed);
    const NumberReading reading = TextToNumber(number, decimalSeparator);
    // A text with a unit is not a bare number and gets no hint. The test is written as not greater
    // than 0, so that NaN is turned away together with zero and negative values.
    if (!reading.isNumber() || !(reading.value > 0))
        return {};
    const std::u16string read = Join({u"；“", EchoOf(number), u"”没有单位，读作 ",
                                      WithUnit(reading.value, Unit::Second, decimalSeparator)});
    // A number longer than an echo may be is quoted only once, in its cut form; the longer wording
    // below would repeat it whole four times.
    if (number.size() > EchoLength)
        return Join({read, u"；若指纳秒或微秒，请在数后写 n 或 u"});
    return Join({read, u"；若指 ", number, u" ns 或 ", number, u" μs，请写 ", number, u"n 或 ",
                 number, u"u"});
}

// Gives one sentence for a refused design and an empty text for one that was not refused. The
// switch has no default, so each refusal has its own case and a compiler can point out a new one
// without a sentence.
std::u16string RefusalText(const DesignResult &result, const DesignTargets &targets,
                           char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    switch (result.refusal) {
    case DesignRefusal::None:
        break;
    case DesignRefusal::FrequencyOutOfRange:
        return Join({targetName(targets), u"须在 ",
                     EndsText(result.low, result.high, Unit::Hertz, s),
                     u" 之内（数据手册推荐范围）"});
    case DesignRefusal::DeadTimeNegative:
        return u"死区时间不能为负";
    case DesignRefusal::DeadTimeTooLong:
        // Here result.high is the oscillator's period, which the dead time has to stay below;
        // result.low is not used.
        return Join({u"死区时间须短于振荡周期 ", WithUnit(result.high, Unit::Second, s)});
    case DesignRefusal::DeviationOutOfRange:
        return u"死区时间偏差须为 0 或正数";
    case DesignRefusal::CountOutOfRange:
        return Join({u"数目须在 ", NumberToText(result.low, s), u" 到 ",
                     NumberToText(result.high, s), u" 之间"});
    case DesignRefusal::MaxErrorOutOfRange:
        return u"频率误差上限须为 0 或正数";
    case DesignRefusal::ToleranceOutOfRange:
        return u"元件误差须为 0 或正数，且小于 100%";
    case DesignRefusal::CtUnreadable:
    case DesignRefusal::RtUnreadable:
    case DesignRefusal::RdUnreadable:
    case DesignRefusal::CtOutOfRange:
    case DesignRefusal::RtOutOfRange:
    case DesignRefusal::RdOutOfRange:
        // The six refusals of a given part share one helper, which works out the box from the
        // refusal.
        return partRefusalText(result, targets, s);
    case DesignRefusal::CtListEmpty:
    case DesignRefusal::RtListEmpty:
    case DesignRefusal::RdListEmpty:
        return Join({listBoxName(result.refusal), u" 的列表中没有值：值之间用空格或“;”分开"});
    case DesignRefusal::CtListTooLong:
    case DesignRefusal::RtListTooLong:
    case DesignRefusal::RdListTooLong:
        // For an overlong list result.high is the greatest number of values allowed and result.low
        // the number that was given.
        return Join({listBoxName(result.refusal), u" 的列表最多 ", NumberToText(result.high, s),
                     u" 个值，给了 ", NumberToText(result.low, s), u" 个"});
    case DesignRefusal::FrequencyUnreachable:
        // The range here is what the parts can reach, not the datasheet's. It stands beside the
        // name of the frequency asked for, so the two must be of the same kind.
        return Join({whoseParts(targets), targetName(targets), u"只能在 ",
                     EndsText(result.low, result.high, Unit::Hertz, s), u" 之内"});
    case DesignRefusal::NothingInRange:
        return Join({whoseParts(targets), u"没有合乎死区要求、振荡频率又在数据手册的 ",
                     EndsText(result.low, result.high, Unit::Hertz, s), u" 之内的组合"});
    case DesignRefusal::DeadTimeUnreachable:
        // result.high is the longest of the shortest dead times, that is, the best the parts can
        // guarantee at their worst corner. It stands beside the tolerances because they decide it,
        // and before the floor that it misses.
        return Join({u"按 CT 误差 ", ToleranceText(targets.ctTolerance, s), u"、电阻误差 ",
                     ToleranceText(targets.resistorTolerance, s), u"，", whoseParts(targets),
                     u"最短死区时间最长只有 ", WithUnit(result.high, Unit::Second, s),
                     u"，达不到至少 ", WithUnit(targets.deadTime, Unit::Second, s)});
    case DesignRefusal::BoardCtUnreadable:
    case DesignRefusal::BoardRtUnreadable:
    case DesignRefusal::BoardRdUnreadable:
    case DesignRefusal::MeasuredFrequencyOutOfRange:
    case DesignRefusal::MeasuredDeadTimeOutOfRange:
        return calibrationRefusalText(result, targets, s);
    case DesignRefusal::TrimToleranceOutOfRange:
        return u"微调电阻误差须为 0 或正数，且小于 100%";
    case DesignRefusal::NoTrimmerCovers:
        // A measured board fixes which formula counts, so the fixed resistor and trimmer need to
        // suit the calibrated formula alone; without a board they have to suit both formulas.
        return Join({whoseParts(targets), u"没有在每个角点、按",
                     targets.board ? u"校准后的公式" : u"两个公式", u"都能把 RT 调到",
                     targetName(targets), u" ", WithUnit(targets.frequency, Unit::Hertz, s),
                     u" 的固定电阻和 100 Ω 到 100 kΩ 的微调电阻"});
    }
    return {};
}

// Says whether a choice of parts meets the floor and the bound, lists what fails, and then gives
// both margins in either case, so that a pass also shows how narrow it is.
std::u16string VerdictText(const Verdict &verdict, const DesignTargets &targets,
                           char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    const std::u16string floor = WithUnit(targets.deadTime, Unit::Second, s);
    // The bound is held in per cent already, while the verdict's frequency margin is a fraction
    // and is multiplied by 100 further down.
    const std::u16string bound = Join({u"±", SixDigits(targets.maxFrequencyError, s), u"%"});
    std::vector<std::u16string> reasons;
    if (verdict.deadTimeShort)
        reasons.push_back(Join({u"最短死区时间短于 ", floor}));
    if (verdict.frequencyOff)
        reasons.push_back(Join({u"最坏频率误差超出 ", bound}));
    if (verdict.outsideRange)
        reasons.push_back(Join({u"角点频率超出数据手册的 ", chipRangeText(s)}));
    // After "不满足：" come the reasons, joined by "；" and closed by a full stop; a pass has no
    // reasons and goes on to the margins after a colon.
    std::u16string text = verdict.meets ? u"满足" : u"不满足：";
    for (std::size_t i = 0; i < reasons.size(); ++i)
        text += Join({i == 0 ? u"" : u"；", reasons[i]});
    // The value is in seconds, as the call with Unit::Second below needs it.
    const double marginNs = verdict.deadTimeMargin;
    // The sign chooses the word and fabs removes it from the number. The two words run opposite
    // ways: a negative dead-time margin is "少", too little time, while a negative frequency margin
    // is "多", too much error. With a floor of 1 μs, a margin of -5e-8 reads as 50 ns less than the
    // floor.
    return Join({text, verdict.meets ? u"：" : u"。", u"最短死区时间比至少 ", floor,
                 marginNs < 0 ? u" 少 " : u" 多 ", WithUnit(std::fabs(marginNs), Unit::Second, s),
                 u"，最坏频率误差比 ", bound, verdict.frequencyMargin < 0 ? u" 多 " : u" 少 ",
                 SignificantDigits(std::fabs(verdict.frequencyMargin) * 100.0, 4, s), u" %"});
}

// Adds nothing between the clauses, so each must bring its own punctuation, as the first clause of
// noneWithinClauses does with its closing "；".
std::u16string LineOf(const NoteClauses &clauses) {
    std::u16string line;
    for (const std::u16string &clause : clauses)
        line += clause;
    return line;
}

// Keeps the notes' order and their number; a note without clauses would become an empty line,
// which ListNotes avoids by leaving such notes out.
std::vector<std::u16string> LinesOf(const std::vector<NoteClauses> &notes) {
    std::vector<std::u16string> lines;
    lines.reserve(notes.size());
    for (const NoteClauses &note : notes)
        lines.push_back(LineOf(note));
    return lines;
}

namespace {

NoteClauses noneWithinClauses(const DesignResult &result, const DesignTargets &targets,
                              char16_t decimalSeparator) {
    // A refused design has no list to explain, and a list with hits inside the deviation needs no
    // excuse; both give no clauses.
    if (result.refusal != DesignRefusal::None || !result.noneWithinDeadTime)
        return {};
    const char16_t s = decimalSeparator;
    // Two clauses and not one text, so that a display can break the line between the statement and
    // what is listed instead.
    return {Join({u"没有死区时间在 ", WithUnit(targets.deadTime, Unit::Second, s), u" ±",
                  SixDigits(targets.deviation, s), u"% 之内的组合；"}),
            Join({u"以下为死区时间最接近的 ", WithUnit(result.nearestDeadTime, Unit::Second, s),
                  u" 附近的组合"})};
}

} // namespace

// The same note as in ListNotes, joined into one line; empty where it does not apply.
std::u16string NoneWithinText(const DesignResult &result, const DesignTargets &targets,
                              char16_t decimalSeparator) {
    return LineOf(noneWithinClauses(result, targets, decimalSeparator));
}

// Puts the input's name before the fault. A name that ends in a Latin letter gets a blank before
// the Chinese words for an empty box: "已有 CT 未填写", but "频率未填写".
std::u16string InputFaultText(InputFault fault, DesignInput input) {
    const std::u16string_view name = inputName(input);
    switch (fault) {
    case InputFault::None:
        break;
    case InputFault::Empty:
        // A blank between a name that ends in a letter and the words after it.
        return Join({name, name.back() < 0x80 ? u" 未填写" : u"未填写"});
    case InputFault::NotANumber:
        return Join({name, u"读不出：", WritingExamples(input)});
    case InputFault::WrongUnit:
        // Any input other than the two frequencies is told to use seconds, so this fault is meant
        // only for frequencies and times.
        return Join({name, input == DesignInput::Frequency || input == DesignInput::MeasuredFrequency
                               ? u"的单位应为 Hz"
                               : u"的单位应为 s"});
    case InputFault::OutOfRange:
        return Join({name, u"超出范围"});
    case InputFault::NotWhole:
        return Join({name, u"须为整数"});
    }
    return {};
}

namespace {

// An error that is not zero with as many decimals as show it not zero: "+0.00041 %".
std::u16string nonzeroErrorText(double error, char16_t separator) {
    // Raises the decimals until the value no longer rounds to zero: for 0.00041 %, three decimals
    // fail because it is below 0.0005, and four pass because it is above 0.00005.
    const double perCent = error * 100.0;
    int decimals = 3;
    // The limit of 12 ends the loop for vanishing errors; zero, infinite and NaN values never
    // enter it and take the usual form below.
    while (decimals < 12 && std::isfinite(perCent) && perCent != 0.0 &&
           std::fabs(perCent) < 0.5 * std::pow(10.0, -decimals))
        ++decimals;
    if (decimals == 3)
        return FrequencyErrorText(error, separator);
    // One decimal more than needed gives a second significant digit, so 0.00041 is written with
    // five decimals and not as 0.0004.
    return Join({SignedFixedText(perCent, decimals + 1, separator, true), u" %"});
}

// A range of per cents, to three significant digits or as many more, up to six, as tell the
// ends apart: "47.3–47.6 %".
std::u16string perCentRange(ValueRange range, char16_t separator) {
    // Both texts start empty and therefore equal, which lets the loop run the first time.
    std::u16string low, high;
    // Stops as soon as the texts differ: 47.31 and 47.33 are both "47.3" with three digits and
    // become "47.31" and "47.33" with four. Ends that still agree at six digits are written as the
    // same number twice.
    for (int digits = 3; digits <= 6 && low == high; ++digits) {
        low = SignificantDigits(range.low * 100.0, digits, separator);
        high = SignificantDigits(range.high * 100.0, digits, separator);
    }
    return Join({low, u"–", high, u" %"});
}

// The line over a list whose best candidate misses the frequency by more than its parts'
// tolerances can make up, with the frequency they reach; empty otherwise.
std::u16string farFromTargetText(const DesignResult &result, const DesignTargets &targets,
                                 char16_t decimalSeparator) {
    // The test for an empty list must stay before front() is called.
    if (result.refusal != DesignRefusal::None || !result.farFromTarget || result.candidates.empty())
        return {};
    const char16_t s = decimalSeparator;
    const DesignCandidate &best = result.candidates.front();
    // When no candidate met the deviation, the list was built around the nearest dead time, so
    // that is the one the sentence has to name.
    const double deadTime = result.noneWithinDeadTime ? result.nearestDeadTime : targets.deadTime;
    // The best is as far as the parts reach only where none lies on the target's other side.
    const std::u16string_view reach = !result.bestIsFarthest ? u"振荡频率离目标最近的是 "
                                      : best.frequencyError < 0 ? u"振荡频率最高只能到 "
                                                                : u"振荡频率最低只能到 ";
    // A negative error puts the best candidate below the target, so where it is also the farthest
    // the parts reach, its frequency is their highest; a positive error makes it their lowest.
    // Without that it is only called the nearest.
    return Join({u"最接近的组合仍差 ", nonzeroErrorText(best.frequencyError, s),
                 u"，元件误差也补不上：死区时间 ", WithUnit(deadTime, Unit::Second, s), u" ±",
                 SixDigits(targets.deviation, s), u"% 时，", whoseParts(targets), reach,
                 best.frequencyText});
}

// A frequency beyond the datasheet's range with as many digits as show it beyond: 400.0064 kHz
// is "400.01 kHz", not "400 kHz".
std::u16string beyondRangeText(double frequency, char16_t separator) {
    // The unit is chosen once from the true frequency, so more digits refine the number without
    // changing its unit.
    const UnitStep &step = UnitStepFor(frequency, Unit::Hertz);
    std::u16string digits;
    // Begins with the four digits used elsewhere and ends at 15, about what a double can carry,
    // even if the text still equals the limit.
    for (int n = 4; n <= 15; ++n) {
        digits = SignificantDigits(frequency / step.size, n, separator);
        // Reads the rounded text back, because the reader compares what is shown and not the exact
        // value. 400.0064 kHz gives 400 with four digits, which is not beyond 400 kHz, and 400.01
        // with five, which is. Writing and reading must use the same separator.
        const double shown = TextToNumber(digits, separator).value * step.size;
        if (shown > frequencyRange.high || shown < frequencyRange.low)
            break;
    }
    return Join({digits, step.name});
}

// The line over a list that left out a candidate nearer the target for its frequency beyond
// the datasheet's range; empty otherwise.
std::u16string leftOutText(const DesignResult &result, char16_t decimalSeparator) {
    // closerLeftOut is set only where such a candidate exists, so this test also guards the
    // dereference below.
    if (result.refusal != DesignRefusal::None || !result.closerLeftOut)
        return {};
    const char16_t s = decimalSeparator;
    const LeftOutCandidate &left = *result.closerLeftOut;
    return Join({u"已略去更接近目标的 ", left.ct, u" / ", left.rt, u" / ", left.rd, u"（",
                 beyondRangeText(left.frequency, s), u"）：振荡频率超出数据手册的 ",
                 EndsText(frequencyRange.low, frequencyRange.high, Unit::Hertz, s)});
}

// The line that names the formula a list is ranked by; with the datasheets' formula, that F
// is the program's and every other frequency of a row the datasheets'.
std::u16string formulaText(const DesignTargets &targets) {
    // DatasheetFormula() already begins with the formula's name, so only the program's formula
    // gets its name added here. This text is never empty.
    const bool program = targets.formula == DesignFormula::Program;
    return Join({u"按", program ? u"本程序公式 " : u"",
                 program ? ProgramFormula() : DatasheetFormula(), u" 排序",
                 program ? u""
                         : u"；F 为本程序公式的频率，其余频率、每路输出、最大占空比和波形均按"
                           u"数据手册近似式"});
}

// The line on the rows whose two formulas disagree by more than their parts' tolerances, and
// what follows from it; empty where none does.
std::u16string disagreementText(const DesignResult &result, const DesignTargets &targets) {
    if (result.datasheetOutsideCount == 0)
        return {};
    // A count has no decimals, so the fixed point never shows.
    const std::u16string count = NumberToText(result.datasheetOutsideCount, u'.');
    // The count is the same under either formula, as it counts rows where the two disagree. Only
    // the side that is called outside changes: it is the one the list is not ranked by.
    if (targets.formula == DesignFormula::Datasheet)
        return Join({count, u" 行的本程序公式频率（F）在数据手册近似式的误差范围外：两式之差大于"
                            u"元件误差，先搭一个电路实测，再微调 RT"});
    return Join({count, u" 行的数据手册近似式频率在误差范围外：两式之差大于元件误差，先搭一个电"
                        u"路实测，再微调 RT"});
}

// The line on the rows whose corners leave the datasheet's range; empty where none does.
std::u16string cornersOutsideText(const DesignResult &result, char16_t separator) {
    // The count comes ready in the result, so the sentence can be written without going through
    // the candidates again.
    if (result.cornersOutsideCount == 0)
        return {};
    return Join({NumberToText(result.cornersOutsideCount, u'.'), u" 行的角点频率超出数据手册的 ",
                 chipRangeText(separator)});
}

// The line on the rows whose other formula's frequency leaves the datasheet's range.
std::u16string otherOutsideText(const DesignResult &result, const DesignTargets &targets,
                                char16_t separator) {
    if (result.otherOutsideCount == 0)
        return {};
    // The formula named is the one not used for ranking, because the ranked frequency has already
    // been held to the range.
    const bool program = targets.formula == DesignFormula::Program;
    return Join({NumberToText(result.otherOutsideCount, u'.'), u" 行按",
                 program ? u"数据手册近似式" : u"本程序公式", program ? u"的频率" : u"的频率（F）",
                 u"超出数据手册的 ", chipRangeText(separator)});
}

// The line on the factors of a measured board, and the question a k_f near one half asks.
std::u16string calibrationText(const DesignResult &result, const DesignTargets &targets,
                               char16_t separator) {
    // Without a measured board there are no factors, and board must not be dereferenced below.
    if (!targets.board)
        return {};
    const BoardMeasurement &board = *targets.board;
    std::u16string text = Join(
        {u"按实测电路 ", board.ct, u" / ", board.rt, u" / ", board.rd, u" 校准：",
         FrequencyName(targets.frequencyOf), u"实测 ",
         WithUnit(board.frequency, Unit::Hertz, separator),
         board.deadTime ? Join({u"、死区时间实测 ", WithUnit(*board.deadTime, Unit::Second, separator)})
                        : std::u16string(),
         u"，k_f = ", factorText(result.calibration.frequency, separator), u"（",
         FormulaName(targets.formula), u"），k_d = ",
         factorText(result.calibration.deadTime, separator),
         u"；各行的频率和死区时间均乘以此系数，F 和 T 仍为计算器的值"});
    // This factor was accepted, unlike those in calibrationRefusalText, yet it is low enough for
    // an output to have been measured; the list is still given and the question only appended.
    if (result.calibration.frequency < HalfCalibrationBelow)
        text += u"。k_f 接近 0.5：量的是否一路输出？每路输出只有振荡频率的一半";
    return text;
}

// The line over a trimmer's list: what RT is made of, and under which formulas it covers.
std::u16string trimText(const DesignTargets &targets, char16_t separator) {
    if (!targets.trim)
        return {};
    // The trimmer has one tolerance for both directions; passing it as minus and plus makes
    // ToleranceText write it with "±".
    return Join({u"RT 由固定电阻（RT 一栏）与微调电阻串联；微调电阻误差 ",
                 ToleranceText({targets.trimTolerance, targets.trimTolerance}, separator),
                 u"，在每个角点、按", targets.board ? u"校准后的公式" : u"两个公式",
                 u"都能调到目标；按微调电阻从小到大排序"});
}

// The line over a list of AtLeast where no candidate reaches the floor within the bound.
NoteClauses noneMeetsBothClauses(const DesignResult &result, const DesignTargets &targets,
                                 char16_t separator) {
    // Applies only to a list that was given although no row meets both demands. The test for
    // candidates protects the call of front().
    if (result.refusal != DesignRefusal::None || !result.noneMeetsBoth || result.candidates.empty())
        return {};
    const std::u16string floor = WithUnit(targets.deadTime, Unit::Second, separator);
    // The rows come by their worst error: where the first is within the bound, it is the range
    // its corners leave that failed it.
    const DesignCandidate &first = result.candidates.front();
    // worstError is a fraction and the bound is in per cent, hence the factor 100. The relative
    // slack of 1e-12 keeps an error equal to the bound from failing through rounding. With a bound
    // of 10 and a first row at 0.08, 8 is within it, so the datasheet's range is named as the
    // further demand.
    const bool range = first.worstError * 100.0 <= targets.maxFrequencyError * (1.0 + 1e-12);
    return {Join({u"没有最短死区时间至少 ", floor, u" 且最坏频率误差在 ±",
                  SixDigits(targets.maxFrequencyError, separator), u"% 以内",
                  range ? Join({u"、角点频率又在数据手册的 ", chipRangeText(separator), u" 之内"})
                        : std::u16string(),
                  u"的组合；"}),
            Join({u"以下为最短死区时间至少 ", floor, u" 的组合，按最坏频率误差排序"})};
}

// "数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD))：90.73 kHz".
std::u16string datasheetText(const DesignCandidate &candidate, char16_t decimalSeparator) {
    return Join({DatasheetFormula(), u"：",
                 WithUnit(candidate.datasheetFrequency, Unit::Hertz, decimalSeparator, 4)});
}

// The parts a list gives, as the question line echoes them: as typed, a blank between, and
// the whole cut as every echo is.
std::u16string listEcho(const std::u16string &list) {
    // The parts are joined before the cut, so the length limit holds for the whole list and not
    // for each part.
    std::u16string values;
    for (const std::u16string &part : SplitPartList(list))
        values.append(values.empty() ? u"" : u" ").append(part);
    // An empty list stays empty and does not pass through EchoOf, since givenClause takes an empty
    // echo as a sign to leave its clause out.
    return values.empty() ? values : EchoOf(values);
}

// The question line's clauses, each the text of the inputs it writes: "振荡频率 100 kHz".
std::u16string frequencyClause(const DesignTargets &targets, char16_t s) {
    return Join({targetName(targets), u" ", WithUnit(targets.frequency, Unit::Hertz, s)});
}

// "死区时间 500 ns ±10%", or with a floor "死区时间至少 1 μs，最坏频率误差 ±10% 以内" and the
// order where it is the worst error's: each mode writes its own bound. A trimmer has none.
std::u16string deadTimeClause(const DesignTargets &targets, char16_t s) {
    const std::u16string deadTime = WithUnit(targets.deadTime, Unit::Second, s);
    // This test must come before the general one for AtLeast, which would otherwise write a
    // frequency bound that a trimmer's list does not use.
    if (targets.deadTimeMode == DeadTimeMode::AtLeast && targets.trim)
        return Join({u"死区时间至少 ", deadTime});
    if (targets.deadTimeMode == DeadTimeMode::AtLeast)
        return Join({u"死区时间至少 ", deadTime, u"，最坏频率误差 ±",
                     SixDigits(targets.maxFrequencyError, s), u"% 以内",
                     targets.rank == SignOffRank::Frequency ? u"，最坏频率误差小的在前" : u""});
    // In the other mode the dead time has a deviation on both sides, and neither the frequency
    // bound nor the rank is mentioned.
    return Join({u"死区时间 ", deadTime, u" ±", SixDigits(targets.deviation, s), u"%"});
}

// The separator goes unnamed because no number is written; it is kept so that the signature fits
// the table's function pointer.
std::u16string formulaClause(const DesignTargets &targets, char16_t) {
    return std::u16string(FormulaName(targets.formula));
}

std::u16string seriesClause(const DesignTargets &targets, char16_t) {
    return Join(
        {u"CT ", NameOf(targets.capacitorSeries), u"、RT 和 RD ", NameOf(targets.resistorSeries)});
}

std::u16string tolerancesClause(const DesignTargets &targets, char16_t s) {
    return Join({u"CT 误差 ", ToleranceText(targets.ctTolerance, s), u"、电阻误差 ",
                 ToleranceText(targets.resistorTolerance, s)});
}

// "已有 CT：472 103"; nothing where the list gives no part.
template <Box box> std::u16string givenClause(const DesignTargets &targets, char16_t) {
    // The box is a template argument because the table holds plain function pointers with no room
    // for one; each instance reads its own list.
    const std::u16string echo = listEcho(listOf(targets, box));
    return echo.empty() ? echo : Join({u"已有 ", BoxNames[IndexOf(box)], u"：", echo});
}

// "实测电路 332 / 4.3 / 100：93.1 kHz、520 ns"; nothing without a board.
std::u16string boardClause(const DesignTargets &targets, char16_t s) {
    // A measured dead time is optional even when a board is given, so it has a test of its own
    // below.
    if (!targets.board)
        return {};
    const BoardMeasurement &board = *targets.board;
    return Join({u"实测电路 ", EchoOf(board.ct), u" / ", EchoOf(board.rt), u" / ",
                 EchoOf(board.rd), u"：", WithUnit(board.frequency, Unit::Hertz, s),
                 board.deadTime ? Join({u"、", WithUnit(*board.deadTime, Unit::Second, s)})
                                : std::u16string()});
}

// "RT 为固定电阻加微调电阻，微调电阻误差 ±20%"; nothing without a trimmer.
std::u16string trimClause(const DesignTargets &targets, char16_t s) {
    // Left out without a trimmer, although its tolerance may still hold a value.
    if (!targets.trim)
        return {};
    return Join({u"RT 为固定电阻加微调电阻，微调电阻误差 ",
                 ToleranceText({targets.trimTolerance, targets.trimTolerance}, s)});
}

// A clause of the question line: the inputs it writes, and its text, empty where it is left out.
struct QuestionClause {
    // Sized for the longest clause, with five inputs. The places a shorter clause leaves open are
    // filled with the enum's zero value, which is an input in its own right.
    std::array<DesignInput, 5> inputs;
    // Tells how many places are real. If it is too high the zero value is counted as written, and
    // if too low an input is missed; everyInputWrittenOnce fails in both cases.
    std::size_t inputCount;
    // Must return an empty text, not a partial one, where the clause has nothing to say.
    std::u16string (*text)(const DesignTargets &, char16_t);
};

// The question line's clauses in its order; every input is written by one of them, but those
// InputsNotInQuestion names.
constexpr QuestionClause questionClauses[] = {
    {{DesignInput::FrequencyOf, DesignInput::Frequency}, 2, frequencyClause},
    {{DesignInput::DeadTimeMode, DesignInput::DeadTime, DesignInput::Deviation,
      DesignInput::MaxFrequencyError, DesignInput::Rank},
     5,
     deadTimeClause},
    {{DesignInput::Formula}, 1, formulaClause},
    {{DesignInput::CapacitorSeries, DesignInput::ResistorSeries}, 2, seriesClause},
    {{DesignInput::CtTolerance, DesignInput::ResistorTolerance}, 2, tolerancesClause},
    {{DesignInput::FixedCt}, 1, givenClause<Box::CT>},
    {{DesignInput::FixedRt}, 1, givenClause<Box::RT>},
    {{DesignInput::FixedRd}, 1, givenClause<Box::RD>},
    {{DesignInput::BoardCt, DesignInput::BoardRt, DesignInput::BoardRd,
      DesignInput::MeasuredFrequency, DesignInput::MeasuredDeadTime},
     5,
     boardClause},
    {{DesignInput::Trim, DesignInput::TrimTolerance}, 2, trimClause},
};

constexpr std::size_t clausesWriting(DesignInput input) {
    std::size_t count = 0;
    // Counts only the first inputCount places of each clause, so the filler values are not
    // mistaken for inputs.
    for (const QuestionClause &clause : questionClauses)
        count += static_cast<std::size_t>(
            std::count(clause.inputs.begin(), clause.inputs.begin() + clause.inputCount, input));
    return count;
}

constexpr bool everyInputWrittenOnce() {
    // Relies on DesignInputNames having one entry per input in the enum's order, since the index
    // is turned straight into an input.
    for (std::size_t i = 0; i < DesignInputNames.size(); ++i) {
        const auto input = static_cast<DesignInput>(i);
        const bool left = std::find(InputsNotInQuestion.begin(), InputsNotInQuestion.end(),
                                    input) != InputsNotInQuestion.end();
        // An input declared as not in the question must be in no clause, and any other in exactly
        // one. An input added to the names without a clause has a count of 0 where 1 is needed,
        // and the build stops.
        if (clausesWriting(input) != (left ? 0U : 1U))
            return false;
    }
    return true;
}
static_assert(everyInputWrittenOnce(),
              "every input is written by one clause of the question line or is declared not in it");

} // namespace

// Joins the clauses that have a text by "；". An empty clause leaves no separator behind, so a
// design without given parts, board or trimmer ends after the tolerances.
std::u16string QuestionText(const DesignTargets &targets, char16_t decimalSeparator) {
    std::u16string text;
    for (const QuestionClause &clause : questionClauses)
        if (const std::u16string written = clause.text(targets, decimalSeparator); !written.empty())
            text.append(text.empty() ? u"" : u"；").append(written);
    return text;
}

// Gives callers elsewhere the same count that the compile-time check uses.
std::size_t ClausesWriting(DesignInput input) {
    return clausesWriting(input);
}

std::u16string WireLinkNote(const DesignCandidate &candidate) {
    // An exact comparison is right here: RD is 0 only for the wire link, and any resistor fitted
    // has a value above it.
    if (candidate.dischargeResistance != 0.0)
        return {};
    return std::u16string(WireLinkText());
}

// Collects the notes in reading order: the formula first, then what the list could not meet, what
// was left out, doubts about rows, and last the board and the trimmer. Each helper decides for
// itself whether it applies, and since the formula's line always does, a design that was not
// refused has at least one note.
std::vector<NoteClauses> ListNotes(const DesignResult &result, const DesignTargets &targets,
                                   char16_t decimalSeparator) {
    std::vector<NoteClauses> notes;
    if (result.refusal != DesignRefusal::None)
        return notes;
    // A line of one clause where it has no clauses to break between.
    const auto whole = [](std::u16string line) {
        // An empty line must become a list with no clauses. Wrapped as one empty clause it would
        // pass the test below and show as a blank note.
        return line.empty() ? NoteClauses{} : NoteClauses{std::move(line)};
    };
    // The elements of an initializer list are const, so the loop takes each by value; that copy is
    // then free to be moved into the result.
    for (NoteClauses note :
         {whole(formulaText(targets)), noneWithinClauses(result, targets, decimalSeparator),
          noneMeetsBothClauses(result, targets, decimalSeparator),
          whole(farFromTargetText(result, targets, decimalSeparator)),
          whole(leftOutText(result, decimalSeparator)), whole(disagreementText(result, targets)),
          whole(cornersOutsideText(result, decimalSeparator)),
          whole(otherOutsideText(result, targets, decimalSeparator)),
          whole(calibrationText(result, targets, decimalSeparator)),
          whole(trimText(targets, decimalSeparator))})
        if (!note.empty())
            notes.push_back(std::move(note));
    return notes;
}

std::vector<std::u16string> CandidateNotes(const DesignCandidate &candidate,
                                           char16_t decimalSeparator) {
    // The datasheets' frequency is given for every candidate, so the first note is always there;
    // the wire link's follows only for an RD of 0.
    std::vector<std::u16string> notes{datasheetText(candidate, decimalSeparator)};
    if (std::u16string note = WireLinkNote(candidate); !note.empty())
        notes.push_back(std::move(note));
    return notes;
}

// Returns five texts in a fixed order: a heading with the tolerances that ends in a colon, then
// the oscillator's frequency, each output's, the dead time and the greatest duty.
std::vector<std::u16string> SpreadTexts(const Spread &spread, PercentTolerance ct,
                                        PercentTolerance resistors, char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    const auto range = [s](ValueRange r, Unit unit) { return RangeText(r.low, r.high, unit, s); };
    // RD 0: the formula's dead time of 0 at every corner.
    const bool wireLink = spread.deadTime.high == 0.0;
    // With a wire link the formula gives a dead time of exactly 0, so the last two texts add that
    // this is the formula's figure and not what the chip does. The duty uses perCentRange, which
    // adds digits until its close ends differ.
    return {Join({u"按 CT 误差 ", ToleranceText(ct, s), u"、电阻误差 ", ToleranceText(resistors, s),
                  u"："}),
            Join({u"振荡频率 ", range(spread.frequency, Unit::Hertz)}),
            Join({u"每路输出频率 ", range(spread.outputFrequency, Unit::Hertz)}),
            Join({u"死区时间 ", range(spread.deadTime, Unit::Second),
                  wireLink ? u"（按公式；实际由芯片自身放电决定，并不为 0）" : u""}),
            Join({u"每路最大占空比 ", perCentRange(spread.maxDuty, s),
                  wireLink ? u"（按公式；推挽级实际得不到）" : u""})};
}

TimelineTexts TimelineTextsOf(const Timeline &timeline, char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    // The axis in the unit that suits its step, so that every tick is a short number.
    const UnitStep &step = UnitStepFor(timeline.tickStep, Unit::Second);
    // Filled by position: the four fixed labels come first and the members left empty here are set
    // below, so the order must match the declaration of TimelineTexts.
    TimelineTexts texts{u"CT 电压", u"时钟", u"输出 A", u"输出 B", {}, {}, {}, {}, {}, {}};
    // The ticks are bare numbers in the axis's unit: with a step in microseconds, a tick at 4e-6
    // is written "4". The unit stands once, in the axis's name.
    for (const double tick : timeline.ticks)
        texts.ticks.push_back(SixDigits(tick / step.size, s));
    // The unit's name without the blank before it.
    texts.axis = Join({u"时间（", step.name.substr(1), u"）"});
    // Unlike the ticks, these two carry their own units, each suited to its size, since they are
    // also read apart from the axis.
    const std::u16string deadTime = WithUnit(timeline.deadTime, Unit::Second, s);
    const std::u16string period = WithUnit(timeline.period, Unit::Second, s);
    texts.deadTime = Join({u"死区 ", deadTime});
    texts.period = Join({u"周期 ", period});
    texts.legend = u"输出 A、B 按最大占空比画出";
    constexpr std::u16string_view duringDischarge =
        u"；放电期间时钟输出脉冲，两路输出均关断（死区）；输出 A 在第一个周期充电时导通，"
        u"输出 B 在第二个周期充电时导通，均按最大占空比画出";
    // Says in words what the drawing shows, using the same period and dead-time texts as its
    // labels, so that the two cannot differ.
    texts.description =
        Join({u"两个振荡周期，每个 ", period, u"：CT 充电 ",
              WithUnit(timeline.charge, Unit::Second, s), u"，放电 ", deadTime, duringDischarge});
    return texts;
}

} // namespace korvane
