#include "window/resultbox.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

namespace korvane {

namespace {

// Sizes are tried in quarter points, the steps in which the window's own sizes are given.
constexpr double step = 0.25;

// QLineEdit keeps this many pixels clear on either side of its text, and one more for the
// cursor; a text wider than what is left scrolls and loses its start or its end.
constexpr int sideMargin = 2;
constexpr int cursorWidth = 1;

} // namespace

ResultBox::ResultBox(const QFont &ownFont, QWidget *parent) : QLineEdit(parent), ownFont(ownFont) {
    setFont(ownFont);
}

int ResultBox::textWidth() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                           .marginsRemoved(textMargins());
    return area.width() - 2 * sideMargin - cursorWidth;
}

void ResultBox::showResult(const QString &text) {
    const int width = textWidth();
    QFont shown = ownFont;
    for (double points = ownFont.pointSizeF(); points >= smallestPoints; points -= step) {
        shown.setPointSizeF(points);
        // Measured for this widget's screen, as the box itself lays out its text.
        if (qRound(QFontMetricsF(QFont(shown, this)).horizontalAdvance(text)) <= width)
            break;
    }
    setFont(shown);
    setText(text);
    // setText leaves the cursor at the end, which scrolls a text that does not fit so that
    // its first characters are hidden; a result is read from its start.
    setCursorPosition(0);
}

} // namespace korvane
