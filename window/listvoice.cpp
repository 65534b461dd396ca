#include "window/listvoice.h"

#include "window/announcer.h"
#include "window/designcontrols.h"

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

QString ListVoice::summary() const {
    if (parts.where->currentWidget() == parts.reason)
        return parts.reason->text();
    QStringList said;
    // The note's lines are sentences of their own, said one after another.
    if (!parts.note->isHidden())
        said.append(parts.note->text().split(u'\n', Qt::SkipEmptyParts));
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
    return said.join(QStringLiteral("。"));
}

void ListVoice::changed() {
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
    QStringList description;
    if (!parts.note->isHidden())
        description.append(parts.note->text().split(u'\n', Qt::SkipEmptyParts));
    description.append(parts.guide);
    if (sorted >= 0)
        description.append(header->text(sorted) + u' ' + orderText());
    description.append(
        QStringLiteral("按 %1 ").arg(
            QKeySequence(QString::fromLatin1(backKey)).toString(QKeySequence::NativeText)) +
        words(backGuide));
    list->setAccessibleDescription(description.join(u'\n'));
    if (opened)
        announcer->announceWhenQuiet(summary());
    opened = true;
}

} // namespace korvane
