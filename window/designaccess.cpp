// The design window for a keyboard and a screen reader: hints and menus by key, the focus
// plainly drawn, the picture reachable, the list's voice, and the key back to the calculator.
#include "window/designwindow.h"

#include "window/focusring.h"
#include "window/keys.h"
#include "window/listvoice.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace korvane {

using namespace designcontrols;

void DesignWindow::reachByKeyboard() {
    for (std::size_t i = 0; i < std::size(design); ++i) {
        QWidget *widget = controls[i];
        switch (design[i].kind) {
        case Kind::TextBox:
            menuOnShiftF10(widget);
            hintOnShiftF1(widget);
            ringFocus(widget);
            break;
        case Kind::Choice:
            hintOnShiftF1(widget);
            break;
        case Kind::List:
            ringFocus(static_cast<QTreeWidget *>(widget));
            break;
        case Kind::Picture:
            // Reached by Tab after the buttons, as it stands under them.
            widget->setFocusPolicy(Qt::TabFocus);
            setTabOrder(controls[place(u"closeButton")], widget);
            ringFocus(widget);
            break;
        case Kind::Button:
            ringFocus(widget);
            break;
        case Kind::Note:
            break;
        }
    }
    const std::size_t list = place(u"candidates");
    voice = new ListVoice({static_cast<QTreeWidget *>(controls[list]),
                           static_cast<QLabel *>(controls[place(u"noneWithin")]),
                           static_cast<QLabel *>(controls[place(u"reason")]), listOrReason,
                           QString::fromUtf16(design[list].description)},
                          this);
    if (QWidget *calculator = parentWidget()) {
        const QKeySequence back(QString::fromLatin1(backKey));
        raiseOnKey(this, calculator, back);
        setAccessibleDescription(
            QStringLiteral("按 %1 ").arg(back.toString(QKeySequence::NativeText)) +
            QString::fromUtf16(backGuide));
    }
}

} // namespace korvane
