/*
 * Turns the design's refusals, near misses and unreadable inputs into Chinese sentences, with no
 * state kept between calls. RefusalText and NoneWithinText complement each other: the first speaks
 * when the result carries a refusal, the second only when it carries none but no dead time fits.
 * InputFaultText deals with a single target's text and needs no result. An empty string means
 * there is nothing to say.
 */
#include "designtext.h"

#include "hinttext.h"
#include "sentence.h"
#include "steps.h"

#include <initializer_list>
#include <string_view>

namespace korvane {

namespace {

bool perOutput(const DesignTargets &targets) {
    return targets.frequencyOf == FrequencyTarget::EachOutput;
}

std::u16string frequencyName(const DesignTargets &targets) {
    return perOutput(targets) ? u"每路输出频率" : u"振荡频率";
}

std::u16string rangeText(double low, double high, Unit unit, char16_t separator) {
    // Each end picks its own unit, so 1000 and 500000 Hz give "1 kHz–500 kHz"; RangeText instead
    // puts both ends in one unit.
    return Join({WithUnit(low, unit, separator), u"–", WithUnit(high, unit, separator)});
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
    // ResistorTolerance leaves the switch to end here, which gives the function a return on every
    // path. The views point at literals, so they outlive the call.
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

} // namespace

std::u16string RefusalText(const DesignResult &result, const DesignTargets &targets,
                           char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    // What low and high hold depends on the refusal: hertz, seconds, farads or a plain count. A
    // new refusal needs its own case, or it falls through to the empty text.
    switch (result.refusal) {
    case DesignRefusal::None:
        break;
    case DesignRefusal::FrequencyOutOfRange:
        return Join({frequencyName(targets), u"须在 ",
                     rangeText(result.low, result.high, Unit::Hertz, s),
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
        // front() needs a fault to exist. The other two inputs are the fixed texts 1 and 0, so of
        // the three only the CT text varies.
        return circuit.faults.empty() ? std::u16string()
                                      : ReasonText(circuit, circuit.faults.front(), s);
    }
    case DesignRefusal::CtOutOfRange:
        return Join(
            {u"CT 超出数据手册推荐范围 ", rangeText(result.low, result.high, Unit::Farad, s)});
    case DesignRefusal::FrequencyUnreachable:
        // An empty fixedCt means the parts come from a series, so the sentence names the series as
        // the limit instead of a given CT.
        return Join({targets.fixedCt.empty() ? u"所选系列的元件" : u"用此 CT，",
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
    // The deviation is already in per cent and is printed as it stands: a 5e-7 s target with
    // deviation 10 reads "500 ns ±10%".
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
        return Join({name, u"读不出：", examples(input)});
    case InputFault::WrongUnit:
        return Join({name, input == DesignInput::Frequency ? u"的单位应为 Hz" : u"的单位应为 s"});
    case InputFault::OutOfRange:
        return Join({name, u"超出范围"});
    case InputFault::NotWhole:
        return Join({name, u"须为整数"});
    }
    return {};
}

} // namespace korvane
