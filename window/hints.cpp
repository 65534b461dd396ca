#include "window/hints.h"

#include "calc/sentences/hinttext.h"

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

} // namespace

void showTypingGuides(const HintedBoxes &boxes) {
    for (const HintedBox &target : boxes)
        target.box->setToolTip(target.description);
}

void showCircuitHints(const HintedBoxes &boxes, const CircuitHints &hints) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        setHint(boxes[i], hints.*hintFields[i].member);
}

} // namespace korvane
