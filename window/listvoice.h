// What a screen reader hears of the design window's list: its description (the lines over the
// list, what the list is, its order and the way back to the calculator), its headers' order, and
// once typing pauses, the news: its size and best row, then what its lines say of this list, or
// the reason in its place.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLabel;
class QStackedWidget;
class QTreeWidget;

namespace korvane {

class Announcer;

class ListVoice : public QObject {
    Q_OBJECT

public:
    struct Parts {
        QTreeWidget *list;
        QLabel *reason;        // what stands in the list's place
        QStackedWidget *where; // which of the two shows
        QString guide;         // what the list is and how it is used
    };
    ListVoice(Parts parts, QWidget *window);

    // After each refill or sort of the list, with the lines over it (whole sentences, the fixed
    // ones first), or a reason in its place, with its lines. The first, as the window opens, is not announced:
    // nothing has been typed yet.
    void changed(const QStringList &notes);
    // The typing has ended (the keyboard left the box): what waits to be said is said now.
    void sayWaiting();
    // Gives each cell of the list, as a reader hears it, its column's name, and each row's
    // first its place in the list: after each refill, and after its cells change.
    void nameCells() const;

private:
    [[nodiscard]] QString orderText() const;
    [[nodiscard]] QString summary(const QStringList &notes) const;

    Parts parts;
    Announcer *announcer;
    bool opened = false;
};

} // namespace korvane
