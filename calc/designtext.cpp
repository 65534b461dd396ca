#include "designtext.h"

#include "hinttext.h"
#include "steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace korvane {

namespace {

// The pieces one after another. (GCC 12 warns falsely on a literal + std::u16string.)
std::u16string join(std::initializer_list<std::u16string_view> pieces) {
    std::u16string text;
    for (const std::u16string_view piece : pieces)
        text.append(piece);
    return text;
}

std::u16string frequencyName(const DesignTargets &targets) {
    return std::u16string(FrequencyName(targets.frequencyOf));
}

std::u16string rangeText(double low, double high, Unit unit, char16_t separator) {
    return join({WithUnit(low, unit, separator), u"–", WithUnit(high, unit, separator)});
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
    case DesignInput::ResistorTolerance:
        break;
    }
    return u"电阻误差";
}

// How a target is written, as the reading takes it.
std::u16string_view examples(DesignInput input) {
    switch (input) {
    case DesignInput::Frequency:
        return u"可写 100k、100kHz、0.1M";
    case DesignInput::DeadTime:
        return u"可写 500n、0.5u、0.5μs";
    case DesignInput::Count:
        return u"须为整数";
    case DesignInput::Deviation:
    case DesignInput::CtTolerance:
    case DesignInput::ResistorTolerance:
        break;
    }
    return u"可写 10 或 10%";
}

// x with a fixed number of decimals and the separator: "0.208", "47.6".
std::u16string fixedText(double x, int decimals, char16_t separator) {
    char buffer[400]; // the largest double has 309 digits before the point
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals).ptr;
    std::u16string text(buffer, end);
    std::replace(text.begin(), text.end(), u'.', separator);
    return text;
}

std::u16string withSeparator(std::u16string_view text, char16_t separator) {
    std::u16string local(text);
    std::replace(local.begin(), local.end(), u'.', separator);
    return local;
}

// x to a few significant digits in the unit that suits it: "9.98 μs", "50.1 kHz".
std::u16string shortWithUnit(double x, Unit unit, int digits, char16_t separator) {
    const UnitStep &step = UnitStepFor(x, unit);
    return join({SignificantDigits(x / step.size, digits, separator), step.name});
}

// A range of per cent, to as many digits as tell its ends apart: "47.5–47.7 %".
std::u16string percentRange(ValueRange range, char16_t separator) {
    std::u16string low, high;
    for (int digits = 3; digits <= 6 && low == high; ++digits) {
        low = SignificantDigits(range.low * 100.0, digits, separator);
        high = SignificantDigits(range.high * 100.0, digits, separator);
    }
    return low == high ? join({low, u" %"}) : join({low, u"–", high, u" %"});
}

std::u16string rangeOrValue(ValueRange range, Unit unit, char16_t separator) {
    if (range.low == range.high)
        return WithUnit(range.low, unit, separator);
    return RangeText(range.low, range.high, unit, separator);
}

} // namespace

std::u16string RefusalText(const DesignResult &result, const DesignTargets &targets,
                           char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    switch (result.refusal) {
    case DesignRefusal::None:
        break;
    case DesignRefusal::FrequencyOutOfRange:
        return join({frequencyName(targets), u"须在 ",
                     rangeText(result.low, result.high, Unit::Hertz, s),
                     u" 之内（数据手册推荐范围）"});
    case DesignRefusal::DeadTimeNegative:
        return u"死区时间不能为负";
    case DesignRefusal::DeadTimeTooLong:
        return join({u"死区时间须短于振荡周期 ", WithUnit(result.high, Unit::Second, s)});
    case DesignRefusal::DeviationOutOfRange:
        return u"死区时间偏差须为 0 或正数";
    case DesignRefusal::CountOutOfRange:
        return join({u"数目须在 ", NumberToText(result.low, s), u" 到 ",
                     NumberToText(result.high, s), u" 之间"});
    case DesignRefusal::CtUnreadable: {
        // The sentence Form1's CT hint gives for the same text.
        const Circuit circuit = DescribeCircuit(RunOscillatorSteps(targets.fixedCt, u"1", u"0", s));
        return circuit.faults.empty() ? std::u16string() : ReasonText(circuit.faults.front());
    }
    case DesignRefusal::CtOutOfRange:
        return join(
            {u"CT 超出数据手册推荐范围 ", rangeText(result.low, result.high, Unit::Farad, s)});
    case DesignRefusal::FrequencyUnreachable:
        return join({targets.fixedCt.empty() ? u"所选系列的元件" : u"用此 CT，",
                     frequencyName(targets), u"只能在 ",
                     rangeText(result.low, result.high, Unit::Hertz, s), u" 之内"});
    }
    return {};
}

