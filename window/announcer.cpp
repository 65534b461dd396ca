#include "window/announcer.h"

#include "window/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace korvane {

namespace {

// Long enough for the next keystroke of someone typing a value at a key a second, short enough
// to follow it.
constexpr int pauseMs = 1500;

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const Announcer *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

Announcer::Announcer(QWidget *owner) : QWidget(owner) {
    installInterface<Announcer, AnnouncerAccessible>();
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    hide();
    quiet.setSingleShot(true);
    quiet.setInterval(pauseMs);
    connect(&quiet, &QTimer::timeout, this, [this] {
        if (waiting != said)
            announce(waiting);
    });
}

void Announcer::announce(const QString &text) {
    quiet.stop();
    said = waiting = text;
    if (text.isEmpty())
        return;
    // A screen reader speaks for the active window only: a result of the calculator computed
    // from the design window is said in that window.
    if (QWidget *active = QApplication::activeWindow(); active && active != window()) {
        setParent(active);
        hide();
    }
    // A screen reader speaks a notification when it shows, as it does a desktop's; the widget
    // itself stays hidden, so the event is sent by hand.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void Announcer::announceWhenQuiet(const QString &text) {
    waiting = text;
    quiet.start();
}

void Announcer::announceWaiting() {
    if (quiet.isActive() && waiting != said)
        announce(waiting);
    quiet.stop();
}

} // namespace korvane
