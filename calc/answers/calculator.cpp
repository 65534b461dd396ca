#include "calc/answers/calculator.h"

#include "calc/circuit/circuit.h"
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
        std::u16string &hint = answer.hints.*HintFieldOf(box).member;
        warnings = WarningLines(answer.misreadings, box, decimalSeparator);
        if (!warnings.empty()) {
            if (hinted)
                hint = Join({warnings, u"\n", hint});
            if (!answer.firstWarned)
                answer.firstWarned = box;
        }
        if (!hinted)
            continue;
        if (const std::u16string notes = NoteLines(answer.misreadings, box, decimalSeparator);
            !notes.empty())
            hint = Join({hint, u"\n", notes});
    }
    return answer;
}

std::u16string CtWarningLines(std::u16string_view ct, char16_t decimalSeparator) {
    const OscillatorSteps steps = RunOscillatorSteps(ct, {}, {}, decimalSeparator);
    return WarningLines(LikelyMisreadings(ct, {}, {}, steps, decimalSeparator, 0), Box::CT,
                        decimalSeparator);
}

} // namespace korvane
