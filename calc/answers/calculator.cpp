/*
 * Runs the oscillator's steps once over the three texts and derives the display, the misreadings,
 * the circuit with its faults and the hints from that one result. The misreadings then add
 * warnings before and notes after the hint of their box, so the hints have to be written before
 * that loop. GivenPartWarnings reuses the same steps and misreadings for a list of values meant
 * for one box.
 */
#include "calc/answers/calculator.h"

#include "calc/circuit/circuit.h"
#include "calc/design/designinput.h"
#include "calc/sentences/misreadingtext.h"
#include "calc/sentences/sentence.h"

namespace korvane {

CalculatorAnswer Calculate(const BoxTexts &texts, char16_t decimalSeparator,
                           char16_t groupSeparator, AnswerParts parts) {
    const OscillatorSteps steps =
        RunOscillatorSteps(texts.ct, texts.rt, texts.rd, decimalSeparator);
    CalculatorAnswer answer;
    answer.display = DisplayOf(steps, decimalSeparator);
    answer.misreadings = LikelyMisreadings(texts.ct, texts.rt, texts.rd, steps, decimalSeparator, groupSeparator);
    answer.circuit = DescribeCircuit(steps);
    // The separator depends on the text so far, so the first sentence gets none and each later one
    // is preceded by "，".
    for (const CircuitFault &fault : answer.circuit.faults)
        answer.reasons = Join({answer.reasons, answer.reasons.empty() ? u"" : u"，",
                               ReasonText(answer.circuit, fault, decimalSeparator)});
    const bool hinted = parts == AnswerParts::All;
    if (hinted)
        answer.hints = HintsFor(answer.circuit, decimalSeparator);
    // The hint of each box that was likely misread begins with its warnings and ends with its
    // notes.
    for (const Box box : AllBoxes) {
        std::u16string &warnings = answer.warnings[IndexOf(box)];
        // A reference into answer.hints, picked by the box's member pointer: the joins below
        // change the answer itself.
        std::u16string &hint = answer.hints.*HintFieldOf(box).member;
        warnings = WarningLines(answer.misreadings, box, decimalSeparator);
        if (!warnings.empty()) {
            if (hinted)
                hint = Join({warnings, u"\n", hint});
            if (!answer.firstWarned)
                answer.firstWarned = box;
        }
        // Without hints a box still gets its warnings and may be the first warned, but its notes
        // are not even composed.
        if (!hinted)
            continue;
        if (const std::u16string notes = NoteLines(answer.misreadings, box, decimalSeparator);
            !notes.empty())
            hint = Join({hint, u"\n", notes});
    }
    return answer;
}

std::u16string GivenPartWarnings(Box box, std::u16string_view list, char16_t decimalSeparator) {
    std::u16string lines;
    for (const std::u16string &text : SplitPartList(list)) {
        // The value fills its own box and the other two stay empty, so each part is judged alone.
        const std::u16string_view ct = box == Box::CT ? std::u16string_view(text) : u"";
        const std::u16string_view rt = box == Box::RT ? std::u16string_view(text) : u"";
        const std::u16string_view rd = box == Box::RD ? std::u16string_view(text) : u"";
        const OscillatorSteps steps = RunOscillatorSteps(ct, rt, rd, decimalSeparator);
        const std::u16string warnings = WarningLines(
            LikelyMisreadings(ct, rt, rd, steps, decimalSeparator, 0), box, decimalSeparator);
        if (!warnings.empty())
            lines.append(lines.empty() ? u"" : u"\n").append(warnings);
    }
    return lines;
}

} // namespace korvane
