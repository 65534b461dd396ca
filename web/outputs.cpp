#include "outputs.h"

#include "circuit.h"
#include "hinttext.h"
#include "misreading.h"
#include "misreadingtext.h"
#include "steps.h"

#include <utility>

namespace korvane::web {

// As the window's click does it: the steps run once, for the results, the hints and the
// warnings of likely misreadings.
std::vector<std::u16string> CalculatorOutputs(std::u16string_view ct, std::u16string_view rt,
                                              std::u16string_view rd, char16_t separator,
                                              char16_t groupSeparator) {
    const OscillatorSteps steps = RunOscillatorSteps(ct, rt, rd, separator);
    OscillatorDisplay shown = DisplayOf(steps, separator);
    const std::vector<Misreading> misreadings =
        LikelyMisreadings({ct, rt, rd}, steps, separator, groupSeparator);
    CircuitHints hints = HintsWithMisreadings(DescribeCircuit(steps), misreadings, separator);
    std::vector<std::u16string> texts(OutputCount);
    texts[Frequency] = std::move(shown.frequency);
    texts[DeadTime] = std::move(shown.deadTime);
    texts[HintCT] = std::move(hints.ct);
    texts[HintRT] = std::move(hints.rt);
    texts[HintRD] = std::move(hints.rd);
    texts[HintF] = std::move(hints.frequency);
    texts[HintT] = std::move(hints.deadTime);
    for (int box = 0; box < 3; ++box)
        texts[WarningCT + box] = WarningLines(misreadings, box, separator);
    return texts;
}

} // namespace korvane::web
