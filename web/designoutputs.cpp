#include "web/designoutputs.h"

#include "calc/chars.h"
#include "calc/design.h"
#include "calc/designinput.h"
#include "calc/designtext.h"
#include "calc/numbertext.h"
#include "calc/series.h"
#include "calc/steps.h"
#include "calc/timeline.h"
#include "web/json.h"

#include <optional>
#include <vector>

namespace korvane::web {

namespace {

using json::Member;

// A reason, about the box named input; empty when that box is empty, which the page shows as
// what is still to be typed rather than as a fault.
std::u16string reasonOf(std::u16string_view input, const std::u16string &text, bool empty = false) {
    return json::Object({{u"input", json::String(input)},
                         {u"text", json::String(text)},
                         {u"empty", json::Bool(empty)}});
}

// The box of the page that holds a target.
std::u16string_view boxOf(DesignInput input) {
    switch (input) {
    case DesignInput::Frequency:
        return u"frequency";
    case DesignInput::DeadTime:
        return u"deadTime";
    case DesignInput::Deviation:
        return u"deviation";
    case DesignInput::CtTolerance:
        return u"ctTolerance";
    case DesignInput::ResistorTolerance:
        return u"resistorTolerance";
    case DesignInput::Count:
        break;
    }
    return u"";
}

std::u16string reasonOf(const TargetFault &fault) {
    return reasonOf(boxOf(fault.input), InputFaultText(fault.fault, fault.input),
                    fault.fault == InputFault::Empty);
}

// The box whose target a refusal is about.
std::u16string_view refusedBox(DesignRefusal refusal) {
    switch (refusal) {
    case DesignRefusal::FrequencyOutOfRange:
    case DesignRefusal::FrequencyUnreachable:
        return u"frequency";
    case DesignRefusal::DeadTimeNegative:
    case DesignRefusal::DeadTimeTooLong:
        return u"deadTime";
    case DesignRefusal::DeviationOutOfRange:
        return u"deviation";
    case DesignRefusal::CtUnreadable:
    case DesignRefusal::CtOutOfRange:
        return u"fixedCt";
    case DesignRefusal::None:
    case DesignRefusal::CountOutOfRange:
        break;
    }
    return u"";
}

std::u16string withoutList(const std::vector<std::u16string> &reasons) {
    return json::Object({{u"reasons", json::Array(reasons)},
                         {u"notes", u"[]"},
                         {u"toleranceReason", json::Null},
                         {u"rows", u"[]"}});
}

// The targets of the texts, and a reason for each that does not read.
TargetsReading readTargets(const DesignTexts &texts, char16_t separator) {
    DesignTargetTexts typed;
    typed.frequency = texts.frequency;
    typed.frequencyOf = texts.perOutput ? FrequencyTarget::EachOutput : FrequencyTarget::Oscillator;
    typed.deadTime = texts.deadTime;
    typed.deviation = texts.deviation;
    // The page offers only the series' own names; another keeps the design's own choice.
    if (const auto series = CapacitorSeriesNamed(texts.capacitorSeries))
        typed.capacitorSeries = *series;
    if (const auto series = ResistorSeriesNamed(texts.resistorSeries))
        typed.resistorSeries = *series;
    typed.fixedCt = texts.fixedCt;
    return ReadDesignTargets(typed, separator);
}

struct Tolerances {
    PercentTolerance ct, resistors;
};

std::optional<std::u16string> toleranceReasonOf(std::u16string_view text, DesignInput input,
                                                char16_t s, PercentTolerance &tolerance) {
    const InputReading reading = ReadTolerance(text, s);
    if (!reading.isValue())
        return reasonOf({input, reading.fault});
    tolerance = {reading.value, reading.value};
    return std::nullopt;
}

std::u16string textsOf(const CandidateTexts &t) {
    return json::Object({{u"ct", json::String(t.ctValue)},
                         {u"rt", json::String(t.rt)},
                         {u"rd", json::String(t.rd)},
                         {u"frequency", json::String(t.frequency)},
                         {u"deadTime", json::String(t.deadTime)},
                         {u"frequencyError", json::String(t.frequencyError)},
                         {u"outputFrequency", json::String(t.outputFrequency)},
                         {u"maxDuty", json::String(t.maxDuty)},
                         {u"datasheetFrequency", json::String(t.datasheetFrequency)}});
}

std::u16string valuesOf(const DesignCandidate &c) {
    return json::Object({{u"C", json::Number(c.capacitance)},
                         {u"R", json::Number(c.timingResistance)},
                         {u"RD", json::Number(c.dischargeResistance)},
                         {u"f", json::Number(c.frequency)},
                         {u"d", json::Number(c.deadTime)},
                         {u"frequencyError", json::Number(c.frequencyError)},
                         {u"outputFrequency", json::Number(c.outputFrequency)},
                         {u"maxDuty", json::Number(c.maxDuty)}});
}

std::u16string timelineJson(const DesignCandidate &c, char16_t s) {
    const std::optional<Timeline> timeline =
        TimelineOf(c.capacitance, c.timingResistance, WeightedDischarge(c.dischargeResistance));
    if (!timeline)
        return json::Null;
    const TimelineTexts t = TimelineTextsOf(*timeline, s);
    return json::Object(
        {{u"charge", json::Number(timeline->charge)},
         {u"deadTime", json::Number(timeline->deadTime)},
         {u"period", json::Number(timeline->period)},
         {u"end", json::Number(timeline->end)},
         {u"ticks", json::Numbers(timeline->ticks)},
         {u"texts", json::Object({{u"ctVoltage", json::String(t.ctVoltage)},
                                  {u"clock", json::String(t.clock)},
                                  {u"outputA", json::String(t.outputA)},
                                  {u"outputB", json::String(t.outputB)},
                                  {u"ticks", json::Strings(t.ticks)},
                                  {u"axis", json::String(t.axis)},
                                  {u"deadTime", json::String(t.deadTime)},
                                  {u"period", json::String(t.period)},
                                  {u"legend", json::String(t.legend)},
                                  {u"description", json::String(t.description)}})}});
}

std::u16string rowOf(const DesignCandidate &c, const std::optional<Tolerances> &tolerances,
                     char16_t s) {
    const CandidateTexts texts = CandidateRowTexts(c, s);
    std::vector<std::u16string> spread;
    if (tolerances)
        if (const std::optional<Spread> range =
                SpreadOf(c.capacitance, c.timingResistance, c.dischargeResistance, tolerances->ct,
                         tolerances->resistors))
            spread = SpreadTexts(*range, tolerances->ct, tolerances->resistors, s);
    return json::Object({{u"ct", json::String(texts.ct)},
                         {u"rt", json::String(texts.rt)},
                         {u"rd", json::String(texts.rd)},
                         {u"texts", textsOf(texts)},
                         {u"values", valuesOf(c)},
                         {u"spread", json::Strings(spread)},
                         {u"notes", json::Strings(CandidateNotes(c, s))},
                         {u"timeline", timelineJson(c, s)}});
}

} // namespace

std::u16string DesignOutputs(const DesignTexts &texts, char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    const TargetsReading read = readTargets(texts, s);
    if (!read.faults.empty()) {
        std::vector<std::u16string> reasons;
        for (const TargetFault &fault : read.faults)
            reasons.push_back(reasonOf(fault));
        return withoutList(reasons);
    }
    const DesignTargets &targets = read.targets;
    const DesignResult result = DesignOscillator(targets);
    if (result.refusal != DesignRefusal::None)
        return withoutList({reasonOf(refusedBox(result.refusal), RefusalText(result, targets, s))});

    Tolerances tolerances;
    std::optional<std::u16string> toleranceReason =
        toleranceReasonOf(texts.ctTolerance, DesignInput::CtTolerance, s, tolerances.ct);
    if (!toleranceReason)
        toleranceReason = toleranceReasonOf(texts.resistorTolerance, DesignInput::ResistorTolerance,
                                            s, tolerances.resistors);
    const std::optional<Tolerances> spreadTolerances =
        toleranceReason ? std::nullopt : std::optional<Tolerances>(tolerances);

    std::vector<std::u16string> rows;
    rows.reserve(result.candidates.size());
    for (const DesignCandidate &candidate : result.candidates)
        rows.push_back(rowOf(candidate, spreadTolerances, s));
    return json::Object({{u"reasons", u"[]"},
                         {u"notes", json::Strings(ListNotes(result, targets, s))},
                         {u"toleranceReason", toleranceReason ? *toleranceReason : json::Null},
                         {u"rows", json::Array(rows)}});
}

std::u16string DesignDefaults(char16_t decimalSeparator) {
    const DesignTargets targets;
    const auto seriesOf = [](std::initializer_list<std::u16string_view> names,
                             std::u16string_view chosen) {
        std::vector<std::u16string> all(names.begin(), names.end());
        return json::Object({{u"names", json::Strings(all)}, {u"chosen", json::String(chosen)}});
    };
    return json::Object(
        {{u"deviation", json::String(NumberToText(targets.deviation, decimalSeparator))},
         {u"ctTolerance", json::String(NumberToText(DefaultCtTolerance.plus, decimalSeparator))},
         {u"resistorTolerance",
          json::String(NumberToText(DefaultResistorTolerance.plus, decimalSeparator))},
         {u"capacitorSeries", seriesOf({NameOf(CapacitorSeries::E6), NameOf(CapacitorSeries::E12),
                                        NameOf(CapacitorSeries::E24)},
                                       NameOf(targets.capacitorSeries))},
         {u"resistorSeries", seriesOf({NameOf(ResistorSeries::E12), NameOf(ResistorSeries::E24),
                                       NameOf(ResistorSeries::E96)},
                                      NameOf(targets.resistorSeries))}});
}

} // namespace korvane::web
