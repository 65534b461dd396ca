#include "outputs.h"

#include "circuit.h"
#include "oscillator.h"

#include <utility>

namespace korvane::web {

std::vector<std::u16string> CalculatorOutputs(std::u16string_view ct, std::u16string_view rt,
                                              std::u16string_view rd, char16_t separator) {
    OscillatorDisplay shown = ComputeOscillator(ct, rt, rd, separator);
    CircuitHints hints = HintsFor(DescribeCircuit(ct, rt, rd, separator), separator);
    std::vector<std::u16string> texts(OutputCount);
    texts[Frequency] = std::move(shown.frequency);
    texts[DeadTime] = std::move(shown.deadTime);
    texts[HintCT] = std::move(hints.ct);
    texts[HintRT] = std::move(hints.rt);
    texts[HintRD] = std::move(hints.rd);
    texts[HintF] = std::move(hints.frequency);
    texts[HintT] = std::move(hints.deadTime);
    return texts;
}

} // namespace korvane::web
