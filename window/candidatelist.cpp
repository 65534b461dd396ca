#include "window/candidatelist.h"

#include <QKeyEvent>
#include <QTimer>

namespace korvane {

// The tree view tells assistive technology that the focus moved to the new current cell,
// focused or not; without the keyboard the list only moves its row.
void CandidateList::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    if (hasFocus()) {
        QTreeWidget::currentChanged(current, previous);
        return;
    }
    // Past the tree view's own on purpose: it is the one that tells of the focus.
    QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
    viewport()->update();
}

// The row stays selected; the current cell moves, and a reader hears it with its column.
void CandidateList::keyPressEvent(QKeyEvent *event) {
    const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    const QModelIndex current = currentIndex();
    if (step == 0 || event->modifiers() != Qt::NoModifier || !current.isValid()) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    const int column = current.column() + step;
    if (column >= 0 && column < columnCount()) {
        const QModelIndex next = current.siblingAtColumn(column);
        selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
        scrollTo(next);
    }
    event->accept();
}

// The view tells a reader of its current cell only when it changes: coming in by Tab, the
// reader hears the list, then its current row. The list's own focus is told after this event,
// so the row's comes once the event loop is back.
void CandidateList::focusInEvent(QFocusEvent *event) {
    QTreeWidget::focusInEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (const QModelIndex current = currentIndex(); current.isValid() && hasFocus())
            QTreeWidget::currentChanged(current, current);
    });
}

} // namespace korvane