std::u16string NoneWithinText(const DesignResult &result, const DesignTargets &targets,
                              char16_t decimalSeparator) {
    if (result.refusal != DesignRefusal::None || !result.noneWithinDeadTime)
        return {};
    const char16_t s = decimalSeparator;
    return join({u"没有死区时间在 ", WithUnit(targets.deadTime, Unit::Second, s), u" ±",
                 SixDigits(targets.deviation, s), u"% 之内的组合；以下为死区时间最接近的 ",
                 WithUnit(result.nearestDeadTime, Unit::Second, s), u" 附近的组合"});
}

std::u16string InputFaultText(InputFault fault, DesignInput input) {
    const std::u16string_view name = inputName(input);
    switch (fault) {
    case InputFault::None:
        break;
    case InputFault::Empty:
        return join({name, u"未填写"});
    case InputFault::NotANumber:
        return join({name, u"读不出：", examples(input)});
    case InputFault::WrongUnit:
        return join({name, input == DesignInput::Frequency ? u"的单位应为 Hz" : u"的单位应为 s"});
    case InputFault::OutOfRange:
        return join({name, u"超出范围"});
    case InputFault::NotWhole:
        return join({name, u"须为整数"});
    }
    return {};
}

std::u16string_view FrequencyName(FrequencyTarget of) {
    return of == FrequencyTarget::EachOutput ? u"每路输出频率" : u"振荡频率";
}

std::u16string ToleranceRangeText(DesignInput input) {
    return join({inputName(input), u"须不小于 0 且小于 100%"});
}

CandidateRow RowOf(const DesignCandidate &candidate, char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    CandidateRow row;
    row.ctCode = withSeparator(candidate.ct, s);
    row.ct = join({row.ctCode, u" = ", WithUnit(candidate.C, Unit::Farad, s)});
    row.rt = withSeparator(candidate.rt, s);
    row.rd = withSeparator(candidate.rd, s);
    row.frequency = withSeparator(candidate.frequencyText, s);
    row.deadTime = withSeparator(candidate.deadTimeText, s);
    double error = candidate.frequencyError * 100.0;
    if (std::fabs(error) < 0.0005)
        error = 0.0; // no "-0.000"
    row.frequencyError = join({error > 0.0 ? u"+" : u"", fixedText(error, 3, s), u" %"});
    row.outputFrequency = shortWithUnit(candidate.outputFrequency, Unit::Hertz, 4, s);
    row.maxDuty = join({fixedText(candidate.maxDuty * 100.0, 1, s), u" %"});
    return row;
}

std::u16string ToleranceText(double percent, char16_t decimalSeparator) {
    return join({u"±", NumberToText(percent, decimalSeparator), u"%"});
}

std::u16string SpreadText(const Spread &spread, PercentTolerance ct, PercentTolerance resistors,
                          char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    const auto tolerance = [s](PercentTolerance t) {
        if (t.minus == t.plus)
            return ToleranceText(t.plus, s);
        return join({u"+", NumberToText(t.plus, s), u"%/−", NumberToText(t.minus, s), u"%"});
    };
    return join({u"按 CT ", tolerance(ct), u"、电阻 ", tolerance(resistors),
                 u" 的误差：\n振荡频率 ", rangeOrValue(spread.frequency, Unit::Hertz, s),
                 u"\n每路输出 ", rangeOrValue(spread.outputFrequency, Unit::Hertz, s),
                 u"\n死区时间 ", rangeOrValue(spread.deadTime, Unit::Second, s),
                 u"\n每路最大占空比 ", percentRange(spread.maxDuty, s)});
}

std::u16string_view TraceName(Trace trace) {
    switch (trace) {
    case Trace::CtVoltage:
        return u"CT 电压";
    case Trace::Clock:
        return u"时钟";
    case Trace::OutputA:
        return u"输出 A";
    case Trace::OutputB:
        break;
    }
    return u"输出 B";
}

std::u16string PeriodMark(double period, char16_t decimalSeparator) {
    return join({u"周期 ", WithUnit(period, Unit::Second, decimalSeparator)});
}

std::u16string DeadTimeMark(double deadTime, char16_t decimalSeparator) {
    return join({u"死区 ", WithUnit(deadTime, Unit::Second, decimalSeparator)});
}

std::u16string AxisText(double t, double span, char16_t decimalSeparator) {
    if (t == 0.0)
        return u"0";
    const UnitStep &step = UnitStepFor(span, Unit::Second);
    return join({SixDigits(t / step.size, decimalSeparator), step.name});
}

std::u16string WaveformText(const OscillatorCycle &cycle, char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    const auto time = [s](double t) { return WithUnit(t, Unit::Second, s); };
    constexpr std::u16string_view outputs =
        u"；放电时的时钟脉冲使两路输出都关断（死区）。输出 A 在第一个周期导通，输出 B "
        u"在第二个周期导通，各最长 ";
    return join({u"两个振荡周期，各 ", time(cycle.period), u"：CT 经 RT 充电 ", time(cycle.charge),
                 u"，再经 RD 放电 ", time(cycle.discharge), outputs, time(cycle.charge), u"。"});
}

} // namespace korvane
