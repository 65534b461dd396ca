// A box that shows a result: always from its first character, and in a smaller size when the
// result is too wide for the box at its own size.
#pragma once

#include <QFont>
#include <QLineEdit>

namespace korvane {

class ResultBox : public QLineEdit {
    Q_OBJECT

public:
    ResultBox(const QFont &ownFont, QWidget *parent);

    // Stores the whole text and picks the largest size, down to smallestPoints, at which all
    // of it fits the box; a text that fits at the box's own size gets that size back.
    void showResult(const QString &text);

    static constexpr double smallestPoints = 8;

private:
    // The width a text may take without scrolling, in pixels of this widget.
    [[nodiscard]] int textWidth() const;

    QFont ownFont;
};

} // namespace korvane
