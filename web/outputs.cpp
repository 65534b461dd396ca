#include "web/outputs.h"

#include "calc/answers/calculator.h"
#include "calc/circuit/circuit.h"
#include "calc/numbers/numbertext.h"
#include "calc/numbers/units.h"
#include "calc/sentences/hinttext.h"

#include <cmath>
#include <utility>

namespace korvane::web {

namespace {

// The values the hints of F and T give, each alone, where the circuit runs: with a negative
// part no output runs, and the datasheets' formula may have no value.
DerivedTexts derivedOf(const Circuit &circuit, char16_t s) {
    DerivedTexts texts;
    if (!circuit.computed)
        return texts;
    texts.period = WithUnit(circuit.period, Unit::Second, s);
    if (!AnyNegativePart(circuit.ranges)) {
        texts.outputFrequency = WithUnit(circuit.outputFrequency, Unit::Hertz, s);
        texts.maxDuty = MaxDutyText(circuit.maxDuty, s);
    }
    if (std::isfinite(circuit.datasheetFrequency))
        texts.datasheetFrequency = WithUnit(circuit.datasheetFrequency, Unit::Hertz, s);
    return texts;
}

// The circuit's waveforms, as a design row's are drawn; none where it has no picture.
std::optional<Waveforms> circuitWaveforms(const Circuit &circuit, char16_t s) {
    if (!circuit.computed)
        return std::nullopt;
    const OscillatorSteps &steps = circuit.steps;
    return WaveformsOf(steps.capacitance, steps.timingResistance, steps.weightedDischarge, s);
}

} // namespace

CalculatorTexts CalculatorOutputs(std::u16string_view ct, std::u16string_view rt,
                                  std::u16string_view rd, char16_t separator,
                                  char16_t groupSeparator) {
    korvane::CalculatorAnswer answer = Calculate({ct, rt, rd}, separator, groupSeparator);
    const auto warnings = [&answer](Box box) { return std::move(answer.warnings[IndexOf(box)]); };
    const char *first = answer.firstWarned ? HintFieldOf(*answer.firstWarned).name : "";
    // The values beside the results: the circuit the hints are written from.
    const Circuit &circuit = answer.circuit;
    return {std::move(answer.display.frequency),
            std::move(answer.display.deadTime),
            std::move(answer.hints),
            {warnings(Box::CT), warnings(Box::RT), warnings(Box::RD)},
            std::u16string(first, first + std::char_traits<char>::length(first)),
            derivedOf(circuit, separator),
            circuitWaveforms(circuit, separator)};
}

} // namespace korvane::web
