#include "window/listvoice.h"

#include "window/announcer.h"
#include "window/designcontrols.h"

#include "calc/sentences/designtext.h"

#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>

#include <utility>

namespace korvane {

namespace {

using namespace designcontrols;

// The columns a summary reads of the best row: the parts and what they give.
constexpr int summaryColumns = 5;

QString words(const char16_t *text) {
    return QString::fromUtf16(text);
}

} // namespace

ListVoice::ListVoice(Parts parts, QWidget *window)
    : QObject(window), parts(std::move(parts)), announcer(new Announcer(window)) {}

QString ListVoice::orderText() const {
    const QHeaderView *header = parts.list->header();
    if (!header->isSortIndicatorShown() || header->sortIndicatorSection() < 0)
        return {};
    // The design list asks its header for the arrow the other way round, so that the arrow
    // points up over an ascending column (QHeaderView draws an ascending one pointing down).
    return words(header->sortIndicatorOrder() == Qt::DescendingOrder ? ascending : descending);
}

QString ListVoice::summary(const QStringList &notes) const {
    if (parts.where->currentWidget() == parts.reason)
        return notes.join(QStringLiteral("。"));
    QStringList said;
    const int count = parts.list->topLevelItemCount();
    QString size =
        QStringLiteral("%1 %2 行").arg(words(design[place(u"candidates")].caption)).arg(count);
    if (const QString order = orderText(); !order.isEmpty())
        size +=
            QStringLiteral("，按 %1 %2")
                .arg(parts.list->headerItem()->text(parts.list->header()->sortIndicatorSection()),
                     order);
    said.append(size);
    if (const QTreeWidgetItem *first = parts.list->topLevelItem(0)) {
        QStringList cells;
        for (int column = 0; column < std::min(summaryColumns, first->columnCount()); ++column)
            cells.append(parts.list->headerItem()->text(column) + u' ' + first->text(column));
        said.append(QStringLiteral("第一行 ") + cells.join(QStringLiteral("，")));
    }
    // Then the lines that say something of this list, sentences of their own; the fixed ones
    // stay in the list's description.
    said.append(notes.mid(static_cast<qsizetype>(FixedListNotes)));
    return said.join(QStringLiteral("。"));
}

void ListVoice::nameCells() const {
    QTreeWidget *list = parts.list;
    const QTreeWidgetItem *header = list->headerItem();
    const int count = list->topLevelItemCount();
    for (int row = 0; row < count; ++row) {
        QTreeWidgetItem *item = list->topLevelItem(row);
        for (int column = 0; column < item->columnCount(); ++column) {
            QString said = header->text(column) + u' ' + item->text(column);
            if (column == 0)
                said.prepend(words(rowPlace).arg(row + 1).arg(count));
            item->setData(column, Qt::AccessibleTextRole, said);
        }
    }
}

void ListVoice::sayWaiting() {
    announcer->announceWaiting();
}

void ListVoice::changed(const QStringList &notes) {
    QTreeWidget *list = parts.list;
    // The order on the header itself, where a reader looks for it.
    const int sorted =
        list->header()->isSortIndicatorShown() ? list->header()->sortIndicatorSection() : -1;
    QTreeWidgetItem *header = list->headerItem();
    for (int column = 0; column < header->columnCount(); ++column) {
        const QString order = column == sorted ? orderText() : QString();
        header->setData(column, Qt::AccessibleTextRole,
                        order.isEmpty() ? QVariant()
                                        : QVariant(header->text(column) + u'，' + order));
        header->setData(column, Qt::AccessibleDescriptionRole,
                        order.isEmpty() ? QVariant() : QVariant(order));
    }
    QStringList description = notes;
    description.append(parts.guide);
    if (sorted >= 0)
        description.append(header->text(sorted) + u' ' + orderText());
    description.append(
        QStringLiteral("按 %1 ").arg(
            QKeySequence(QString::fromLatin1(backKey)).toString(QKeySequence::NativeText)) +
        words(backGuide));
    list->setAccessibleDescription(description.join(u'\n'));
    if (opened)
        announcer->announceWhenQuiet(summary(notes));
    opened = true;
}

} // namespace korvane
