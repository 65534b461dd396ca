#include "web/designoutputs.h"

#include "calc/design/design.h"
#include "calc/design/designinput.h"
#include "calc/sentences/designtext.h"
#include "calc/numbers/numbertext.h"
#include "calc/design/series.h"
#include "calc/circuit/steps.h"
#include "web/picture.h"

#include <optional>
#include <utility>
#include <vector>

namespace korvane::web {

namespace {

// The box of the page that holds a target.
std::u16string boxOf(DesignInput input) {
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

Reason reasonOf(const TargetFault &fault) {
    return {boxOf(fault.input), InputFaultText(fault.fault, fault.input),
            fault.fault == InputFault::Empty};
}

// The box whose target a refusal is about.
std::u16string refusedBox(DesignRefusal refusal) {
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
    if (!texts.count.empty())
        typed.count = texts.count;
    return ReadDesignTargets(typed, separator);
}

struct Tolerances {
    PercentTolerance ct, resistors;
};

std::optional<Reason> toleranceReasonOf(std::u16string_view text, DesignInput input, char16_t s,
                                        PercentTolerance &tolerance) {
    const InputReading reading = ReadTolerance(text, s);
    if (!reading.isValue())
        return reasonOf({input, reading.fault});
    tolerance = {reading.value, reading.value};
    return std::nullopt;
}

RowTexts textsOf(CandidateTexts t) {
    return {std::move(t.ctValue),         std::move(t.rt),       std::move(t.rd),
            std::move(t.frequency),       std::move(t.deadTime), std::move(t.frequencyError),
            std::move(t.outputFrequency), std::move(t.maxDuty),  std::move(t.datasheetFrequency)};
}

RowValues valuesOf(const DesignCandidate &c) {
    return {c.capacitance, c.timingResistance, c.dischargeResistance, c.frequency,
            c.deadTime,    c.frequencyError,   c.outputFrequency,     c.maxDuty};
}

std::optional<Picture> pictureOf(const DesignCandidate &c, char16_t s) {
    return PictureOf(c.capacitance, c.timingResistance, WeightedDischarge(c.dischargeResistance),
                     s);
}

Row rowOf(const DesignCandidate &c, const std::optional<Tolerances> &tolerances, char16_t s) {
    CandidateTexts texts = CandidateRowTexts(c, s);
    Row row{texts.ct,       texts.rt, texts.rd, {}, valuesOf(c), {}, CandidateNotes(c, s),
            pictureOf(c, s)};
    if (tolerances)
        if (const std::optional<Spread> range =
                SpreadOf(c.capacitance, c.timingResistance, c.dischargeResistance, tolerances->ct,
                         tolerances->resistors))
            row.spread = SpreadTexts(*range, tolerances->ct, tolerances->resistors, s);
    row.texts = textsOf(std::move(texts));
    return row;
}

} // namespace

DesignAnswer DesignOutputs(const DesignTexts &texts, char16_t decimalSeparator) {
    const char16_t s = decimalSeparator;
    DesignAnswer answer;
    const TargetsReading read = readTargets(texts, s);
    for (const TargetFault &fault : read.faults)
        answer.reasons.push_back(reasonOf(fault));
    if (!answer.reasons.empty())
        return answer;
    const DesignTargets &targets = read.targets;
    const DesignResult result = DesignOscillator(targets);
    if (result.refusal != DesignRefusal::None) {
        answer.reasons.push_back(
            {refusedBox(result.refusal), RefusalText(result, targets, s), false});
        return answer;
    }
    Tolerances tolerances;
    answer.toleranceReason =
        toleranceReasonOf(texts.ctTolerance, DesignInput::CtTolerance, s, tolerances.ct);
    if (!answer.toleranceReason)
        answer.toleranceReason = toleranceReasonOf(
            texts.resistorTolerance, DesignInput::ResistorTolerance, s, tolerances.resistors);
    const std::optional<Tolerances> spreadTolerances =
        answer.toleranceReason ? std::nullopt : std::optional<Tolerances>(tolerances);
    answer.notes = ListNotes(result, targets, s);
    answer.rows.reserve(result.candidates.size());
    for (const DesignCandidate &candidate : result.candidates)
        answer.rows.push_back(rowOf(candidate, spreadTolerances, s));
    return answer;
}

DesignDefaultTexts DesignDefaults(char16_t decimalSeparator) {
    const DesignTargets targets;
    const auto seriesOf = [](std::initializer_list<std::u16string_view> names,
                             std::u16string_view chosen) {
        return SeriesChoice{{names.begin(), names.end()}, std::u16string(chosen)};
    };
    return {NumberToText(targets.deviation, decimalSeparator),
            NumberToText(DefaultCtTolerance.plus, decimalSeparator),
            NumberToText(DefaultResistorTolerance.plus, decimalSeparator),
            seriesOf({NameOf(CapacitorSeries::E6), NameOf(CapacitorSeries::E12),
                      NameOf(CapacitorSeries::E24)},
                     NameOf(targets.capacitorSeries)),
            seriesOf({NameOf(ResistorSeries::E12), NameOf(ResistorSeries::E24),
                      NameOf(ResistorSeries::E96)},
                     NameOf(targets.resistorSeries))};
}

} // namespace korvane::web
