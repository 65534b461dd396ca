#include "calc/sentences/designtext.h"

#include "calc/circuit/chip.h"
#include "calc/circuit/steps.h"
#include "calc/sentences/hinttext.h"
#include "calc/sentences/sentence.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace korvane {

namespace {

std::u16string targetName(const DesignTargets &targets) {
    return std::u16string(FrequencyName(targets.frequencyOf));
}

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
    case DesignInput::ResistorTolerance:
        break;
    }
    return u"电阻误差";
}

} // namespace

std::u16string_view WritingExamples(DesignInput input) {
    switch (input) {
    case DesignInput::Frequency:
        return u"可写 100k、100kHz、0.1M";
    case DesignInput::DeadTime:
        return u"可写 500n、0.5u、0.5μs";
    case DesignInput::Count:
        return u"须为整数";
    case DesignInput::FixedCt:
        return u"可写 472、4n7";
    case DesignInput::Deviation:
    case DesignInput::CtTolerance:
    case DesignInput::ResistorTolerance:
        break;
    }
    return u"可写 10 或 10%";
}

namespace {

// "E6、E12 或 E24".
template <typename Series> std::u16string namesOf(std::span<const Series> series) {
    std::u16string text;
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (i > 0)
            text += i + 1 == series.size() ? u" 或 " : u"、";
        text += NameOf(series[i]);
    }
    return text;
}

constexpr std::u16string_view upTo = u" 到 ";

} // namespace

std::u16string SeriesNames(std::span<const CapacitorSeries> series) {
    return namesOf(series);
}

std::u16string SeriesNames(std::span<const ResistorSeries> series) {
    return namesOf(series);
}

std::u16string CapacitorSeriesGuide() {
    return Join({SeriesNames(AllCapacitorSeries), u"，", RecommendedRange(Recommended::Ct, upTo)});
}

std::u16string ResistorSeriesGuide() {
    // RD is the wire link or a resistor of the series from the smallest that is fitted.
    return Join({SeriesNames(AllResistorSeries), u"；RT ", RecommendedRange(Recommended::Rt, upTo),
                 u"，RD ", SixDigits(rdRange.low, u'.'), u" 和 ",
                 RecommendedRange(Recommended::DesignRd, upTo)});
}

std::u16string_view FrequencyName(FrequencyTarget of) {
    return of == FrequencyTarget::EachOutput ? u"每路输出频率" : u"振荡频率";
}

std::u16string ToleranceText(PercentTolerance tolerance, char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    if (tolerance.minus == tolerance.plus)
        return Join({u"±", SixDigits(tolerance.plus, s), u"%"});
    return Join({u"+", SixDigits(tolerance.plus, s), u"%/−", SixDigits(tolerance.minus, s), u"%"});
}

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
        return Join({u"死区时间须短于振荡周期 ", WithUnit(result.high, Unit::Second, s)});
    case DesignRefusal::DeviationOutOfRange:
        return u"死区时间偏差须为 0 或正数";
    case DesignRefusal::CountOutOfRange:
        return Join({u"数目须在 ", NumberToText(result.low, s), u" 到 ",
                     NumberToText(result.high, s), u" 之间"});
    case DesignRefusal::CtUnreadable: {
        // The sentence Form1's CT hint gives for the same text.
        const Circuit circuit = DescribeCircuit(RunOscillatorSteps(targets.fixedCt, u"1", u"0", s));
        return circuit.faults.empty() ? std::u16string()
                                      : ReasonText(circuit, circuit.faults.front(), s);
    }
    case DesignRefusal::CtOutOfRange:
        return Join(
            {u"CT 超出数据手册推荐范围 ", EndsText(result.low, result.high, Unit::Farad, s)});
    case DesignRefusal::FrequencyUnreachable:
        return Join({targets.fixedCt.empty() ? u"所选系列的元件" : u"用此 CT，",
                     targetName(targets), u"只能在 ",
                     EndsText(result.low, result.high, Unit::Hertz, s), u" 之内"});
    }
    return {};
}

