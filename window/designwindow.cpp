#include "window/designwindow.h"

#include "calc/circuit/oscillator.h"
#include "calc/design/series.h"
#include "calc/numbers/locale.h"
#include "calc/sentences/designcolumns.h"
#include "window/accessibility.h"
#include "window/candidatelist.h"
#include "window/listvoice.h"
#include "window/pastelimit.h"
#include "window/waveform.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace korvane {

namespace {

using namespace designcontrols;

constexpr std::size_t frequency = place(u"frequency"), frequencyOf = place(u"frequencyOf"),
                      deadTime = place(u"deadTime"), deadTimeMode = place(u"deadTimeMode"),
                      deviation = place(u"deviation"),
                      maxFrequencyError = place(u"maxFrequencyError"), formula = place(u"formula"),
                      fixedRt = place(u"fixedRt"), fixedRd = place(u"fixedRd"),
                      capacitorSeries = place(u"capacitorSeries"),
                      ctTolerance = place(u"ctTolerance"), fixedCt = place(u"fixedCt"),
                      resistorSeries = place(u"resistorSeries"),
                      resistorTolerance = place(u"resistorTolerance"),
                      candidates = place(u"candidates"), noneWithin = place(u"noneWithin"),
                      reason = place(u"reason"), spread = place(u"spread"),
                      waveform = place(u"waveform"), apply = place(u"apply"),
                      closeButton = place(u"closeButton"), rank = place(u"rank"),
                      trim = place(u"trim"), trimTolerance = place(u"trimTolerance"),
                      boardCt = place(u"boardCt"), boardRt = place(u"boardRt"),
                      boardRd = place(u"boardRd"), measuredFrequency = place(u"measuredFrequency"),
                      measuredDeadTime = place(u"measuredDeadTime"),
                      boardFromCalculator = place(u"boardFromCalculator");

// The length is passed along, so the view needs no closing zero.
QString text(std::u16string_view view) {
    return QString::fromUtf16(view.data(), static_cast<qsizetype>(view.size()));
}

QWidget *makeWidget(const Control &c, QWidget *parent) {
    switch (c.kind) {
    case Kind::TextBox: {
        auto *box = new QLineEdit(parent);
        limitPastes(box);
        if (c.placeholder)
            box->setPlaceholderText(QString::fromUtf16(c.placeholder));
        return box;
    }
    case Kind::Choice:
        return new QComboBox(parent);
    case Kind::List:
        return new CandidateList(parent);
    case Kind::Note: {
        auto *note = new QLabel(parent);
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        note->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return note;
    }
    case Kind::Picture: {
        auto *picture = new Waveform(parent);
        if (c.placeholder)
            picture->setPlaceholder(QString::fromUtf16(c.placeholder));
        return picture;
    }
    case Kind::Button:
        break;
    }
    return new QPushButton(QString::fromUtf16(c.caption), parent);
}

// The list's columns, left to right: those of an answer's columns that the list shows.
std::vector<const DesignColumn *> listedOf(const std::vector<const DesignColumn *> &columns) {
    std::vector<const DesignColumn *> listed;
    std::copy_if(columns.begin(), columns.end(), std::back_inserter(listed),
                 [](const DesignColumn *column) { return column->listed(); });
    return listed;
}

QString captionOf(const DesignColumn *column) {
    return text(HeaderText(column->caption));
}

void showColumns(QTreeWidget *list, const std::vector<const DesignColumn *> &columns) {
    QStringList titles;
    for (const DesignColumn *column : columns)
        titles.append(captionOf(column));
    list->setColumnCount(static_cast<int>(titles.size()));
    list->setHeaderLabels(titles);
}

void setUpList(QTreeWidget *list) {
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsClickable(true);
    // Room for the sort arrow in every header from the start, so that sorting widens no
    // column: the columns stay where they were clicked, and all of them in view.
    list->header()->setSortIndicatorShown(true);
    list->header()->setSortIndicator(-1, Qt::AscendingOrder);
    // Where the window is narrower than its columns, a scroll bar shows the rest.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
}

// What a control takes or shows in words.
QString descriptionOf(std::size_t place) {
    return text(ControlGuide(place));
}

QStringList cellsOf(const std::vector<std::u16string> &row) {
    QStringList cells;
    for (const std::u16string &cell : row)
        cells.append(text(cell));
    return cells;
}

// A line of a copy: fields apart by tabs, as a spreadsheet takes them.
QString fieldsLine(const std::vector<std::u16string> &fields) {
    QStringList cells;
    for (const std::u16string &field : fields)
        cells.append(text(field));
    return cells.join(u'\t');
}

// The order the header's arrow is drawn for: QHeaderView draws an ascending order's arrow
// pointing down, so the arrow is asked for the other way, to point up over an ascending column.
Qt::SortOrder arrowOf(Qt::SortOrder order) {
    return order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
}

// The faults' sentences, one a line.
QString faultLines(const std::vector<DesignFault> &faults) {
    QStringList lines;
    for (const DesignFault &fault : faults)
        lines.append(text(fault.text));
    return lines.join(u'\n');
}

} // namespace

