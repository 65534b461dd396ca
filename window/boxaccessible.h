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

// Installs, once, the interface of the boxes (every QLineEdit, the result boxes too).
void installBoxInterface();

} // namespace korvane
