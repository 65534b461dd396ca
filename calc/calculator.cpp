/*
 * Turns the three box texts into one answer: the oscillator steps run once, and the display, the
 * misreadings, the hints and the warning lines are all drawn from that one result.
 */
#include "calc/calculator.h"

#include "calc/circuit.h"
#include "calc/misreadingtext.h"

namespace korvane {

CalculatorAnswer Calculate(const BoxTexts &texts, char16_t decimalSeparator,
                           char16_t groupSeparator) {
    const OscillatorSteps steps =
        RunOscillatorSteps(texts.ct, texts.rt, texts.rd, decimalSeparator);
    CalculatorAnswer answer;
    answer.display = DisplayOf(steps, decimalSeparator);
    answer.misreadings = LikelyMisreadings(texts, steps, decimalSeparator, groupSeparator);
    answer.hints =
        HintsWithMisreadings(DescribeCircuit(steps), answer.misreadings, decimalSeparator);
    for (const Box box : AllBoxes) {
        std::u16string &lines = answer.warnings[IndexOf(box)];
        lines = WarningLines(answer.misreadings, box, decimalSeparator);
        // Keeps the first box in AllBoxes order that has warnings; later ones leave it as it is.
        if (!lines.empty() && !answer.firstWarned)
            answer.firstWarned = box;
    }
    return answer;
}

} // namespace korvane
