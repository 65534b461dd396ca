// A balloon: a tooltip-style popup that points at a box and shows warnings about it until the
// user types or clicks elsewhere; it never takes the keyboard and asks nothing.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

namespace korvane {

class Balloon : public QWidget {
    Q_OBJECT

public:
    // A balloon of the window owner, hidden until pointAt.
    explicit Balloon(QWidget *owner);

    // Shows text under target, its tip pointing at target's middle.
    void pointAt(QWidget *target, const QString &text);

    [[nodiscard]] QString text() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void place();

    QLabel *label;
    QPointer<QWidget> target_;
    int tipX = 0; // where the tip touches the balloon's top, in the balloon's coordinates
};

} // namespace korvane
