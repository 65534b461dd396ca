// A voice for what changes away from the keyboard's focus: results after a click, the design
// window's list as the user types. A screen reader hears it as a notification that shows; the
// window draws nothing of it.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

namespace korvane {

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *owner);

    // Says text now, even when it is what was said last, in the window that is active (where
    // the announcer moves, if it is another of the program's).
    void announce(const QString &text);
    // Says text once typing pauses: the last text given by then, and only when it differs from
    // what was said last, so that a reader is not talked over while the user types.
    void announceWhenQuiet(const QString &text);
    // Says now what waits for typing to pause, if anything does: the typing has ended.
    void announceWaiting();

    // What was said last, which the notification keeps as its name.
    [[nodiscard]] QString text() const { return said; }

private:
    QString said, waiting;
    QTimer quiet;
};

} // namespace korvane