std::u16string NoneWithinText(const DesignResult &result, const DesignTargets &targets,
                              char16_t decimalSeparator) {
    if (result.refusal != DesignRefusal::None || !result.noneWithinDeadTime)
        return {};
    const char16_t s = decimalSeparator;
    return Join({u"没有死区时间在 ", WithUnit(targets.deadTime, Unit::Second, s), u" ±",
                 SixDigits(targets.deviation, s), u"% 之内的组合；以下为死区时间最接近的 ",
                 WithUnit(result.nearestDeadTime, Unit::Second, s), u" 附近的组合"});
}

std::u16string InputFaultText(InputFault fault, DesignInput input) {
    const std::u16string_view name = inputName(input);
    switch (fault) {
    case InputFault::None:
        break;
    case InputFault::Empty:
        return Join({name, u"未填写"});
    case InputFault::NotANumber:
        return Join({name, u"读不出：", WritingExamples(input)});
    case InputFault::WrongUnit:
        return Join({name, input == DesignInput::Frequency ? u"的单位应为 Hz" : u"的单位应为 s"});
    case InputFault::OutOfRange:
        return Join({name, u"超出范围"});
    case InputFault::NotWhole:
        return Join({name, u"须为整数"});
    }
    return {};
}

namespace {

// The frequency error, a fraction, in per cent with three decimals and its sign: "+0.341 %",
// "0.000 %" for what rounds to none.
std::u16string errorText(double error, char16_t separator) {
    const double perCent = error * 100.0;
    if (!std::isfinite(perCent))
        return NumberToText(perCent, separator);
    return Join({SignedFixedText(perCent, 3, separator, true), u" %"});
}

// A range of per cents, to three significant digits or as many more, up to six, as tell the
// ends apart: "47.3–47.6 %".
std::u16string perCentRange(ValueRange range, char16_t separator) {
    std::u16string low, high;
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
    if (result.refusal != DesignRefusal::None || !result.farFromTarget || result.candidates.empty())
        return {};
    const char16_t s = decimalSeparator;
    const DesignCandidate &best = result.candidates.front();
    const double deadTime = result.noneWithinDeadTime ? result.nearestDeadTime : targets.deadTime;
    return Join({u"最接近的组合仍差 ", errorText(best.frequencyError, s),
                 u"，元件误差也补不上：死区时间 ", WithUnit(deadTime, Unit::Second, s), u" ±",
                 SixDigits(targets.deviation, s), u"% 时，",
                 targets.fixedCt.empty() ? u"所选系列的元件" : u"用此 CT，",
                 best.frequencyError < 0 ? u"振荡频率最高只能到 " : u"振荡频率最低只能到 ",
                 best.frequencyText});
}

// The line over a list that left out a candidate nearer the target for its frequency beyond
// the datasheet's range; empty otherwise.
std::u16string leftOutText(const DesignResult &result, char16_t decimalSeparator) {
    if (result.refusal != DesignRefusal::None || !result.closerLeftOut)
        return {};
    const char16_t s = decimalSeparator;
    const LeftOutCandidate &left = *result.closerLeftOut;
    return Join({u"已略去更接近目标的 ", left.ct, u" / ", left.rt, u" / ", left.rd, u"（",
                 WithUnit(left.frequency, Unit::Hertz, s, 4), u"）：振荡频率超出数据手册的 ",
                 EndsText(frequencyRange.low, frequencyRange.high, Unit::Hertz, s)});
}

// "数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD))：90.73 kHz".
std::u16string datasheetText(const DesignCandidate &candidate, char16_t decimalSeparator) {
    return Join({DatasheetFormula(), u"：",
                 WithUnit(candidate.datasheetFrequency, Unit::Hertz, decimalSeparator, 4)});
}

} // namespace

CandidateTexts CandidateRowTexts(const DesignCandidate &candidate, char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    CandidateTexts texts;
    texts.ct = candidate.ct;
    texts.rt = candidate.rt;
    texts.rd = candidate.rd;
    texts.ctValue = Join({candidate.ct, u" = ", WithUnit(candidate.capacitance, Unit::Farad, s)});
    texts.frequency = candidate.frequencyText;
    texts.deadTime = candidate.deadTimeText;
    texts.frequencyError = errorText(candidate.frequencyError, s);
    texts.outputFrequency = WithUnit(candidate.outputFrequency, Unit::Hertz, s, 4);
    texts.maxDuty = Join({SignificantDigits(candidate.maxDuty * 100.0, 3, s), u" %"});
    texts.datasheetFrequency = WithUnit(candidate.datasheetFrequency, Unit::Hertz, s, 4);
    return texts;
}

