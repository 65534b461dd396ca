#include "window/pastelimit.h"

#include "calc/design/designinput.h"
#include "calc/numbers/numbertext.h"
#include "calc/sentences/sentence.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolTip>

namespace korvane {

namespace {

// The length of the box's text once the clipboard's (or the selection's) text replaces what
// is selected.
qsizetype lengthAfterPaste(const QLineEdit *box, QClipboard::Mode mode) {
    return box->text().size() - box->selectedText().size() +
           QApplication::clipboard()->text(mode).size();
}

// Without a limit, each paste into a line edit leaves its whole text in the box's undo
// history, a megabyte for a megabyte; at this limit a paste costs a few kilobytes at most.
class PasteWatch : public QObject {
public:
    explicit PasteWatch(QLineEdit *box) : QObject(box), box(box) {
        setObjectName(QStringLiteral("pasteWatch"));
        box->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override {
        bool cut = false;
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
            cut = pasteWouldBeCut(box);
        else if (event->type() == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton &&
                 QApplication::clipboard()->supportsSelection())
            cut = lengthAfterPaste(box, QClipboard::Selection) > box->maxLength();
        if (cut) // after the box has taken the event
            QMetaObject::invokeMethod(
                box, [box = box] { sayPasteCut(box); }, Qt::QueuedConnection);
        return false;
    }

private:
    QLineEdit *box;
};

} // namespace

void limitPastes(QLineEdit *box) {
    box->setMaxLength(MaxTextLength);
    new PasteWatch(box);
}

bool pasteWouldBeCut(const QLineEdit *box) {
    return lengthAfterPaste(box, QClipboard::Clipboard) > box->maxLength();
}

void sayPasteCut(QLineEdit *box) {
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                       QString::fromStdU16String(CutTextNote(u"粘贴的文字")), box);
}

void cutListsWhole(QLineEdit *box, Box of) {
    // Qt's own limit, 32767, bounds what a paste leaves in the undo history before the cut,
    // which replaces the text and so the history; the cut, not the watch, says what it left.
    box->setMaxLength(32767);
    delete box->findChild<QObject *>(QStringLiteral("pasteWatch"), Qt::FindDirectChildrenOnly);
    QObject::connect(box, &QLineEdit::textEdited, box, [box, of](const QString &edited) {
        if (edited.size() <= MaxTextLength)
            return;
        const CutList cut = CutPartList(edited.toStdU16String());
        box->setText(QString::fromStdU16String(cut.kept));
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                           QString::fromStdU16String(CutListNote(of, cut)), box);
    });
}

} // namespace korvane
