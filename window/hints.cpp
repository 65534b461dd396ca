#include "hints.h"

#include "descriptions.h"
#include "hinttext.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace korvane {

namespace {

QLineEdit *box(QWidget *form, const char *name) {
    return form->findChild<QLineEdit *>(QString::fromLatin1(name));
}

void setHint(QWidget *form, const char *name, const std::u16string &hint) {
    QLineEdit *target = box(form, name);
    if (!target)
        return;
    const QString text = QString::fromStdU16String(hint);
    target->setToolTip(text);
    // A screen reader has no label to look at: it keeps hearing what the box takes and in
    // which unit, after what the last calculation made of it.
    target->setAccessibleDescription(text + u'\n' + boxDescription(target->objectName()));
}

} // namespace

void showTypingGuides(QWidget *form) {
    for (const char *name : {"CT", "RT", "RD", "F", "T"})
        if (QLineEdit *target = box(form, name))
            target->setToolTip(target->accessibleDescription());
}

void showCircuitHints(QWidget *form, const OscillatorSteps &steps, char16_t decimalSeparator) {
    const CircuitHints hints = HintsFor(DescribeCircuit(steps), decimalSeparator);
    setHint(form, "CT", hints.ct);
    setHint(form, "RT", hints.rt);
    setHint(form, "RD", hints.rd);
    setHint(form, "F", hints.frequency);
    setHint(form, "T", hints.deadTime);
}

} // namespace korvane
