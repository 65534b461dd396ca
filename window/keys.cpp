#include "window/keys.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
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

void hintOnShiftF1(QWidget *widget) {
    watchKeys(widget, [widget](QEvent *event) {
        if (!isKey(event, Qt::Key_F1, Qt::ShiftModifier))
            return false;
        // Where the mouse's tooltip shows, under the box, but from the box rather than the
        // pointer.
        if (!widget->toolTip().isEmpty())
            QToolTip::showText(widget->mapToGlobal(QPoint(0, widget->height())), widget->toolTip(),
                               widget);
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
