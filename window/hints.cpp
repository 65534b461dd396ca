#include "window/hints.h"

#include "calc/sentences/hinttext.h"

#include <QLineEdit>
#include <QString>

namespace korvane {

namespace {

QString withKept(const QString &text, const HintedBox &target) {
    return target.kept.isEmpty() ? text : text + u'\n' + target.kept;
}

void setHint(const HintedBox &target, const std::u16string &hint) {
    const QString text = withKept(QString::fromStdU16String(hint), target);
    target.box->setToolTip(text);
    // A screen reader has no label to look at: it keeps hearing what the box takes and in
    // which unit, after what the last calculation made of it.
    target.box->setAccessibleDescription(text + u'\n' + target.description);
}

} // namespace

void showTypingGuides(const HintedBoxes &boxes) {
    for (const HintedBox &target : boxes)
        target.box->setToolTip(withKept(target.description, target));
}

void showCircuitHints(const HintedBoxes &boxes, const CircuitHints &hints) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        setHint(boxes[i], hints.*hintFields[i].member);
}

} // namespace korvane
