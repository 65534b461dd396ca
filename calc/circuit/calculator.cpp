/*
 * Runs the oscillator steps once on the three box texts and builds the whole answer from them: the
 * display, the misreadings, and hints that the loop then frames with warnings and notes. The
 * misreadings have to be found before the loop, which picks out the lines of each box from them.
 */
#include "calc/circuit/calculator.h"

#include "calc/circuit/circuit.h"
#include "calc/sentences/misreadingtext.h"
#include "calc/sentences/sentence.h"

namespace korvane {

CalculatorAnswer Calculate(const BoxTexts &texts, char16_t decimalSeparator,
                           char16_t groupSeparator) {
    const OscillatorSteps steps =
        RunOscillatorSteps(texts.ct, texts.rt, texts.rd, decimalSeparator);
    CalculatorAnswer answer;
    answer.display = DisplayOf(steps, decimalSeparator);
    answer.misreadings = LikelyMisreadings(texts, steps, decimalSeparator, groupSeparator);
    answer.hints = HintsFor(DescribeCircuit(steps), decimalSeparator);
    // The hint of each box that was likely misread begins with its warnings and ends with its
    // notes.
    for (const Box box : AllBoxes) {
        std::u16string &warnings = answer.warnings[IndexOf(box)];
        std::u16string &hint = answer.hints.*HintFieldOf(box).member;
        warnings = WarningLines(answer.misreadings, box, decimalSeparator);
        if (!warnings.empty()) {
            hint = Join({warnings, u"\n", hint});
            if (!answer.firstWarned)
                answer.firstWarned = box;
        }
        // Appended after the warnings are in place, so a hint reads warnings, reading, notes; a
        // box with notes alone does not set firstWarned.
        if (const std::u16string notes = NoteLines(answer.misreadings, box, decimalSeparator);
            !notes.empty())
            hint = Join({hint, u"\n", notes});
    }
    return answer;
}

} // namespace korvane
