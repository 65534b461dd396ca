// The design window's list: a tree widget whose current row, set while the keyboard is
// elsewhere (each refill as the user types), does not take a screen reader's focus; Left and
// Right move from cell to cell of the row, and the keyboard coming into the list brings a
// reader to its current row.
#pragma once

#include <QTreeWidget>

namespace korvane {

class CandidateList : public QTreeWidget {
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace korvane
