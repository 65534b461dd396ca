// What a screen reader hears of the controls Qt's own interfaces leave unnamed or misnamed: the
// choices named by their captions, the waveform as an image with its words, the size grip; and
// the notes whose text is their message, exposed and announced as it changes.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

class QLabel;

namespace korvane {

// The interface I for a widget of class W (the class itself, not one derived from it).
template <typename W, typename I>
QAccessibleInterface *interfaceOf(const QString &key, QObject *object) {
    if (key == QLatin1String(W::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType())
        return new I(static_cast<QWidget *>(object));
    return nullptr;
}

// Installs, once, the factory of I for the widgets of class W, before the first one is made
// (Qt keeps the interface it makes first).
template <typename W, typename I> void installInterface() {
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceOf<W, I>);
        return true;
    }();
    (void)installed;
}

// A window that stands beside another, open while the user works in both, as a screen reader
// is to take it: a window, not a dialog. Orca reads a dialog's name and description before
// each notification of it, which then says nothing new first.
class CompanionAccessible : public QAccessibleWidget {
public:
    explicit CompanionAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// Installs, once, the interfaces of the boxes, the choices, the waveform and the size grip.
void installAccessibleInterfaces();

// Shows text in the note and gives a screen reader the same: the note's description is the
// text, then the guide (what the note is for); an empty note is described by its guide alone.
// A change is sent as a change of the description.
void showNote(QLabel *note, const QString &text, const QString &guide);

} // namespace korvane
