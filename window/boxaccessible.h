// A box's text as a screen reader asks for it: every character, word, sentence, line and
// paragraph at every offset, answered at once. Qt 6.4's own interface of a line edit never
// returns from a word asked at the end of the text, and gives a reader the line at the end as
// nothing, which it then reads short of its last character.
#pragma once

#include <QAccessible>
#include <QString>

namespace korvane {

// A piece of a text and where it lies, [start, end); an empty piece at an edge where there is
// none before or after.
struct TextPiece {
    QString text;
    int start = 0;
    int end = 0;
};

enum class Around { Before, At, After };

// The piece of a one-line text of that boundary that holds offset, or the one before or after
// it. A word takes the spaces after it; a line and a paragraph are the whole text. The offset
// may be the text's length, the place after its last character; beyond the text, or negative,
// there is no piece (start and end -1).
[[nodiscard]] TextPiece pieceOf(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                                Around which);

// The text interface of a control that shows one line of text, read-only, with no cursor: its
// pieces from pieceOf. A class over it says what the text is.
class ShownTextInterface : public QAccessibleTextInterface {
public:
    [[nodiscard]] virtual QString shownText() const = 0;

    [[nodiscard]] QString text(int start, int end) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                           int *start, int *end) const override;
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                       int *start, int *end) const override;
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                          int *start, int *end) const override;
    [[nodiscard]] QString attributes(int offset, int *start, int *end) const override;
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    [[nodiscard]] int selectionCount() const override { return 0; }
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    [[nodiscard]] QRect characterRect(int) const override { return {}; }
    [[nodiscard]] int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    QString answer(int offset, QAccessible::TextBoundaryType boundary, Around which, int *start,
                   int *end) const;
};

// Installs, once, the interface of the boxes (every QLineEdit, the result boxes too).
void installBoxInterface();

} // namespace korvane
