#include "window/balloon.h"

#include "window/accessibility.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

namespace korvane {

namespace {

// The tip's height and half its width, and the margin around the text, in pixels.
constexpr int tipHeight = 8;
constexpr int tipHalfWidth = 8;
constexpr int margin = 6;

// A screen reader hears the balloon as a tooltip whose name is its text, as it hears Qt's own.
class BalloonAccessible : public QAccessibleWidget {
public:
    explicit BalloonAccessible(QWidget *balloon)
        : QAccessibleWidget(balloon, QAccessible::ToolTip) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Description)
            return static_cast<const Balloon *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// The outline: a rectangle under a tip at tipX.
QPolygon outline(QSize size, int tipX) {
    const int w = size.width(), h = size.height();
    // For a size of 100 by 40 and tipX 50, the tip runs from (42, 8) over (50, 0) to (58, 8), and
    // the rectangle fills y from 8 to 40.
    return QPolygon({QPoint(0, tipHeight), QPoint(tipX - tipHalfWidth, tipHeight), QPoint(tipX, 0),
                     QPoint(tipX + tipHalfWidth, tipHeight), QPoint(w, tipHeight), QPoint(w, h),
                     QPoint(0, h)});
}

} // namespace

Balloon::Balloon(QWidget *owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint), label(new QLabel(this)) {
    installInterface<Balloon, BalloonAccessible>();
    setObjectName(QStringLiteral("Balloon"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    label->setTextFormat(Qt::PlainText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, tipHeight + margin, margin, margin);
    layout->addWidget(label);
    hide();
}

QString Balloon::text() const {
    return label->text();
}

void Balloon::pointAt(QWidget *target, const QString &text) {
    target_ = target;
    // The order matters: the size follows from the text, place needs the final width, and showing
    // last avoids a jump from the old position.
    label->setText(text);
    adjustSize();
    place();
    show();
    raise();
}

void Balloon::place() {
    if (!target_)
        return;
    const QRect box(target_->mapToGlobal(QPoint(0, 0)), target_->size());
    const QPoint tip(box.center().x(), box.bottom() + 1);
    QPoint topLeft(box.left(), tip.y());
    if (const QScreen *screen = target_->screen()) {
        const QRect area = screen->availableGeometry();
        // When the balloon is wider than the screen, the inner max keeps the upper bound from
        // falling below the lower, which std::clamp requires. The balloon then starts at the
        // screen's left edge.
        topLeft.setX(std::clamp(topLeft.x(), area.left(),
                                std::max(area.left(), area.right() + 1 - width())));
    }
    // Keeps the tip's foot a pixel inside both edges. In a balloon 60 wide, a target middle at 70
    // gives 51.
    tipX = std::clamp(tip.x() - topLeft.x(), tipHalfWidth + 1,
                      std::max(width() - tipHalfWidth - 1, tipHalfWidth + 1));
    move(topLeft);
    // The resize in pointAt has already set a mask, but with the previous tipX.
    setMask(QRegion(outline(size(), tipX)));
    update();
}

// While it shows, typing, a click elsewhere or the window going away ends the balloon.
void Balloon::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    qApp->installEventFilter(this);
    // Qt tells assistive technology of no tooltip window's showing, only of the label inside it;
    // the balloon itself, whose name is its text, is what a reader speaks.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void Balloon::hideEvent(QHideEvent *event) {
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

void Balloon::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    setMask(QRegion(outline(size(), tipX)));
}

void Balloon::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().toolTipBase());
    painter.setPen(palette().color(QPalette::ToolTipText));
    // A one-pixel pen draws on the far coordinates themselves, so the outline is a pixel smaller
    // to keep its right and bottom lines inside.
    painter.drawPolygon(outline(size() - QSize(1, 1), tipX));
}

bool Balloon::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        hide();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A click on the balloon itself keeps it; anywhere else ends it.
        if (!(watched->isWidgetType() &&
              (watched == this || isAncestorOf(static_cast<QWidget *>(watched)))))
            hide();
        break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Close:
        // The application filter also sees such events from unrelated widgets, so they count just
        // for the window that holds the target.
        if (target_ && watched == target_->window())
            hide();
        break;
    default:
        break;
    }
    // The event goes on to its receiver, so the key or click that ends the balloon still does its
    // work.
    return false;
}

} // namespace korvane
