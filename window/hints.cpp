#include "hints.h"

#include "hinttext.h"
#include "misreadingtext.h"

#include <QLineEdit>
#include <QString>

namespace korvane {

namespace {

void setHint(const HintedBox &target, const std::u16string &hint) {
    const QString text = QString::fromStdU16String(hint);
    target.box->setToolTip(text);
    // A screen reader has no label to look at: it keeps hearing what the box takes and in
    // which unit, after what the last calculation made of it.
    target.box->setAccessibleDescription(text + u'\n' + target.description);
}

// A box's hint after its warnings and before its notes.
std::u16string withMisreadings(std::u16string hint, const std::vector<Misreading> &misreadings,
                               int box, char16_t separator) {
    if (const std::u16string warnings = WarningLines(misreadings, box, separator);
        !warnings.empty())
        hint = warnings + u'\n' + hint;
    if (const std::u16string notes = NoteLines(misreadings, box, separator); !notes.empty())
        hint += u'\n' + notes;
    return hint;
}

} // namespace

void showTypingGuides(const HintedBoxes &boxes) {
    for (const HintedBox *target :
         {&boxes.ct, &boxes.rt, &boxes.rd, &boxes.frequency, &boxes.deadTime})
        target->box->setToolTip(target->description);
}

void showCircuitHints(const HintedBoxes &boxes, const OscillatorSteps &steps,
                      const std::vector<Misreading> &misreadings, char16_t decimalSeparator) {
    const CircuitHints hints = HintsFor(DescribeCircuit(steps), decimalSeparator);
    setHint(boxes.ct, withMisreadings(hints.ct, misreadings, 0, decimalSeparator));
    setHint(boxes.rt, withMisreadings(hints.rt, misreadings, 1, decimalSeparator));
    setHint(boxes.rd, withMisreadings(hints.rd, misreadings, 2, decimalSeparator));
    setHint(boxes.frequency, hints.frequency);
    setHint(boxes.deadTime, hints.deadTime);
}

} // namespace korvane