std::u16string WireLinkNote(const DesignCandidate &candidate) {
    if (candidate.dischargeResistance != 0.0)
        return {};
    return u"RD 为 0：公式给出死区时间 0，实际死区由芯片自身给 CT 放电的时间决定，并不为 0；"
           u"死区时间要用放电电阻 RD 来设定";
}

std::vector<std::u16string> ListNotes(const DesignResult &result, const DesignTargets &targets,
                                      char16_t decimalSeparator) {
    std::vector<std::u16string> notes;
    for (std::u16string line : {NoneWithinText(result, targets, decimalSeparator),
                                farFromTargetText(result, targets, decimalSeparator),
                                leftOutText(result, decimalSeparator)})
        if (!line.empty())
            notes.push_back(std::move(line));
    return notes;
}

std::vector<std::u16string> CandidateNotes(const DesignCandidate &candidate,
                                           char16_t decimalSeparator) {
    std::vector<std::u16string> notes{datasheetText(candidate, decimalSeparator)};
    if (std::u16string note = WireLinkNote(candidate); !note.empty())
        notes.push_back(std::move(note));
    return notes;
}

std::vector<std::u16string> SpreadTexts(const Spread &spread, PercentTolerance ct,
                                        PercentTolerance resistors, char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    const auto range = [s](ValueRange r, Unit unit) { return RangeText(r.low, r.high, unit, s); };
    return {Join({u"按 CT 误差 ", ToleranceText(ct, s), u"、电阻误差 ", ToleranceText(resistors, s),
                  u"："}),
            Join({u"振荡频率 ", range(spread.frequency, Unit::Hertz)}),
            Join({u"每路输出频率 ", range(spread.outputFrequency, Unit::Hertz)}),
            Join({u"死区时间 ", range(spread.deadTime, Unit::Second)}),
            Join({u"每路最大占空比 ", perCentRange(spread.maxDuty, s)})};
}

TimelineTexts TimelineTextsOf(const Timeline &timeline, char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    // The axis in the unit that suits its step, so that every tick is a short number.
    const UnitStep &step = UnitStepFor(timeline.tickStep, Unit::Second);
    TimelineTexts texts{u"CT 电压", u"时钟", u"输出 A", u"输出 B", {}, {}, {}, {}, {}, {}};
    for (const double tick : timeline.ticks)
        texts.ticks.push_back(SixDigits(tick / step.size, s));
    // The unit's name without the blank before it.
    texts.axis = Join({u"时间（", step.name.substr(1), u"）"});
    const std::u16string deadTime = WithUnit(timeline.deadTime, Unit::Second, s);
    const std::u16string period = WithUnit(timeline.period, Unit::Second, s);
    texts.deadTime = Join({u"死区 ", deadTime});
    texts.period = Join({u"周期 ", period});
    texts.legend = u"输出 A、B 按最大占空比画出";
    constexpr std::u16string_view duringDischarge =
        u"；放电期间时钟输出脉冲，两路输出均关断（死区）；输出 A 在第一个周期充电时导通，"
        u"输出 B 在第二个周期充电时导通，均按最大占空比画出";
    texts.description =
        Join({u"两个振荡周期，每个 ", period, u"：CT 充电 ",
              WithUnit(timeline.charge, Unit::Second, s), u"，放电 ", deadTime, duringDischarge});
    return texts;
}

std::vector<std::u16string> CandidateCells(const CandidateTexts &texts) {
    return {texts.ctValue,         texts.rt,       texts.rd,
            texts.frequency,       texts.deadTime, texts.frequencyError,
            texts.outputFrequency, texts.maxDuty,  texts.datasheetFrequency};
}

} // namespace korvane
