#include "window/focusring.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPen>

namespace korvane {

namespace {

// Two pixels at any scale, in the desktop's highlight made dark enough to stand out on white
// and on the calculator's lavender alike; a dark theme's highlight stays as it is.
constexpr int ringWidth = 2;

QColor ringColour(const QWidget *widget) {
    QColor colour = widget->palette().color(QPalette::Highlight);
    if (widget->palette().color(QPalette::Base).lightness() > 128 && colour.lightness() > 90)
        colour = colour.darker(170);
    return colour;
}

void drawRing(QWidget *on, const QRect &around, const QColor &colour) {
    QPainter painter(on);
    QPen pen(colour, ringWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path: half its width inside the rectangle's edge.
    painter.drawRect(QRectF(around).adjusted(ringWidth / 2.0, ringWidth / 2.0, -ringWidth / 2.0,
                                             -ringWidth / 2.0));
}

// Paints the widget as it paints itself, then the ring over it while it has the focus.
class Ring : public QObject {
public:
    Ring(QWidget *painted, QWidget *focused)
        : QObject(painted), painted(painted), focused(focused) {
        painted->installEventFilter(this);
        if (focused != painted)
            focused->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            painted->update();
            return false;
        }
        if (forwarding || watched != painted || event->type() != QEvent::Paint ||
            !focused->hasFocus())
            return false;
        // The paint goes through every other filter too: a list's rows are painted by its
        // scroll area's filter on the viewport, not by the viewport itself.
        forwarding = true;
        QCoreApplication::sendEvent(painted, event);
        forwarding = false;
        const QRect around = place();
        if (around.isValid())
            drawRing(painted, around, ringColour(focused));
        return true;
    }

private:
    [[nodiscard]] QRect place() const {
        if (auto *list = qobject_cast<QAbstractItemView *>(focused)) {
            const QModelIndex current = list->currentIndex();
            if (!current.isValid())
                return painted->rect();
            const QRect row = list->visualRect(current);
            return {0, row.top(), painted->width(), row.height()};
        }
        return painted->rect();
    }

    QWidget *painted, *focused;
    bool forwarding = false;
};

} // namespace

void ringFocus(QWidget *widget) {
    new Ring(widget, widget);
}

void ringFocus(QAbstractItemView *list) {
    new Ring(list->viewport(), list);
    // The row moves without a focus change; the ring moves with it.
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentChanged, list->viewport(),
                     [viewport = list->viewport()] { viewport->update(); });
}

} // namespace korvane
