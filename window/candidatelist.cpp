#include "window/candidatelist.h"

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

} // namespace korvane