DesignWindow::DesignWindow(QWidget *parent) : QDialog(parent), separator(LocaleDecimalSeparator()) {
    // Before its choices, picture and size grip are made: Qt keeps the first interface it makes.
    installAccessibleInterfaces();
    installInterface<DesignWindow, CompanionAccessible>();
    setObjectName(QStringLiteral("DesignWindow"));
    setWindowTitle(QString::fromUtf16(title));
    setSizeGripEnabled(true);
    // Closing this window leaves the calculator running, whatever else is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    createControls();
    fillChoices();
    arrange();
    widestList = listWidth();
    connectInputs();
    reachByKeyboard();
    updateList();
    controls[frequency]->setFocus();
}

void DesignWindow::createControls() {
    QWidget *previous = nullptr;
    for (std::size_t i = 0; i < std::size(design); ++i) {
        const Control &c = design[i];
        QWidget *widget = makeWidget(c, this);
        controls[i] = widget;
        widget->setObjectName(text(c.name));
        widget->setAccessibleName(QString::fromUtf16(c.caption));
        const QString description = descriptionOf(i);
        widget->setAccessibleDescription(description);
        if (c.kind == Kind::TextBox || c.kind == Kind::Choice)
            widget->setToolTip(description);
        if (c.kind == Kind::Note || c.kind == Kind::Picture)
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
    for (const auto &[list, box] : {std::pair(fixedCt, Box::CT), std::pair(fixedRt, Box::RT),
                                    std::pair(fixedRd, Box::RD)})
        cutListsWhole(control<QLineEdit>(list), box);
    setUpList(control<QTreeWidget>(candidates));
    listed = listedOf(DesignColumnsFor(DesignTargets{}));
    showColumns(control<QTreeWidget>(candidates), listed);
    auto *applyButton = control<QPushButton>(apply);
    applyButton->setDefault(true);
    // The boxes hold the design's defaults before the designer types.
    for (std::size_t i = 0; i < std::size(design); ++i)
        if (design[i].input && design[i].kind == Kind::TextBox)
            control<QLineEdit>(i)->setText(text(DefaultText(*design[i].input, separator)));
}

void DesignWindow::fillChoices() {
    for (std::size_t i = 0; i < std::size(design); ++i) {
        if (!design[i].input || design[i].kind != Kind::Choice)
            continue;
        auto *box = control<QComboBox>(i);
        const std::u16string chosen = DefaultText(*design[i].input, separator);
        for (const InputChoice &choice : ChoicesOf(*design[i].input)) {
            box->addItem(text(choice.caption), text(choice.name));
            if (choice.name == chosen)
                box->setCurrentIndex(box->count() - 1);
        }
    }
}

// Needs createControls to have run, since the buddy is taken from the controls array.
QLabel *DesignWindow::labelFor(std::size_t place) {
    auto *label = new QLabel(QString::fromUtf16(design[place].caption), this);
    label->setBuddy(controls[place]);
    return label;
}

void DesignWindow::arrange() {
    auto *inputs = new QGridLayout;
    auto *target = new QHBoxLayout;
    target->addWidget(controls[frequency], 1);
    target->addWidget(controls[frequencyOf]);
    const auto pair = [&](int row, int column, std::size_t place) {
        inputs->addWidget(labelFor(place), row, column);
        inputs->addWidget(controls[place], row, column + 1);
    };
    auto *floor = new QHBoxLayout;
    floor->addWidget(controls[deadTime], 1);
    floor->addWidget(controls[deadTimeMode]);
    // Three pairs a row: the targets and the formula, then what each of the parts may be.
    inputs->addWidget(labelFor(frequency), 0, 0);
    inputs->addLayout(target, 0, 1);
    inputs->addWidget(labelFor(deadTime), 0, 2);
    inputs->addLayout(floor, 0, 3);
    pair(0, 4, formula);
    pair(1, 0, deviation);
    pair(1, 2, maxFrequencyError);
    pair(1, 4, fixedCt);
    pair(2, 0, capacitorSeries);
    pair(2, 2, ctTolerance);
    pair(2, 4, fixedRt);
    pair(3, 0, resistorSeries);
    pair(3, 2, resistorTolerance);
    pair(3, 4, fixedRd);
    // The sign-off's order and the trimmer, then the board measured.
    pair(4, 0, rank);
    pair(4, 2, trim);
    pair(4, 4, trimTolerance);
    pair(5, 0, boardCt);
    pair(5, 2, boardRt);
    pair(5, 4, boardRd);
    pair(6, 0, measuredFrequency);
    pair(6, 2, measuredDeadTime);
    inputs->addWidget(controls[boardFromCalculator], 6, 4, 1, 2);
    inputs->setColumnStretch(1, 3);
    inputs->setColumnStretch(3, 3);
    inputs->setColumnStretch(5, 2);

    listOrReason = new QStackedWidget(this);
    listOrReason->addWidget(controls[candidates]);
    listOrReason->addWidget(controls[reason]);

    auto *buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(controls[apply]);
    buttons->addWidget(controls[closeButton]);
    auto *details = new QHBoxLayout;
    details->addWidget(controls[spread], 1);
    details->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    // Margins a little narrower than most styles', so that the window finds room beside the
    // calculator on a screen 1366 pixels wide.
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(inputs);
    layout->addWidget(controls[noneWithin]);
    layout->addWidget(listOrReason, 1);
    layout->addLayout(details);
    layout->addWidget(controls[waveform], 1);
}

void DesignWindow::connectInputs() {
    for (std::size_t i = 0; i < std::size(design); ++i) {
        if (!design[i].input)
            continue;
        const DesignInput input = *design[i].input;
        // The tolerances set every row's corners; with a floor for the dead time, the rows too.
        // The trimmer's sets its rows.
        const bool tolerance =
            InputOf(input).kind == InputKind::Tolerance && input != DesignInput::TrimTolerance;
        const auto changed = [this, tolerance] {
            if (tolerance && chosenMode() != DeadTimeMode::AtLeast)
                updateSpread();
            else
                updateList();
        };
        if (design[i].kind == Kind::Choice)
            connect(control<QComboBox>(i), &QComboBox::currentIndexChanged, this, changed);
        else
            connect(control<QLineEdit>(i), &QLineEdit::textChanged, this, changed);
    }
    auto *list = control<QTreeWidget>(candidates);
    connect(list, &QTreeWidget::currentItemChanged, this, &DesignWindow::updateDetails);
    connect(list, &QTreeWidget::itemDoubleClicked, this, &DesignWindow::choose);
    connect(list->header(), &QHeaderView::sectionClicked, this, &DesignWindow::headerClicked);
    connect(list, &QWidget::customContextMenuRequested, this, &DesignWindow::showListMenu);
    // The view copies one cell on Ctrl+C by itself: the filter takes the key first.
    list->installEventFilter(this);
    connect(control<QPushButton>(apply), &QPushButton::clicked, this, &DesignWindow::choose);
    connect(control<QPushButton>(closeButton), &QPushButton::clicked, this, &QDialog::reject);
    connect(control<QPushButton>(boardFromCalculator), &QPushButton::clicked, this,
            &DesignWindow::boardPartsWanted);
}

void DesignWindow::takeBoardParts(const QString &ct, const QString &rt, const QString &rd) {
    control<QLineEdit>(boardCt)->setText(ct);
    control<QLineEdit>(boardRt)->setText(rt);
    control<QLineEdit>(boardRd)->setText(rd);
}

DesignRequest DesignWindow::request() const {
    DesignRequest request;
    for (std::size_t i = 0; i < std::size(design); ++i) {
        if (!design[i].input)
            continue;
        const QString typed = design[i].kind == Kind::Choice
                                  ? control<QComboBox>(i)->currentData().toString()
                                  : control<QLineEdit>(i)->text();
        PutInput(request, *design[i].input, typed.toStdU16String());
    }
    // Each mode reads its own box; the other's waits, greyed, as typed.
    KeepModesBound(request);
    return request;
}

DesignAnswer DesignWindow::ask() const {
    return AnswerDesign(request(), separator);
}

DeadTimeMode DesignWindow::chosenMode() const {
    return request().targets.deadTimeMode;
}

void DesignWindow::updateList() {
    const bool atLeast = chosenMode() == DeadTimeMode::AtLeast;
    const bool trimmed = request().targets.trim;
    controls[deviation]->setEnabled(!atLeast);
    controls[maxFrequencyError]->setEnabled(atLeast && !trimmed);
    controls[rank]->setEnabled(atLeast && !trimmed);
    controls[trimTolerance]->setEnabled(trimmed);
    DesignAnswer answer = ask();
    toleranceFaults = std::move(answer.toleranceFaults);
    if (!answer.faults.empty()) {
        showReason(faultLines(answer.faults));
        return;
    }
    showListNotes(answer.notes);
    // New targets: the list in its ranking again, the best row selected; a column that only
    // some targets give comes or goes.
    if (std::vector<const DesignColumn *> now = listedOf(answer.columns); now != listed) {
        listed = std::move(now);
        showColumns(control<QTreeWidget>(candidates), listed);
    }
    fieldNames = DesignFieldNames(answer.columns);
    ranked = std::move(answer.rows);
    control<QTreeWidget>(candidates)->clear();
    sortList(-1, std::nullopt);
}

void DesignWindow::showListNotes(const std::vector<NoteClauses> &lines) {
    // A line a clause each: a sentence that all but fills the width is cut, not wrapped.
    QStringList clauses;
    listNotes.clear();
    for (const NoteClauses &line : lines) {
        listNotes.append(text(LineOf(line)));
        for (const std::u16string &clause : line)
            clauses.append(text(clause));
    }
    showNote(control<QLabel>(noneWithin), clauses.join(u'\n'), descriptionOf(noneWithin));
    control<QLabel>(noneWithin)->setVisible(!clauses.isEmpty());
}

void DesignWindow::updateSpread() {
    DesignAnswer answer = ask();
    toleranceFaults = std::move(answer.toleranceFaults);
    // The same targets give the same rows in the same ranking; the tolerances change what is
    // said of them: the corners' cells, the spread and the lines over the list.
    if (answer.faults.empty())
        showListNotes(answer.notes);
    // Columns that come or go make a new list.
    if (answer.faults.empty() && listedOf(answer.columns) != listed) {
        updateList();
        return;
    }
    fieldNames = DesignFieldNames(answer.columns);
    ranked = std::move(answer.rows);
    // A list sorted by a column of the corners may take a new order; the selection stays.
    if (sortColumn >= 0 && !ranked.empty()) {
        sortList(sortColumn, sortOrder);
        return;
    }
    rows = ranked;
    auto *list = control<QTreeWidget>(candidates);
    for (int i = 0; i < list->topLevelItemCount() && static_cast<std::size_t>(i) < rows.size();
         ++i) {
        const QStringList cells = cellsOf(rows[static_cast<std::size_t>(i)].cells);
        for (int column = 0; column < cells.size(); ++column)
            list->topLevelItem(i)->setText(column, cells.at(column));
    }
    voice->nameCells();
    updateDetails();
}

void DesignWindow::showReason(const QString &why) {
    control<QLabel>(noneWithin)->hide();
    // While a target is still to be typed, the reason says what the list in its place will be.
    const bool empty = control<QLineEdit>(frequency)->text().isEmpty() ||
                       control<QLineEdit>(deadTime)->text().isEmpty();
    showNote(control<QLabel>(reason),
             empty ? why + QStringLiteral("\n\n") + QString::fromUtf16(design[candidates].placeholder)
                   : why,
             descriptionOf(reason));
    listOrReason->setCurrentWidget(controls[reason]);
    ranked.clear();
    rows.clear();
    control<QTreeWidget>(candidates)->clear();
    updateDetails();
    voice->changed(why.split(u'\n'));
}

void DesignWindow::sortList(int column, std::optional<Qt::SortOrder> order) {
    sortColumn = order ? column : -1;
    sortOrder = order.value_or(Qt::AscendingOrder);
    // The row that was selected stays selected where the new list holds it.
    const DesignRow *before = selected();
    const DesignCandidate kept = before ? before->parts : DesignCandidate{};
    rows = ranked;
    if (sortColumn >= 0)
        std::stable_sort(rows.begin(), rows.end(), [this](const auto &a, const auto &b) {
            // What a column sorts by: the number its cells show.
            const DesignColumn *by = listed[static_cast<std::size_t>(sortColumn)];
            const double x = by->sortKey(a.parts), y = by->sortKey(b.parts);
            return sortOrder == Qt::AscendingOrder ? x < y : y < x;
        });
    auto *list = control<QTreeWidget>(candidates);
    list->header()->setSortIndicator(sortColumn, arrowOf(sortOrder));
    list->clear();
    QTreeWidgetItem *first = nullptr, *same = nullptr;
    for (const DesignRow &row : rows) {
        const DesignCandidate &candidate = row.parts;
        auto *item = new QTreeWidgetItem(list, cellsOf(row.cells));
        const QString note = text(row.note);
        for (int column = 0; column < item->columnCount(); ++column) {
            if (column > 0)
                item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(column, note);
            item->setData(column, Qt::AccessibleDescriptionRole, note);
        }
        first = first ? first : item;
        if (before && candidate.ct == kept.ct && candidate.rt == kept.rt && candidate.rd == kept.rd)
            same = item;
    }
    voice->nameCells();
    listOrReason->setCurrentWidget(list);
    list->setCurrentItem(same ? same : first);
    updateDetails();
    voice->changed(listNotes);
}

bool DesignWindow::eventFilter(QObject *watched, QEvent *event) {
    // The filter sits on the list alone. Keys handled below return true, which keeps them from the
    // list; the rest pass on to it.
    if (watched != controls[candidates] || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->matches(QKeySequence::Copy)) {
        copyRows(false);
        return true;
    }
    // Shift+F10 opens the menu as the menu key does, where the keyboard has no menu key.
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
        auto *list = control<QTreeWidget>(candidates);
        const QTreeWidgetItem *current = list->currentItem();
        // The rectangle is in the viewport's coordinates, as showListMenu expects. Without a
        // current row the menu opens at the viewport's top left corner.
        showListMenu(current ? list->visualItemRect(current).center() : QPoint());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DesignWindow::headerClicked(int column) {
    // Clicks on one header go from ascending to descending and back to the design's ranking; a
    // click on another column starts again at ascending.
    if (column != sortColumn)
        sortList(column, Qt::AscendingOrder);
    else if (sortOrder == Qt::AscendingOrder)
        sortList(column, Qt::DescendingOrder);
    else
        sortList(-1, std::nullopt);
}

void DesignWindow::showListMenu(const QPoint &at) {
    auto *list = control<QTreeWidget>(candidates);
    auto *menu = new QMenu(list);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copy = menu->addAction(QString::fromUtf16(copyRow), this, [this] { copyRows(false); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(selected() != nullptr);
    menu->addAction(QString::fromUtf16(copyAll), this, [this] { copyRows(true); })
        ->setEnabled(!rows.empty());
    QMenu *sorting = menu->addMenu(QString::fromUtf16(sortBy));
    sorting->addAction(QString::fromUtf16(ranking), this, [this] { sortList(-1, std::nullopt); });
    for (int column = 0; column < static_cast<int>(listed.size()); ++column)
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
            sorting->addAction(
                QStringLiteral("%1 %2").arg(
                    captionOf(listed[static_cast<std::size_t>(column)]),
                    QString::fromUtf16(order == Qt::AscendingOrder ? ascending : descending)),
                this, [this, column, order] { sortList(column, order); });
    menu->popup(list->viewport()->mapToGlobal(at));
}

void DesignWindow::copyRows(bool all) const {
    QStringList lines{fieldsLine(fieldNames)};
    const DesignRow *one = selected();
    for (const DesignRow &row : rows)
        if (all || &row == one)
            lines.append(fieldsLine(row.fields));
    if (lines.size() > 1)
        QApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}

const DesignRow *DesignWindow::selected() const {
    const auto *list = control<QTreeWidget>(candidates);
    const int row = list->currentItem() ? list->indexOfTopLevelItem(list->currentItem()) : -1;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return nullptr;
    return &rows[static_cast<std::size_t>(row)];
}

void DesignWindow::updateDetails() {
    const DesignRow *row = selected();
    control<QPushButton>(apply)->setEnabled(row != nullptr);
    auto *picture = control<Waveform>(waveform);
    picture->showWaveforms(row ? row->waveforms : std::nullopt);
    QString description = QString::fromUtf16(design[waveform].description);
    if (const QString words = picture->description(); !words.isEmpty())
        description += u'\n' + words;
    picture->setAccessibleDescription(description);
    showNote(control<QLabel>(spread), row ? spreadText(*row) : QString(), descriptionOf(spread));
}

QString DesignWindow::spreadText(const DesignRow &row) const {
    if (!toleranceFaults.empty())
        return faultLines(toleranceFaults);
    QStringList lines;
    for (const std::u16string &line : row.spread)
        lines.append(text(line));
    for (const std::u16string &line : row.notes)
        lines.append(text(line));
    return lines.join(u'\n');
}

void DesignWindow::choose() {
    if (const DesignRow *row = selected())
        emit chosen(text(row->parts.ct), text(row->parts.rt), text(row->parts.rd));
}

int DesignWindow::listWidth() {
    // The widest texts the columns show: the largest CT, RT and RD of the design and the
    // widest numbers, in a row that the list measures and drops again.
    DesignCandidate widest;
    widest.ct = u"204";
    widest.capacitance = 2e-7;
    widest.rt = widest.rd = u"4.87";
    widest.frequencyText = u"100.2 KHZ";
    widest.deadTimeText = u"1.09 μs";
    widest.frequencyError = 9.99999; // "+999.999 %": a fixed CT can be far off
    widest.outputFrequency = 49890;
    widest.maxDuty = 0.49999;
    widest.datasheetFrequency = 99990;
    widest.worstError = 9.99999;                 // "999.999 %"
    widest.corners = {0, 0, 99.99e-9, 999.9e-9}; // "99.99–999.9 ns"
    widest.datasheetOutside = true;
    auto *list = control<QTreeWidget>(candidates);
    const std::unique_ptr<QTreeWidgetItem> row(
        new QTreeWidgetItem(list, cellsOf(DesignRowCells(listed, widest, separator))));
    list->ensurePolished(); // the style's frame and fonts
    list->header()->resizeSections(QHeaderView::ResizeToContents);
    // Ten rows fit the list's height, whatever the fonts make of a row, as the picture under it
    // gives way first. Its width holds a vertical scroll bar all the same, which may show while
    // the list fills: without that room the columns would bring a horizontal one, which hides
    // the tenth row and so keeps the vertical one (so it went under wine's fonts).
    list->setMinimumHeight(2 * list->frameWidth() + list->header()->sizeHint().height() +
                           10 * list->sizeHintForRow(0));
    const int width = 2 * list->frameWidth() + list->header()->length() +
                      list->verticalScrollBar()->sizeHint().width();
    return width;
}

QMargins DesignWindow::frame() const {
    // The window manager's frame once the window shows in it; before, room for one.
    if (const QWindow *shown = windowHandle(); shown != nullptr && isVisible())
        if (const QMargins known = shown->frameMargins(); !known.isNull())
            return known;
    return frameRoom();
}

QMargins DesignWindow::frameRoom() const {
    // A title bar of two lines and borders.
    const int line = fontMetrics().height();
    return {line / 3, 5 * line / 3, line / 3, line / 3};
}

QSize DesignWindow::sizeHint() const {
    const int line = fontMetrics().height();
    const QMargins margins = layout()->contentsMargins();
    // As wide as the list's texts and as high as ten rows of it and a picture of about the
    // same height need; the boxes take what room is left.
    QSize wanted(widestList + margins.left() + margins.right(),
                 std::max(QDialog::sizeHint().height(), 44 * line));
    if (const QScreen *where = screen()) {
        const QMargins m = frame();
        wanted = wanted.boundedTo(where->availableGeometry().size() -
                                  QSize(m.left() + m.right(), m.top() + m.bottom()));
    }
    return wanted.expandedTo(minimumSizeHint());
}

void DesignWindow::present() {
    // Closed from outside with no request to close (xdotool windowclose destroys the X window),
    // the window is still shown to Qt but to no one: its native window is made anew.
    if (isVisible() && !isMinimized() && windowHandle() && !windowHandle()->isExposed()) {
        hide();
        destroy();
    }
    show();
    raise();
    activateWindow();
}

void DesignWindow::placeBeside(QWidget *other) {
    const QScreen *where = other->screen();
    if (!where)
        return;
    const QRect free = where->availableGeometry();
    // The window with its frame as high and as wide as the free area allows at most: its frame
    // at least room for one on each side, as wine draws frames wider than Qt believes, and
    // before it is known, the other's where that is larger.
    const QMargins room = frameRoom();
    const QMargins known = frame();
    QMargins m(std::max(known.left(), room.left()), std::max(known.top(), room.top()),
               std::max(known.right(), room.right()), std::max(known.bottom(), room.bottom()));
    if (windowHandle() == nullptr || windowHandle()->frameMargins().isNull()) {
        const QRect outside = other->frameGeometry(), inside = other->geometry();
        m.setTop(std::max(m.top(), inside.top() - outside.top()));
        m.setBottom(std::max(m.bottom(), outside.bottom() - inside.bottom()));
    }
    const QSize frameSize(m.left() + m.right(), m.top() + m.bottom());
    if (const QSize fits = size().boundedTo(free.size() - frameSize).expandedTo(minimumSizeHint());
        fits != size())
        resize(fits);
    const QSize outer = size() + frameSize;
    // The other's frame as Qt knows it, and at least this one's room for a frame on each side:
    // wine draws a tool window's frame wider than Qt believes.
    const QRect outside = other->frameGeometry(), inside = other->geometry();
    const QMargins otherFrame(std::max(inside.left() - outside.left(), room.left()),
                              std::max(inside.top() - outside.top(), room.top()),
                              std::max(outside.right() - inside.right(), room.right()),
                              std::max(outside.bottom() - inside.bottom(), room.bottom()));
    QRect beside = inside.marginsAdded(otherFrame);
    constexpr int gap = 6;
    int x = beside.right() + 1 + gap;
    if (x + outer.width() > free.right() + 1)
        x = beside.left() - gap - outer.width();
    if (x < free.left()) {
        // No room on either side: the other window moves to the screen's left edge, and this
        // one goes beside it; where even that leaves no room, the other goes to the right edge
        // and this one to the left, over as little of the other as it must: its captions on the
        // left, never the buttons on its right.
        const int spare = free.width() - outer.width() - beside.width();
        beside.moveLeft(spare >= 0 ? free.left() : free.right() + 1 - beside.width());
        other->setGeometry(QRect(QPoint(beside.left() + otherFrame.left(), inside.top()),
                                 other->size()));
        x = spare >= 0 ? free.left() + beside.width() + std::min(gap, spare) : free.left();
    }
    x = std::max(x, free.left());
    const int y = std::clamp(beside.top(), free.top(),
                             std::max(free.top(), free.bottom() + 1 - outer.height()));
    // Placed by its client area, which Qt knows, with room for the frame around it.
    setGeometry(QRect(QPoint(x + m.left(), y + m.top()), size()));
    placedBeside = other;
}

// A window grown by what it shows (a wider list, more lines over it) moves back onto the
// screen, and grows no larger than the screen, rather than letting an edge run off it.
void DesignWindow::keepOnScreen() {
    const QScreen *where = screen();
    if (where == nullptr)
        return;
    const QRect free = where->availableGeometry();
    const QRect outer = frameGeometry();
    if (free.contains(outer))
        return;
    const QMargins m = frame();
    const QSize frameSize(m.left() + m.right(), m.top() + m.bottom());
    if (const QSize fits = size().boundedTo(free.size() - frameSize); fits != size())
        resize(fits.expandedTo(minimumSizeHint()));
    const QSize outerSize = size() + frameSize;
    const QPoint at(
        std::clamp(outer.left(), free.left(),
                   std::max(free.left(), free.right() + 1 - outerSize.width())),
        std::clamp(outer.top(), free.top(),
                   std::max(free.top(), free.bottom() + 1 - outerSize.height())));
    if (at != outer.topLeft())
        move(at);
}

bool DesignWindow::event(QEvent *event) {
    const bool handled = QDialog::event(event);
    // Placed before its frame was known, the window is placed again once it is, the first time
    // it shows: a frame larger than the room left for it would put the window's edge off the
    // screen.
    const bool placedAgain = event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                             event->type() == QEvent::WindowActivate;
    const QWindow *shown = windowHandle();
    if (event->type() == QEvent::Resize && placedBeside.isNull() && isVisible())
        keepOnScreen();
    if (!placedAgain || placedBeside.isNull() || shown == nullptr || !isVisible() ||
        shown->frameMargins().isNull())
        return handled;
    QWidget *other = placedBeside;
    if (const QScreen *where = screen();
        where != nullptr && !where->availableGeometry().contains(frameGeometry()))
        placeBeside(other);
    placedBeside.clear();
    return handled;
}

} // namespace korvane
