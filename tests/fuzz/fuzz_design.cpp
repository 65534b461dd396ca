// libFuzzer target of the design from a target: any texts of the targets either read as
// finite values or say why not; targets that read give either a refusal with its sentence or
// a list, best first, of parts within the datasheet's ranges whose texts Form1 computes to
// the same F, T, f and d, within the dead time's deviation (or with a floor, reaching it at
// every corner, within the bound unless the list says otherwise), each with its row's texts,
// fields and a picture of its waveforms; the spread of the best candidate holds its frequency
// and has its lines.
#include "calc/answers/designquestion.h"
#include "calc/circuit/chip.h"
#include "calc/circuit/circuit.h"
#include "calc/circuit/oscillator.h"
#include "calc/circuit/steps.h"
#include "calc/circuit/timeline.h"
#include "calc/design/design.h"
#include "calc/design/designinput.h"
#include "calc/sentences/designcolumns.h"
#include "calc/sentences/designtext.h"
#include "fuzztext.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <limits>
#include <string>
#include <tuple>

namespace {

using namespace korvane;

// A promise broken ends the run, naming the line that states it.
// (clang 14 has no std::source_location over GCC 12's library; both have the builtin.)
void require(bool holds, int line = __builtin_LINE()) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: the promise on line %d of fuzz_design.cpp\n", line);
    std::abort();
}

// A reading is a finite value or a fault with its sentence.
void checkReading(const InputReading &reading, DesignInput input) {
    require(reading.isValue() ? std::isfinite(reading.value)
                              : !InputFaultText(reading.fault, input).empty());
}

void checkCandidate(const DesignCandidate &c, const DesignTargets &targets,
                    const DesignResult &result) {
    // The list writes its texts with the targets' separator, as Form1 reads and shows them.
    const char16_t separator = targets.decimalSeparator;
    const OscillatorDisplay shown = ComputeOscillator(c.ct, c.rt, c.rd, separator);
    require(shown.frequency == c.frequencyText && shown.deadTime == c.deadTimeText);
    const OscillatorSteps steps = RunOscillatorSteps(c.ct, c.rt, c.rd, separator);
    require(steps.frequency == c.frequency && steps.deadTime == c.deadTime);
    // A row whose frequency leaves the chip's range (one circuit given, listed to be checked)
    // says so with its mark.
    require(WithinRange(c.capacitance, ctRange) && WithinRange(c.timingResistance, rtRange) &&
            (WithinRange(c.rankedFrequency, frequencyRange) || c.cornersOutsideRange));
    require(WithinRange(c.dischargeResistance, rdRange) &&
            (!targets.fixedRd.empty() || c.dischargeResistance == 0.0 ||
             c.dischargeResistance >= SmallestDischargeResistor));
    require(!targets.fixedCt.empty() || c.ct.size() == 3);
    // Within the band or above the floor, but for rounding: values equal in decimal arithmetic
    // may come out a few units in the last place beyond it. So may the corners, from the parts'
    // exact decimals, against the nominal values of the calculator's arithmetic at a tolerance
    // of 0.
    constexpr double rounding = 1.0 + 16 * std::numeric_limits<double>::epsilon();
    // One circuit given to be checked is listed whether it passes or not: its verdict says.
    if (targets.deadTimeMode == DeadTimeMode::AtLeast && result.verdict) {
        require(result.candidates.size() == 1);
    } else if (targets.deadTimeMode == DeadTimeMode::AtLeast) {
        require(c.corners.shortestDeadTime * rounding >= targets.deadTime &&
                c.corners.shortestDeadTime <= c.deadTime * rounding &&
                c.deadTime <= c.corners.longestDeadTime * rounding);
        require(result.noneMeetsBoth ||
                c.worstError <= targets.maxFrequencyError / 100.0 * rounding + 1e-300);
    } else {
        const double centre = result.noneWithinDeadTime ? result.nearestDeadTime : targets.deadTime;
        require(c.deadTime >= centre * (1.0 - targets.deviation / 100.0) / rounding &&
                c.deadTime <= centre * (1.0 + targets.deviation / 100.0) * rounding);
    }
    require(c.corners.lowFrequency <= c.rankedFrequency * rounding &&
            c.rankedFrequency <= c.corners.highFrequency * rounding && c.worstError >= 0.0);
    const std::vector<const DesignColumn *> columns = DesignColumnsFor(targets);
    for (const std::u16string &cell : DesignRowCells(columns, c, targets.decimalSeparator))
        require(!cell.empty());
    require(DesignRowFields(columns, c, targets.decimalSeparator).size() ==
            DesignFieldNames(columns).size());
    const std::optional<Timeline> timeline =
        TimelineOf(c.capacitance, c.timingResistance, steps.weightedDischarge);
    require(timeline && 1.0 / timeline->period == c.frequency && timeline->ticks.size() >= 5 &&
            TimelineTextsOf(*timeline, targets.decimalSeparator).ticks.size() ==
                timeline->ticks.size());
}

