#include "window/keys.h"

#include "window/announcer.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolTip>

namespace korvane {

namespace {

bool isKey(const QEvent *event, int key, Qt::KeyboardModifiers modifiers) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *k = static_cast<const QKeyEvent *>(event);
    return k->key() == key && (k->modifiers() & ~Qt::KeypadModifier) == modifiers;
}

// Watches one widget's keys; the handler says whether it took the key.
template <typename Handler> class KeyWatch : public QObject {
public:
    KeyWatch(QWidget *widget, Handler handler) : QObject(widget), handler(handler) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override { return handler(event); }

private:
    Handler handler;
};

template <typename Handler> void watchKeys(QWidget *widget, Handler handler) {
    new KeyWatch<Handler>(widget, handler);
}

// Where the keyboard is in a widget: a box's cursor, or the widget's middle.
QPoint keyboardPlace(const QWidget *widget) {
    if (!qobject_cast<const QLineEdit *>(widget))
        return widget->rect().center();
    return widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

} // namespace

void pressOnEnter(QPushButton *button) {
    watchKeys(button, [button](QEvent *event) {
        if (!isKey(event, Qt::Key_Return, Qt::NoModifier) &&
            !isKey(event, Qt::Key_Enter, Qt::NoModifier))
            return false;
        button->animateClick();
        return true;
    });
}

// Where a hint shown by key goes: where the mouse's tooltip shows, under the widget, but from
// the widget rather than the pointer; above it where the pointer is in the way, as a hint that
// opens under the pointer hides at once (the window under the pointer is left).
QPoint hintPlace(const QWidget *widget, const QString &hint) {
    // The hint's size as a tooltip's label lays it out, and the offset from the point given at
    // which the toolkit shows it, with room to spare.
    QLabel probe(hint);
    probe.setFont(QToolTip::font());
    probe.setMargin(probe.style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, &probe));
    const QSize size = probe.sizeHint() + QSize(8, 8);
    const QPoint offset(2, 16), below = widget->mapToGlobal(QPoint(0, widget->height()));
    const QRect under(below + offset - QPoint(4, 4), size + QSize(4, 4));
    if (!under.contains(QCursor::pos()))
        return below;
    return widget->mapToGlobal(QPoint(0, 0)) - QPoint(0, size.height() + offset.y());
}

void hintOnShiftF1(QWidget *widget, Announcer *voice) {
    watchKeys(widget, [widget, voice](QEvent *event) {
        if (!isKey(event, Qt::Key_F1, Qt::ShiftModifier))
            return false;
        const QString hint = widget->toolTip();
        if (hint.isEmpty())
            return true;
        QToolTip::showText(hintPlace(widget, hint), hint, widget);
        // A reader hears it as news: a screen reader speaks the tooltip of a program's own
        // window at best when it goes.
        voice->announce(hint);
        return true;
    });
}

void menuOnShiftF10(QWidget *widget) {
    watchKeys(widget, [widget](QEvent *event) {
        if (!isKey(event, Qt::Key_F10, Qt::ShiftModifier))
            return false;
        const QPoint at = keyboardPlace(widget);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &menu);
        return true;
    });
}

void raiseOnKey(QWidget *window, QWidget *other, const QKeySequence &key) {
    auto *action = new QAction(window);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, other, [other] {
        other->raise();
        other->activateWindow();
    });
}

} // namespace korvane
