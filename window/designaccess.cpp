// The design window for a keyboard and a screen reader: hints and menus by key, the focus
// plainly drawn, the picture reachable, the choices' and the list's voices, and the key back to
// the calculator.
#include "window/designwindow.h"

#include "window/announcer.h"
#include "window/focusring.h"
#include "window/keys.h"
#include "window/listvoice.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace korvane {

using namespace designcontrols;

void DesignWindow::reachByKeyboard() {
    // What a key brings: a choice's new value, a hint by Shift+F1.
    auto *keyVoice = new Announcer(this);
    for (std::size_t i = 0; i < std::size(design); ++i) {
        QWidget *widget = controls[i];
        switch (design[i].kind) {
        case Kind::TextBox:
            menuOnShiftF10(widget);
            hintOnShiftF1(widget, keyVoice);
            ringFocus(widget);
            break;
        case Kind::Choice: {
            hintOnShiftF1(widget, keyVoice);
            ringFocus(widget);
            // A reader hears the choice's value with its name on focus; a new value, chosen
            // by key, is said on its own.
            auto *choice = static_cast<QComboBox *>(widget);
            connect(choice, &QComboBox::currentIndexChanged, keyVoice, [choice, keyVoice] {
                if (choice->hasFocus())
                    keyVoice->announce(choice->currentText());
            });
            break;
        }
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
                           static_cast<QLabel *>(controls[place(u"reason")]), listOrReason,
                           QString::fromUtf16(design[list].description)},
                          this);
    // A value typed is said once the typing rests, or at once when the keyboard leaves its box.
    typingEnds = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
        if (old && old->window() == this && qobject_cast<QLineEdit *>(old))
            voice->sayWaiting();
    });
    if (QWidget *calculator = parentWidget()) {
        const QKeySequence back(QString::fromLatin1(backKey));
        raiseOnKey(this, calculator, back);
        setAccessibleDescription(
            QStringLiteral("按 %1 ").arg(back.toString(QKeySequence::NativeText)) +
            QString::fromUtf16(backGuide));
    }
}

} // namespace korvane