void checkResult(const DesignResult &result, const DesignTargets &targets, char16_t separator) {
    if (result.refusal != DesignRefusal::None) {
        require(result.candidates.empty() && !RefusalText(result, targets, separator).empty());
        return;
    }
    require(!result.candidates.empty() &&
            result.candidates.size() <= static_cast<std::size_t>(targets.count));
    require(RefusalText(result, targets, separator).empty());
    require(NoneWithinText(result, targets, separator).empty() != result.noneWithinDeadTime);
    require(!QuestionText(targets, separator).empty() &&
            !ListNotes(result, targets, separator).empty());
    // Best first: no candidate's key is below the one before it by more than rounding (keys
    // equal in decimal arithmetic are ranked by the next and the parts instead): the error, or
    // with a floor the longest dead time, or where none is within the bound the worst error.
    const bool atLeast = targets.deadTimeMode == DeadTimeMode::AtLeast;
    const auto error = [&](const DesignCandidate &c) {
        if (!atLeast)
            return std::fabs(c.frequencyError);
        return result.noneMeetsBoth ? c.worstError : c.corners.longestDeadTime;
    };
    for (std::size_t i = 0; i < result.candidates.size(); ++i) {
        checkCandidate(result.candidates[i], targets, result);
        if (i > 0) {
            const double previous = error(result.candidates[i - 1]);
            require(error(result.candidates[i]) >=
                    previous - 16 * std::numeric_limits<double>::epsilon() * (1.0 + previous) *
                                   (atLeast && !result.noneMeetsBoth ? previous : 1.0));
        }
    }
}

// The best candidate's frequency lies within its spread, for any tolerances it takes.
void checkSpread(const DesignCandidate &best, const InputReading &ct,
                 const InputReading &resistors) {
    if (!ct.isValue() || !resistors.isValue())
        return;
    const std::optional<Spread> spread =
        SpreadOf(best.capacitance, best.timingResistance, best.dischargeResistance,
                 {ct.value, ct.value}, {resistors.value, resistors.value});
    // But for the last place, as the corners (checkCandidate).
    constexpr double rounding = 1.0 + 16 * std::numeric_limits<double>::epsilon();
    if (spread)
        require(spread->frequency.low <= best.frequency * rounding &&
                best.frequency <= spread->frequency.high * rounding &&
                spread->deadTime.low <= best.deadTime * rounding &&
                best.deadTime <= spread->deadTime.high * rounding &&
                SpreadTexts(*spread, {ct.value, ct.value}, {resistors.value, resistors.value}, u'.')
                        .size() == 5);
}

} // namespace

// The first byte chooses the separator, the frequency's meaning and the two series, and its top
// bits the floor and the datasheets' formula; then a newline-ended text for each input of the
// design's question that is typed, in the order of its table (calc/answers/designquestion.h).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t *end = data + size;
    const std::uint8_t choices = *data++;
    const char16_t separator = (choices & 1) ? u',' : u'.';
    std::array<std::u16string, QuestionSize> texts;
    for (const QuestionInput &input : DesignQuestion)
        if (input.kind != InputKind::Choice)
            texts[static_cast<std::size_t>(input.id)] = fuzz::nextText(data, end);
    const auto text = [&texts](DesignInput input) -> const std::u16string & {
        return texts[static_cast<std::size_t>(input)];
    };
    const InputReading frequency = ReadFrequency(text(DesignInput::Frequency), separator);
    const InputReading deadTime = ReadTime(text(DesignInput::DeadTime), separator);
    const InputReading deviation = ReadPercent(text(DesignInput::Deviation), separator);
    const InputReading bound = ReadPercent(text(DesignInput::MaxFrequencyError), separator);
    const InputReading count = text(DesignInput::Count).empty()
                                   ? InputReading{InputFault::None, 10}
                                   : ReadCount(text(DesignInput::Count));
    const InputReading ctTolerance = ReadPercent(text(DesignInput::CtTolerance), separator);
    const InputReading resistorTolerance =
        ReadPercent(text(DesignInput::ResistorTolerance), separator);
    checkReading(frequency, DesignInput::Frequency);
    checkReading(deadTime, DesignInput::DeadTime);
    checkReading(deviation, DesignInput::Deviation);
    checkReading(bound, DesignInput::MaxFrequencyError);
    checkReading(count, DesignInput::Count);
    checkReading(ctTolerance, DesignInput::CtTolerance);
    checkReading(resistorTolerance, DesignInput::ResistorTolerance);
    if (!frequency.isValue() || !deadTime.isValue() || !count.isValue())
        return 0;
    DesignTargets targets;
    targets.frequency = frequency.value;
    targets.frequencyOf = (choices & 2) ? FrequencyTarget::EachOutput : FrequencyTarget::Oscillator;
    targets.deadTime = deadTime.value;
    if (deviation.isValue())
        targets.deviation = deviation.value;
    targets.capacitorSeries = static_cast<CapacitorSeries>((choices >> 2 & 3) % 3);
    targets.resistorSeries = static_cast<ResistorSeries>((choices >> 4 & 3) % 3);
    targets.count = static_cast<int>(count.value); // a count reads within ±1e9
    targets.fixedCt = text(DesignInput::FixedCt);
    targets.fixedRt = text(DesignInput::FixedRt);
    targets.fixedRd = text(DesignInput::FixedRd);
    targets.decimalSeparator = separator;
    if (choices & 64) {
        targets.deadTimeMode = DeadTimeMode::AtLeast;
        if (bound.isValue())
            targets.maxFrequencyError = bound.value;
    }
    targets.formula = (choices & 128) ? DesignFormula::Datasheet : DesignFormula::Program;
    if (ctTolerance.isValue())
        targets.ctTolerance = {ctTolerance.value, ctTolerance.value};
    if (resistorTolerance.isValue())
        targets.resistorTolerance = {resistorTolerance.value, resistorTolerance.value};
    const DesignResult result = DesignOscillator(targets);
    checkResult(result, targets, separator);
    if (!result.candidates.empty())
        checkSpread(result.candidates.front(), ctTolerance, resistorTolerance);
    return 0;
}
