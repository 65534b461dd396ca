// The design window's list: a tree widget whose current row, set while the keyboard is
// elsewhere (each refill as the user types), does not take a screen reader's focus.
#pragma once

#include <QTreeWidget>

namespace korvane {

class CandidateList : public QTreeWidget {
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
};

} // namespace korvane
