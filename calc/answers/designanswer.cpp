/*
 * Turns a request's texts into one answer: the targets are read, then the tolerances, then the
 * design is run and each candidate is written out as a row. Each of the first three stages can end
 * the answer with faults, so the question, the columns and the rows are filled only after the
 * design has accepted the targets. The tolerances serve twice, as the corners in the targets and
 * as the basis of each row's spread. The texts that boxes hold by default come from the question's
 * own table.
 */
#include "calc/answers/designanswer.h"

#include "calc/answers/designquestion.h"
#include "calc/circuit/steps.h"

#include <span>
#include <utility>

namespace korvane {

namespace {

// The box whose target a refusal is about.
DesignInput refusedBox(DesignRefusal refusal) {
    // There is no default label, so a compiler's switch warning can name a refusal that has no box
    // here. Such a value ends at the Frequency return below the switch.
    switch (refusal) {
    case DesignRefusal::None:
    case DesignRefusal::FrequencyOutOfRange:
    case DesignRefusal::FrequencyUnreachable:
    case DesignRefusal::NothingInRange:
        return DesignInput::Frequency;
    case DesignRefusal::DeadTimeNegative:
    case DesignRefusal::DeadTimeTooLong:
    case DesignRefusal::DeadTimeUnreachable:
        return DesignInput::DeadTime;
    case DesignRefusal::DeviationOutOfRange:
        return DesignInput::Deviation;
    case DesignRefusal::MaxErrorOutOfRange:
        return DesignInput::MaxFrequencyError;
    case DesignRefusal::ToleranceOutOfRange:
        return DesignInput::CtTolerance;
    case DesignRefusal::CountOutOfRange:
        return DesignInput::Count;
    case DesignRefusal::CtUnreadable:
    case DesignRefusal::CtOutOfRange:
    case DesignRefusal::CtListEmpty:
    case DesignRefusal::CtListTooLong:
        return DesignInput::FixedCt;
    case DesignRefusal::RtUnreadable:
    case DesignRefusal::RtOutOfRange:
    case DesignRefusal::RtListEmpty:
    case DesignRefusal::RtListTooLong:
        return DesignInput::FixedRt;
    case DesignRefusal::RdUnreadable:
    case DesignRefusal::RdOutOfRange:
    case DesignRefusal::RdListEmpty:
    case DesignRefusal::RdListTooLong:
        return DesignInput::FixedRd;
    case DesignRefusal::BoardCtUnreadable:
        return DesignInput::BoardCt;
    case DesignRefusal::BoardRtUnreadable:
        return DesignInput::BoardRt;
    case DesignRefusal::BoardRdUnreadable:
        return DesignInput::BoardRd;
    case DesignRefusal::MeasuredFrequencyOutOfRange:
        return DesignInput::MeasuredFrequency;
    case DesignRefusal::MeasuredDeadTimeOutOfRange:
        return DesignInput::MeasuredDeadTime;
    case DesignRefusal::TrimToleranceOutOfRange:
        return DesignInput::TrimTolerance;
    // A trimmer that does not cover is reported at the frequency's box, not at the box of the
    // trimmer's tolerance.
    case DesignRefusal::NoTrimmerCovers:
        return DesignInput::Frequency;
    }
    return DesignInput::Frequency;
}

// Keeps the kind of failure beside its sentence, so that DesignFault::empty() can tell an empty
// box from one with a wrong text.
DesignFault readingFault(DesignInput box, InputFault fault) {
    return {box, fault, InputFaultText(fault, box)};
}

// A tolerance's text, or the default where there is none; a fault where it does not read.
PercentTolerance toleranceOrDefault(const std::optional<std::u16string> &text,
                                    PercentTolerance fallback, DesignInput box, char16_t separator,
                                    std::vector<DesignFault> &faults) {
    // The default comes back both for no text and for a text that does not read. The two differ in
    // the fault added to faults, so a caller has to look there and not at the value. A reading of
    // 5 becomes {5, 5}, the same bound on both sides.
    if (!text)
        return fallback;
    const InputReading reading = ReadTolerance(*text, separator);
    if (!reading.isValue()) {
        faults.push_back(readingFault(box, reading.fault));
        return fallback;
    }
    return {reading.value, reading.value};
}

// One tolerance serves RT and RD alike; CT has its own.
struct Tolerances {
    PercentTolerance ct, resistors;
};

// Writes one candidate out. The columns have to be the ones the answer carries, or the cells would
// not match their headings. tolerances is none while one of them does not read, and the row then
// has no spread.
DesignRow rowOf(const DesignCandidate &c, std::span<const DesignColumn *const> columns,
                const std::optional<Tolerances> &tolerances, const DesignModel &model,
                char16_t separator, RowDetail detail) {
    DesignRow row{c,
                  DesignRowCells(columns, c, separator),
                  DesignRowFields(columns, c, separator),
                  WireLinkNote(c),
                  {},
                  {},
                  {}};
    if (detail == RowDetail::Listed)
        return row;
    row.notes = CandidateNotes(c, separator);
    // The waveforms' period and dead time are the row's own, by the model it is ranked by: the
    // calculator's for the program's formula alone.
    const bool calculators = model.formula == DesignFormula::Program &&
                             model.calibration.frequency == 1.0 &&
                             model.calibration.deadTime == 1.0;
    // The comparison with 1.0 is exact, so a factor of 1.001 already takes the second branch. That
    // branch works back from the ranked figures: a rankedFrequency of 100,000 and a deadTime of
    // 0.000001 make a period of 10 µs, passed on as 9 µs and 1 µs. Where no timeline results, the
    // row has no waveforms.
    if (calculators)
        row.waveforms = WaveformsOf(c.capacitance, c.timingResistance,
                                    WeightedDischarge(c.dischargeResistance), separator);
    else if (const std::optional<Timeline> timeline =
                 TimelineOfTimes(1.0 / c.rankedFrequency - c.deadTime, c.deadTime))
        row.waveforms = Waveforms{*timeline, TimelineTextsOf(*timeline, separator)};
    // A row with a trimmer gets no spread, even where both tolerances read. The spread uses the
    // same model as the waveforms above, so a board's calibration counts in both.
    if (tolerances && !c.trimmer)
        if (const std::optional<Spread> spread =
                SpreadOf(c.capacitance, c.timingResistance, c.dischargeResistance, tolerances->ct,
                         tolerances->resistors, model))
            row.spread = SpreadTexts(*spread, tolerances->ct, tolerances->resistors, separator);
    return row;
}

} // namespace

// W is taken as already weighted. A plain RD has to pass through WeightedDischarge first, as in
// rowOf: 100 ohms go in as 130.
std::optional<Waveforms> WaveformsOf(double C, double R, double W, char16_t decimalSeparator) {
    const std::optional<Timeline> timeline = TimelineOf(C, R, W);
    if (!timeline)
        return std::nullopt;
    return Waveforms{*timeline, TimelineTextsOf(*timeline, decimalSeparator)};
}

DesignAnswer AnswerDesign(const DesignRequest &request, char16_t decimalSeparator,
                          RowDetail detail) {
    const char16_t s = decimalSeparator;
    DesignAnswer answer;
    const TargetsReading read = ReadDesignTargets(request.targets, s);
    for (const TargetFault &fault : read.faults)
        answer.faults.push_back(readingFault(fault.input, fault.fault));
    // The targets that do not read are reported together. The tolerances have not been looked at
    // yet, so their faults show only once the targets read.
    if (!answer.faults.empty())
        return answer;
    // The tolerances set the corners every row is judged at. A tolerance that does not read
    // leaves a list ranked by a dead time alone beside its fault, with the defaults' corners and
    // no spread; a floor that every corner must reach has no list without it.
    std::vector<DesignFault> toleranceFaults;
    // Braces evaluate their items from left to right, so a fault of CT's tolerance comes before
    // one of the resistors'.
    const Tolerances tolerances{
        toleranceOrDefault(request.ctTolerance, DefaultCtTolerance, DesignInput::CtTolerance, s,
                           toleranceFaults),
        toleranceOrDefault(request.resistorTolerance, DefaultResistorTolerance,
                           DesignInput::ResistorTolerance, s, toleranceFaults)};
    if (request.targets.deadTimeMode == DeadTimeMode::AtLeast && !toleranceFaults.empty()) {
        answer.faults = std::move(toleranceFaults);
        return answer;
    }
    // With a floor for the dead time this list is empty here, since the branch above has returned
    // otherwise.
    answer.toleranceFaults = std::move(toleranceFaults);
    // A copy that takes the tolerances as well. From here on the design, the refusal's text, the
    // question, the notes and the columns all use it, so they speak of the same targets.
    DesignTargets targets = read.targets;
    targets.ctTolerance = tolerances.ct;
    targets.resistorTolerance = tolerances.resistors;
    const DesignResult result = DesignOscillator(targets);
    if (result.refusal != DesignRefusal::None) {
        std::u16string text = RefusalText(result, targets, s);
        // A dead time too long, or a floor beyond reach, may be a number read as seconds.
        if (result.refusal == DesignRefusal::DeadTimeTooLong ||
            result.refusal == DesignRefusal::DeadTimeUnreachable)
            text += TakenAsSecondsText(request.targets.deadTime, s);
        answer.faults.push_back({refusedBox(result.refusal), InputFault::None, std::move(text)});
        return answer;
    }
    // A default used in place of an unreadable text looks like any other value, so the fault list
    // decides whether the rows may have a spread.
    const std::optional<Tolerances> spread =
        answer.toleranceFaults.empty() ? std::optional(tolerances) : std::nullopt;
    answer.question = QuestionText(targets, s);
    answer.verdict = result.verdict;
    // The verdict heads the lines over its one row, wherever they are shown.
    if (result.verdict)
        answer.notes.push_back({VerdictText(*result.verdict, targets, s)});
    for (NoteClauses &line : ListNotes(result, targets, s))
        answer.notes.push_back(std::move(line));
    answer.calibration = result.calibration;
    answer.columns = DesignColumnsFor(targets);
    // One model for all rows, built after the design has run because the calibration is part of
    // its result.
    const DesignModel model(targets.formula, result.calibration);
    answer.rows.reserve(result.candidates.size());
    for (const DesignCandidate &candidate : result.candidates)
        answer.rows.push_back(rowOf(candidate, answer.columns, spread, model, s, detail));
    return answer;
}

DesignDefaultTexts DefaultDesignTexts(char16_t decimalSeparator) {
    const auto text = [decimalSeparator](DesignInput id) {
        return DefaultText(id, decimalSeparator);
    };
    const auto seriesOf = [&text](DesignInput id) {
        // The chosen text is the series' default name, and the names follow in the order of
        // ChoicesOf.
        SeriesChoice choice{{}, text(id)};
        for (const InputChoice &series : ChoicesOf(id))
            choice.names.push_back(series.name);
        return choice;
    };
    // The values are placed by position, so their order has to follow the fields of
    // DesignDefaultTexts. Five of them are plain strings, and two of those swapped would still
    // compile.
    return {text(DesignInput::Deviation),          text(DesignInput::CtTolerance),
            text(DesignInput::ResistorTolerance),  seriesOf(DesignInput::CapacitorSeries),
            seriesOf(DesignInput::ResistorSeries), text(DesignInput::MaxFrequencyError),
            text(DesignInput::TrimTolerance)};
}

} // namespace korvane
