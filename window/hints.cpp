#include "window/hints.h"

#include "calc/sentences/hinttext.h"

#include <QLineEdit>
#include <QString>

#include <utility>

namespace korvane {

namespace {

QString withKept(const QString &text, const HintedBox &target) {
    return target.kept.isEmpty() ? text : text + u'\n' + target.kept;
}

// A box's hint and the text of the box it was written for. While the box holds another text
// the hint would speak of a value no longer there: the tooltip and the description say only
// what the box takes, until the box holds that text again or the next calculation.
class BoxHint : public QObject {
    Q_OBJECT

public:
    explicit BoxHint(HintedBox target) : QObject(target.box), target(std::move(target)) {
        connect(this->target.box, &QLineEdit::textChanged, this, &BoxHint::show);
        show();
    }

    static BoxHint *of(const HintedBox &target) {
        auto *hint = target.box->findChild<BoxHint *>(QString(), Qt::FindDirectChildrenOnly);
        return hint ? hint : new BoxHint(target);
    }

    void write(const QString &text) {
        hint = withKept(text, target);
        writtenFor = target.box->text();
        show();
    }

private:
    void show() {
        if (hint.isEmpty() || target.box->text() != writtenFor) {
            target.box->setToolTip(withKept(target.description, target));
            target.box->setAccessibleDescription(withKept(target.description, target));
            return;
        }
        target.box->setToolTip(hint);
        // A screen reader has no label to look at: it keeps hearing what the box takes and in
        // which unit, after what the last calculation made of it.
        target.box->setAccessibleDescription(hint + u'\n' + target.description);
    }

    HintedBox target;
    QString hint, writtenFor;
};

} // namespace

void showTypingGuides(const HintedBoxes &boxes) {
    for (const HintedBox &target : boxes)
        BoxHint::of(target);
}

void showCircuitHints(const HintedBoxes &boxes, const CircuitHints &hints) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        BoxHint::of(boxes[i])->write(QString::fromStdU16String(hints.*hintFields[i].member));
}

} // namespace korvane

#include "hints.moc"
