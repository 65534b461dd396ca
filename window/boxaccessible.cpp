/*
 * Cuts the text a control shows into characters, words, sentences or one whole, and gives
 * QLineEdit an accessible interface built on those pieces. A query for the text before, at or
 * after an offset goes through answer, which resolves the special offsets, to pieceOf, which
 * splits the text with piecesOf and picks one piece. Nothing is kept between calls: each query
 * reads shownText again, so the answer fits the text as it stands. BoxAccessible supplies that
 * text, the cursor, the selection and the editing straight from the live line edit.
 */
#include "window/boxaccessible.h"

#include "window/accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <vector>

namespace korvane {

namespace {

// The pieces of the text one after another, together the whole text.
std::vector<TextPiece> piecesOf(const QString &text, QAccessible::TextBoundaryType boundary) {
    // Characters are graphemes, not code units: a letter with a combining accent, or a surrogate
    // pair, is one piece two units long.
    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    switch (boundary) {
    case QAccessible::CharBoundary:
        break;
    case QAccessible::WordBoundary:
        type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        type = QTextBoundaryFinder::Sentence;
        break;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::NoBoundary:
        // The whole text is one piece here, even when it is empty; the finder below gives no piece
        // at all for an empty text.
        return {{text, 0, static_cast<int>(text.size())}};
    }
    std::vector<TextPiece> pieces;
    QTextBoundaryFinder finder(type, text);
    int start = 0;
    // Each step moves forward, and the finder ends at -1 after the text's end.
    for (qsizetype next = finder.toNextBoundary(); next > start; next = finder.toNextBoundary()) {
        const int end = static_cast<int>(next);
        // Spaces at the very start have no word before them and stay a piece of their own. "ab cd"
        // is found as "ab", " " and "cd" and becomes "ab " from 0 to 3 and "cd" from 3 to 5.
        const QString piece = text.mid(start, end - start);
        // A word takes the spaces after it, as a reader moving by words expects.
        if (type == QTextBoundaryFinder::Word && !pieces.empty() && piece.trimmed().isEmpty()) {
            pieces.back().text += piece;
            pieces.back().end = end;
        } else {
            pieces.push_back({piece, start, end});
        }
        start = end;
    }
    return pieces;
}

} // namespace

// In "ab cd" by words, offset 2 lies in "ab " (0 to 3), so After gives "cd". Offset 5, the end,
// counts as in "cd", so At gives "cd" and Before gives "ab ". By characters, offset 5 is in no
// piece: At is empty at 5 and Before is "d". An offset outside 0 to the length gives an empty
// piece with both ends at -1.
TextPiece pieceOf(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                  Around which) {
    const int length = static_cast<int>(text.size());
    if (offset < 0 || offset > length)
        return {{}, -1, -1};
    const std::vector<TextPiece> pieces = piecesOf(text, boundary);
    // The piece that holds the offset; the place after the last character is in the last
    // piece, except for a character, of which there is none there.
    std::size_t at = 0;
    // A piece's end is exclusive, so an offset equal to it belongs to the next piece.
    while (at < pieces.size() && pieces[at].end <= offset)
        ++at;
    const bool pastEnd = at == pieces.size();
    if (pastEnd && boundary != QAccessible::CharBoundary && !pieces.empty())
        at = pieces.size() - 1;
    switch (which) {
    case Around::At:
        return at < pieces.size() ? pieces[at] : TextPiece{{}, length, length};
    case Around::Before:
        return at > 0 ? pieces[at - 1] : TextPiece{{}, 0, 0};
    case Around::After:
        break;
    }
    // With nothing after, the answer is an empty piece at the text's end, which a caller can tell
    // from the -1 of a bad offset.
    return at + 1 < pieces.size() ? pieces[at + 1] : TextPiece{{}, length, length};
}

// A negative or too large end means the end of the text, so 1 and -1 on "abc" give "bc"; a
// negative start or an empty range gives an empty string.
QString ShownTextInterface::text(int start, int end) const {
    const QString all = shownText();
    if (end < 0 || end > all.size())
        end = static_cast<int>(all.size());
    return start < 0 || start >= end ? QString() : all.mid(start, end - start);
}

int ShownTextInterface::characterCount() const {
    return static_cast<int>(shownText().size());
}

QString ShownTextInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                             int *start, int *end) const {
    return answer(offset, boundary, Around::Before, start, end);
}

QString ShownTextInterface::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int *start, int *end) const {
    return answer(offset, boundary, Around::At, start, end);
}

QString ShownTextInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                            int *start, int *end) const {
    return answer(offset, boundary, Around::After, start, end);
}

// The whole text is one run without attributes, whatever the offset.
QString ShownTextInterface::attributes(int, int *start, int *end) const {
    *start = 0;
    *end = characterCount();
    return {};
}

// Both start and end are written without a check, so neither may be null. The special offsets must
// be resolved before pieceOf, which refuses negative ones.
QString ShownTextInterface::answer(int offset, QAccessible::TextBoundaryType boundary,
                                   Around which, int *start, int *end) const {
    const QString all = shownText();
    // Qt's bridges ask for the cursor's place and the end by these two.
    if (offset == -2)
        offset = cursorPosition();
    else if (offset == -1)
        offset = static_cast<int>(all.size());
    const TextPiece piece = pieceOf(all, offset, boundary, which);
    *start = piece.start;
    *end = piece.end;
    return piece.text;
}

namespace {

// A line edit's text, state and editing as Qt's own interface gives them, with the pieces of
// its text from pieceOf.
class BoxAccessible : public QAccessibleWidget,
                      public ShownTextInterface,
                      public QAccessibleEditableTextInterface {
public:
    explicit BoxAccessible(QWidget *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    [[nodiscard]] QLineEdit *box() const { return static_cast<QLineEdit *>(object()); }
    [[nodiscard]] QString shownText() const override { return box()->text(); }

    // The caller turns the void pointer straight back into the interface it asked for. With
    // several bases these lie at different addresses, so each cast must name its base first; a
    // plain this would point at the wrong part.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override {
        if (t == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The cursor and the selection.
    [[nodiscard]] int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    [[nodiscard]] int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    // The range is zeroed first, so a missing selection or an index other than 0 reads as 0 to 0.
    // The end is exclusive.
    void selection(int index, int *start, int *end) const override {
        *start = *end = 0;
        if (index != 0 || !box()->hasSelectedText())
            return;
        *start = static_cast<int>(box()->selectionStart());
        *end = *start + static_cast<int>(box()->selectedText().size());
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    // QLineEdit takes a start and a length where the interface gives a start and an end: 2 to 5
    // becomes a length of 3.
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }

    // Where the characters are, on the screen.
    [[nodiscard]] QRect characterRect(int offset) const override {
        const QString all = box()->text();
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics metrics(box()->font());
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Measured from the cursor, whose place already accounts for scrolling and alignment. With
        // characters 8 pixels wide and the cursor at position 3 and x 30, the character at offset
        // 1 starts at 30 + 8 - 24 = 14.
        const int x = cursor.x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(box()->cursorPosition()));
        return {box()->mapToGlobal(QPoint(x, cursor.y())),
                QSize(metrics.horizontalAdvance(all.mid(offset, 1)), cursor.height())};
    }
    [[nodiscard]] int offsetAtPoint(const QPoint &point) const override {
        const QPoint local = box()->mapFromGlobal(point);
        return box()->rect().contains(local) ? box()->cursorPositionAt(local) : -1;
    }
    // A line edit scrolls to keep its cursor in view, so moving the cursor does the scrolling; the
    // user's cursor moves with it.
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }

    // Editing.
    void deleteText(int start, int end) override {
        box()->setSelection(start, end - start);
        box()->del();
    }
    void insertText(int offset, const QString &text) override {
        box()->setCursorPosition(offset);
        box()->insert(text);
    }
    void replaceText(int start, int end, const QString &text) override {
        // The insertion takes the place of whatever is selected, so selecting the range first
        // makes it a replacement.
        box()->setSelection(start, end - start);
        box()->insert(text);
    }
};

} // namespace

// Qt asks the factory installed last first, so this interface comes before Qt's own for a line
// edit.
void installBoxInterface() {
    installInterface<QLineEdit, BoxAccessible>();
}

} // namespace korvane
