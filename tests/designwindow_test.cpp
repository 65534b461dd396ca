// The design window reached from Form1: its list as the user types, the reasons in its place,
// the rows against the design and against Form1, the way a row goes into Form1, the keyboard,
// the menus and the names screen readers hear; and its waveform's lines, sharp and readable.
#include "form1driver.h"
#include "window/designwindow.h"
#include "window/form1.h"
#include "window/waveform.h"

#include "calc/answers/designanswer.h"
#include "calc/circuit/oscillator.h"
#include "calc/circuit/timeline.h"
#include "calc/design/design.h"
#include "calc/sentences/designcolumns.h"
#include "calc/sentences/designtext.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using korvane::Form1, korvane::DesignWindow, korvane::Waveform;
using korvane::test::control;

namespace {

QString text(std::u16string_view view) {
    return QString::fromUtf16(view.data(), static_cast<qsizetype>(view.size()));
}

// Waits until the window is the one that takes the keyboard. (Qt Test's wait for an active
// window also counts a window whose transient child is active.)
bool becomesActive(QWidget *window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Opens the design window as the menu item and the shortcut do.
DesignWindow *openDesign(Form1 &form) {
    form.findChild<QAction *>(u"designAction"_s)->trigger();
    return form.findChild<DesignWindow *>();
}

void typeTargets(DesignWindow &window, const QString &frequency, const QString &deadTime) {
    control<QLineEdit>(window, "frequency")->setText(frequency);
    control<QLineEdit>(window, "deadTime")->setText(deadTime);
}

QTreeWidget *list(DesignWindow &window) {
    return control<QTreeWidget>(window, "candidates");
}

QStringList cells(const QTreeWidgetItem *item) {
    QStringList texts;
    for (int column = 0; column < item->columnCount(); ++column)
        texts.append(item->text(column));
    return texts;
}

// The list's column under that caption, as a person finds it by its header; -1 for none.
int columnOf(const QTreeWidget *list, const QString &caption) {
    for (int column = 0; column < list->columnCount(); ++column)
        if (list->headerItem()->text(column) == caption)
            return column;
    return -1;
}

// A row's cell under that caption; empty where the list has no such column.
QString under(const QTreeWidgetItem *row, const QString &caption) {
    return row->text(columnOf(row->treeWidget(), caption));
}

// A row's cells under the columns a design without a trimmer has.
QStringList cellsOf(const korvane::DesignCandidate &row) {
    QStringList texts;
    for (const std::u16string &cell :
         korvane::DesignRowCells(korvane::DesignColumnsFor(korvane::DesignTargets{}), row, u'.'))
        texts.append(text(cell));
    return texts;
}

bool showsReason(DesignWindow &window) {
    const auto *stack = window.findChild<QStackedWidget *>();
    return stack->currentWidget() == control<QLabel>(window, "reason");
}

korvane::DesignTargets targetsOf(double f, double d) {
    korvane::DesignTargets targets;
    targets.frequency = f;
    targets.deadTime = d;
    return targets;
}

// The contrast ratio of two colours, from their relative luminance in sRGB.
double contrast(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The runs of a column of an image whose pixels are exactly one colour: (first row, length).
QList<std::pair<int, int>> runsOf(const QImage &image, int x, QRgb colour) {
    QList<std::pair<int, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) != colour)
            continue;
        if (!runs.isEmpty() && runs.back().first + runs.back().second == y)
            ++runs.back().second;
        else
            runs.append({y, 1});
    }
    return runs;
}

} // namespace

class DesignWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each keystroke updates the list: no reading yet, a frequency below the datasheet's
    // range, then one within it, and at last the list of the design for 100 kHz, 0.5 μs.
    void listFollowsTheTyping() {
        Form1 form;
        DesignWindow &window = *openDesign(form);
        QVERIFY(showsReason(window));
        QTest::keyClicks(control<QLineEdit>(window, "deadTime"), "500n");
        QLineEdit *frequency = control<QLineEdit>(window, "frequency");
        QTest::keyClicks(frequency, "10");
        QVERIFY(showsReason(window));
        QVERIFY(control<QLabel>(window, "reason")->text().startsWith(u"振荡频率须在"_s));
        QTest::keyClicks(frequency, "0");
        QVERIFY(!showsReason(window));
        const QString at100Hz = under(list(window)->topLevelItem(0), u"F"_s);
        QTest::keyClicks(frequency, "k");
        QCOMPARE(list(window)->topLevelItemCount(), 10);
        QVERIFY(under(list(window)->topLevelItem(0), u"F"_s) != at100Hz);
        const korvane::DesignResult expected = korvane::DesignOscillator(targetsOf(100e3, 500e-9));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(cells(list(window)->topLevelItem(i)), cellsOf(expected.candidates[i]));
        QCOMPARE(list(window)->currentItem(), list(window)->topLevelItem(0));
        QVERIFY(control<QPushButton>(window, "apply")->isEnabled());
    }

    // A list pasted longer than a box holds is cut after its last whole value, never inside
    // one, and the tip says which values were left out: the rows take only values listed.
    void aListIsCutAfterItsLastWholeValue() {
        Form1 form;
        DesignWindow &window = *openDesign(form);
        typeTargets(window, u"100k"_s, u"500n"_s);
        QString pasted;
        while (pasted.size() < 396)
            pasted += u"4.3 "_s;
        pasted += u"10.55 6.8"_s; // the 400th character is inside 10.55
        QLineEdit *rts = control<QLineEdit>(window, "fixedRt");
        rts->setFocus();
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(rts, QKeySequence::Paste);
        QCOMPARE(rts->text(), pasted.left(395));
        QTRY_VERIFY(QToolTip::text().contains(u"RT 的列表超过 400 个字符，只留下了前 99 个值；略去了 10.55、6.8"_s));
        QVERIFY(!showsReason(window));
        for (int i = 0; i < list(window)->topLevelItemCount(); ++i)
            QCOMPARE(list(window)->topLevelItem(i)->text(1), u"4.3"_s);
    }

    void reasonsTakeTheListsPlace_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<bool>("perOutput");
        QTest::addColumn<QString>("deadTime");
        QTest::addColumn<QString>("deviation");
        QTest::addColumn<QString>("fixedCt");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing typed")
            << u""_s << false << u""_s << u"±10%"_s << u""_s
            << u"频率未填写\n死区时间未填写\n\n在上面填写想要的频率和死区时间，这里就列出最接近的标准 "
               u"CT、RT、RD"_s;
        QTest::newRow("not a frequency") << u"abc"_s << false << u"500n"_s << u"±10%"_s << u""_s
                                         << u"频率读不出：可写 100k、100kHz、0.1M"_s;
        QTest::newRow("a frequency for a time")
            << u"100k"_s << false << u"100kHz"_s << u"10"_s << u""_s << u"死区时间的单位应为 s"_s;
        QTest::newRow("above the range")
            << u"1M"_s << false << u"500n"_s << u"10"_s << u""_s
            << u"振荡频率须在 100 Hz–400 kHz 之内（数据手册推荐范围）"_s;
        QTest::newRow("each output above the range")
            << u"300k"_s << true << u"500n"_s << u"10"_s << u""_s
            << u"每路输出频率须在 50 Hz–200 kHz 之内（数据手册推荐范围）"_s;
        QTest::newRow("dead time of a whole period") << u"100k"_s << false << u"10u"_s << u"10"_s
                                                     << u""_s << u"死区时间须短于振荡周期 10 μs"_s;
        QTest::newRow("negative dead time")
            << u"100k"_s << false << u"-1u"_s << u"10"_s << u""_s << u"死区时间不能为负"_s;
        QTest::newRow("negative deviation") << u"100k"_s << false << u"500n"_s << u"-5"_s << u""_s
                                            << u"死区时间偏差须为 0 或正数"_s;
        QTest::newRow("unreadable CT")
            << u"100k"_s << false << u"500n"_s << u"10"_s << u"abc"_s << u"CT 不是数字"_s;
        QTest::newRow("CT beyond the range")
            << u"100k"_s << false << u"500n"_s << u"10"_s << u"105"_s
            << u"CT 超出数据手册推荐范围 1 nF–200 nF"_s;
    }

    void reasonsTakeTheListsPlace() {
        QFETCH(QString, frequency);
        QFETCH(bool, perOutput);
        QFETCH(QString, deadTime);
        QFETCH(QString, deviation);
        QFETCH(QString, fixedCt);
        QFETCH(QString, reason);
        Form1 form;
        DesignWindow &window = *openDesign(form);
        typeTargets(window, u"100k"_s, u"500n"_s); // a list first, which the reason replaces
        QVERIFY(!showsReason(window));
        control<QComboBox>(window, "frequencyOf")->setCurrentIndex(perOutput ? 1 : 0);
        control<QLineEdit>(window, "deviation")->setText(deviation);
        control<QLineEdit>(window, "fixedCt")->setText(fixedCt);
        typeTargets(window, frequency, deadTime);
        QVERIFY(showsReason(window));
        QCOMPARE(control<QLabel>(window, "reason")->text(), reason);
        QCOMPARE(list(window)->topLevelItemCount(), 0);
        QVERIFY(!control<QPushButton>(window, "apply")->isEnabled());
        QVERIFY(control<QLabel>(window, "spread")->text().isEmpty());
        QVERIFY(!control<QLabel>(window, "noneWithin")->text().contains(u"没有死区时间"_s));
    }

    // What a row shows is the design's candidate, and its F and T are what Form1 computes for
    // the row's three texts.
    void rowsShowWhatForm1Computes() {
        Form1 form;
        DesignWindow &window = *openDesign(form);
        typeTargets(window, u"100k"_s, u"500n"_s);
        for (const auto &[caption, cell] : {std::pair{u"CT"_s, u"332 = 3.3 nF"_s},
                                            {u"RT/kΩ"_s, u"4.3"_s},
                                            {u"RD/Ω"_s, u"110"_s},
                                            {u"F"_s, u"100.2 KHZ"_s},
                                            {u"T"_s, u"471. ns"_s},
                                            {u"频率误差"_s, u"+0.208 %"_s},
                                            {u"最坏频率误差"_s, u"6.548 %"_s},
                                            {u"死区时间范围"_s, u"443.8–500.4 ns"_s},
                                            {u"每路输出"_s, u"50.1 kHz"_s},
                                            {u"最大占空比"_s, u"47.6 %"_s},
                                            {u"数据手册近似"_s, u"90.73 kHz（误差外）"_s}})
            QCOMPARE(under(list(window)->topLevelItem(0), caption), cell);
        control<QComboBox>(window, "frequencyOf")->setCurrentIndex(1);
        control<QComboBox>(window, "resistorSeries")->setCurrentText(u"E96"_s);
        typeTargets(window, u"40kHz"_s, u"1μs"_s);
        QCOMPARE(list(window)->topLevelItemCount(), 10);
        for (int i = 0; i < list(window)->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = list(window)->topLevelItem(i);
            const korvane::OscillatorDisplay shown =
                korvane::ComputeOscillator(under(row, u"CT"_s).section(u' ', 0, 0).toStdU16String(),
                                           under(row, u"RT/kΩ"_s).toStdU16String(),
                                           under(row, u"RD/Ω"_s).toStdU16String(), u'.');
            QCOMPARE(under(row, u"F"_s), text(shown.frequency));
            QCOMPARE(under(row, u"T"_s), text(shown.deadTime));
        }
        QCOMPARE(under(list(window)->topLevelItem(0), u"CT"_s), u"272 = 2.7 nF"_s);
        QCOMPARE(under(list(window)->topLevelItem(0), u"F"_s), u"79.99 KHZ"_s);
        QVERIFY(!control<QLabel>(window, "noneWithin")->text().contains(u"没有死区时间"_s));
    }

    // Where no dead time lies within the deviation a line over the list says so.
    // A reader hears a row with its place and its columns' names; Left and Right move from cell
    // to cell of the selected row.
    void rowsAreHeardWithTheirColumns() {
        Form1 form;
        DesignWindow *window = openDesign(form);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        typeTargets(*window, u"100k"_s, u"500n"_s);
        QTreeWidget *rows = list(*window);
        const QTreeWidgetItem *second = rows->topLevelItem(1);
        QCOMPARE(second->data(0, Qt::AccessibleTextRole).toString(),
                 u"第 2 行，共 10 行：CT "_s + second->text(0));
        QCOMPARE(second->data(1, Qt::AccessibleTextRole).toString(), u"RT/kΩ "_s + second->text(1));
        QCOMPARE(second->data(10, Qt::AccessibleTextRole).toString(),
                 u"数据手册近似 "_s + second->text(10));
        rows->setFocus();
        QTRY_VERIFY(rows->hasFocus());
        QCOMPARE(rows->currentIndex().row(), 0);
        QTest::keyClick(rows, Qt::Key_Down);
        QTest::keyClick(rows, Qt::Key_Right);
        QTest::keyClick(rows, Qt::Key_Right);
        QCOMPARE(rows->currentIndex().row(), 1);
        QCOMPARE(rows->currentIndex().column(), 2);
        QTest::keyClick(rows, Qt::Key_Left);
        QCOMPARE(rows->currentIndex().column(), 1);
        QCOMPARE(rows->selectedItems().size(), 1);
        QCOMPARE(rows->selectedItems().first(), second);
    }

    // Each new list's columns fit its own texts: a wider list before leaves no scroll bar.
    void columnsFitEachNewList() {
        Form1 form;
        DesignWindow *window = openDesign(form);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        typeTargets(*window, u"100k"_s, u"500n"_s);
        const int narrow = list(*window)->header()->length();
        typeTargets(*window, u"100k"_s, u"5000n"_s);
        QTRY_VERIFY(list(*window)->header()->length() >= narrow);
        typeTargets(*window, u"100k"_s, u"500n"_s);
        QTRY_COMPARE(list(*window)->header()->length(), narrow);
    }

    void aLineSaysWhenNoDeadTimeIsWithin() {
        Form1 form;
        DesignWindow &window = *openDesign(form);
        control<QLineEdit>(window, "deviation")->setText(u"0"_s);
        typeTargets(window, u"400k"_s, u"1n"_s);
        QVERIFY(!showsReason(window));
        QVERIFY(!control<QLabel>(window, "noneWithin")->isHidden());
        QVERIFY2(control<QLabel>(window, "noneWithin")
                     ->text()
                     .contains(u"\n没有死区时间在 1 ns ±0% 之内"_s),
                 qPrintable(control<QLabel>(window, "noneWithin")->text()));
        QVERIFY(list(window)->topLevelItemCount() > 0);
    }

    // A click on a header sorts by its column, up, then down, then back to the ranking; the
    // selected row stays selected, and a screen reader hears the order.
    void headersSortTheList() {
        Form1 form;
        DesignWindow &window = *openDesign(form);
        typeTargets(window, u"100k"_s, u"500n"_s);
        QTreeWidget *candidates = list(window);
        const auto column = [&](const QString &caption) {
            QStringList texts;
            for (int i = 0; i < candidates->topLevelItemCount(); ++i)
                texts.append(under(candidates->topLevelItem(i), caption));
            return texts;
        };
        const QStringList ranking = column(u"CT"_s);
        const QStringList errors = column(u"频率误差"_s);
        candidates->setCurrentItem(candidates->topLevelItem(3));
        const QString chosen = under(candidates->currentItem(), u"RT/kΩ"_s) +
                               under(candidates->currentItem(), u"RD/Ω"_s);
        const auto clickHeader = [&](const QString &caption) {
            const int c = columnOf(candidates, caption);
            QHeaderView *header = candidates->header();
            const QPoint middle(header->sectionViewportPosition(c) + header->sectionSize(c) / 2,
                                header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
        };
        const auto numbers = [](const QStringList &texts) {
            QList<double> values;
            for (const QString &t : texts)
                values.append(t.section(u' ', 0, 0).toDouble());
            return values;
        };
        clickHeader(u"频率误差"_s);
        QList<double> up = numbers(column(u"频率误差"_s));
        QVERIFY2(std::is_sorted(up.begin(), up.end()),
                 qPrintable(column(u"频率误差"_s).join(u' ')));
        QCOMPARE(under(candidates->currentItem(), u"RT/kΩ"_s) +
                     under(candidates->currentItem(), u"RD/Ω"_s),
                 chosen);
        QVERIFY(candidates->accessibleDescription().contains(u"\n频率误差 升序\n"_s));
        // The order on the header itself, the first row of the list's cells for a reader.
        const auto headerName = [candidates](const QString &caption) {
            const int column = columnOf(candidates, caption);
            return QAccessible::queryAccessibleInterface(candidates)
                ->child(column)
                ->text(QAccessible::Name);
        };
        QCOMPARE(headerName(u"频率误差"_s), u"频率误差，升序"_s);
        QCOMPARE(headerName(u"T"_s), u"T"_s);
        clickHeader(u"频率误差"_s);
        QList<double> down = numbers(column(u"频率误差"_s));
        QVERIFY(std::is_sorted(down.rbegin(), down.rend()));
        QVERIFY(candidates->accessibleDescription().contains(u"\n频率误差 降序\n"_s));
        QCOMPARE(headerName(u"频率误差"_s), u"频率误差，降序"_s);
        clickHeader(u"频率误差"_s);
        QCOMPARE(column(u"CT"_s), ranking);
        QCOMPARE(column(u"频率误差"_s), errors);
        // Sorting widens no column: each stays where it was clicked, the last one in view.
        QList<int> widths;
        for (int c = 0; c < candidates->columnCount(); ++c)
            widths.append(candidates->header()->sectionSize(c));
        clickHeader(u"T"_s);
        clickHeader(u"T"_s);
        QVERIFY(candidates->accessibleDescription().contains(u"\nT 降序\n"_s));
        for (int c = 0; c < candidates->columnCount(); ++c)
            QCOMPARE(candidates->header()->sectionSize(c), widths.at(c));
        QVERIFY(candidates->header()->length() <= candidates->viewport()->width() ||
                candidates->horizontalScrollBar()->isVisible());
        clickHeader(u"T"_s);
        clickHeader(u"RT/kΩ"_s);
        const QList<double> rt = numbers(column(u"RT/kΩ"_s));
        QVERIFY(std::is_sorted(rt.begin(), rt.end()));
        // 代入计算器 takes the row selected, wherever the sort put it.
        candidates->setCurrentItem(candidates->topLevelItem(0));
        QTest::mouseClick(control<QPushButton>(window, "apply"), Qt::LeftButton);
        QCOMPARE(form.findChild<QLineEdit *>(u"RT"_s)->text(),
                 under(candidates->topLevelItem(0), u"RT/kΩ"_s));
        // A new target goes back to the ranking, its best row selected.
        candidates->setCurrentItem(candidates->topLevelItem(4));
        typeTargets(window, u"100k"_s, u"470n"_s);
        QCOMPARE(candidates->header()->sortIndicatorSection(), -1);
        QCOMPARE(candidates->currentItem(), candidates->topLevelItem(0));
        QCOMPARE(
            under(candidates->topLevelItem(0), u"CT"_s),
            cellsOf(korvane::DesignOscillator(targetsOf(100e3, 470e-9)).candidates[0]).front());
    }

    // Ctrl+C copies the selected row, 复制全部 the list, each with the columns' names first.
    void rowsCopyWithTheirColumnsNames() {
        Form1 form;
        DesignWindow &window = *openDesign(form);
        typeTargets(window, u"100k"_s, u"500n"_s);
        QTreeWidget *candidates = list(window);
        candidates->setFocus();
        candidates->setCurrentItem(candidates->topLevelItem(1));
        QTest::keySequence(candidates, QKeySequence::Copy);
        // The command line's header and fields: numbers without units, for a spreadsheet.
        korvane::DesignRequest request;
        request.targets.frequency = u"100k";
        request.targets.deadTime = u"500n";
        const korvane::DesignAnswer answer = korvane::AnswerDesign(request, u'.');
        const auto tabbed = [](const std::vector<std::u16string> &fields) {
            QStringList line;
            for (const std::u16string &field : fields)
                line.append(text(field));
            return line.join(u'\t');
        };
        const QString names = tabbed(korvane::DesignFieldNames(answer.columns));
        QCOMPARE(QApplication::clipboard()->text(),
                 names + u'\n' + tabbed(answer.rows[1].fields) + u'\n');
        const QStringList lines = QApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.size(), 3);
        // The second row's own fields, by their header names.
        const QStringList header = lines[0].split(u'\t'), second = lines[1].split(u'\t');
        for (const auto &[name, field] : {std::pair{u"CT"_s, u"332"_s},
                                          {u"RD/Ω"_s, u"120"_s},
                                          {u"T"_s, u"514. ns"_s},
                                          {u"频率误差/%"_s, u"-0.221"_s},
                                          {u"数据手册近似式在误差范围外"_s, u"是"_s}})
            QCOMPARE(second.value(header.indexOf(name)), field);
        // The list's menu, with a right click on a row; its 复制全部 with the keyboard.
        const QRect row = candidates->visualItemRect(candidates->topLevelItem(1));
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                          candidates->viewport()->mapTo(&window, row.center()));
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction()->text(), u"复制全部"_s);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_COMPARE(QApplication::clipboard()->text().split(u'\n').size(),
                     candidates->topLevelItemCount() + 2);
        QVERIFY(QApplication::clipboard()->text().startsWith(names + u'\n'));
        // From the keyboard alone: Shift+F10, then 排序 and its first column upwards.
        QTest::keyClick(candidates, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction()->text(), u"排序"_s);
        QTest::keyClick(menu, Qt::Key_Right);
        QTRY_VERIFY(QApplication::activePopupWidget() != menu);
        auto *sorting = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QTest::keyClick(sorting, Qt::Key_Down); // from 按推荐顺序, which opening it selects
        QCOMPARE(sorting->activeAction()->text(), u"CT 升序"_s);
        QTest::keyClick(sorting, Qt::Key_Return);
        QTRY_VERIFY(candidates->accessibleDescription().contains(u"\nCT 升序\n"_s));
    }

    // 至少: the dead time is a floor at every corner, the frequency within the bound, the rows
    // ranked by their longest dead time; the deviation waits, greyed, and the bound's box reads.
    void signOffModeRanksByTheFloor() {
        Form1 form;
        DesignWindow &window = *openDesign(form);
        QComboBox *mode = control<QComboBox>(window, "deadTimeMode");
        QCOMPARE(mode->currentText(), u"目标 ± 偏差"_s);
        QVERIFY(!control<QLineEdit>(window, "maxFrequencyError")->isEnabled());
        mode->setCurrentIndex(mode->findText(u"至少"_s));
        typeTargets(window, u"100k"_s, u"400n"_s);
        QVERIFY(!control<QLineEdit>(window, "deviation")->isEnabled());
        QVERIFY(control<QLineEdit>(window, "maxFrequencyError")->isEnabled());
        QCOMPARE(control<QLineEdit>(window, "maxFrequencyError")->text(), u"±10%"_s);
        const QTreeWidgetItem *best = list(window)->topLevelItem(0);
        const auto parts = [](const QTreeWidgetItem *row) {
            return QStringList{under(row, u"CT"_s), under(row, u"RT/kΩ"_s), under(row, u"RD/Ω"_s)};
        };
        QCOMPARE(parts(best), QStringList({u"332 = 3.3 nF"_s, u"4.3"_s, u"100"_s}));
        QCOMPARE(under(best, u"最坏频率误差"_s), u"7.008 %"_s);
        QCOMPARE(under(best, u"死区时间范围"_s), u"403.5–455.0 ns"_s);
        QCOMPARE(parts(list(window)->topLevelItem(1)),
                 QStringList({u"222 = 2.2 nF"_s, u"6.8"_s, u"150"_s}));
        // A bound no row meets: the line says so over the rows that reach the floor.
        control<QLineEdit>(window, "maxFrequencyError")->setText(u"1"_s);
        QVERIFY2(control<QLabel>(window, "noneWithin")
                     ->text()
                     .contains(u"没有最短死区时间至少 400 ns"_s),
                 qPrintable(control<QLabel>(window, "noneWithin")->text()));
        QVERIFY(list(window)->topLevelItemCount() > 0);
        // The tolerances move the corners and so the list; the parts one has are lists.
        control<QLineEdit>(window, "maxFrequencyError")->setText(u"10"_s);
        control<QLineEdit>(window, "fixedRt")->setText(u"4.3; 6k8"_s);
        control<QLineEdit>(window, "fixedRd")->setText(u"100 150"_s);
        for (int i = 0; i < list(window)->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = list(window)->topLevelItem(i);
            const QString rt = under(row, u"RT/kΩ"_s), rd = under(row, u"RD/Ω"_s);
            QVERIFY2((rt == u"4.3"_s || rt == u"6.8"_s) && (rd == u"100"_s || rd == u"150"_s),
                     qPrintable(cells(row).join(u' ')));
        }
        control<QLineEdit>(window, "ctTolerance")->setText(u"abc"_s);
        QVERIFY(control<QLabel>(window, "reason")->text().contains(u"CT 误差读不出"_s));
        // The datasheets' formula ranks: the line over the list names it.
        control<QLineEdit>(window, "ctTolerance")->setText(u"5"_s);
        control<QComboBox>(window, "formula")->setCurrentText(u"数据手册近似式"_s);
        QVERIFY(control<QLabel>(window, "noneWithin")->text().startsWith(u"按数据手册近似式"_s));
    }

    // From the bench: the parts one chose get their verdict over their row; the board's parts
    // come from the calculator's boxes at a click and its measured frequency calibrates the
    // list; a trimmer takes away the bound and the order, and gives its own tolerance.
    void theBenchsRoad() {
        Form1 form;
        form.show();
        QVERIFY(becomesActive(&form));
        control<QLineEdit>(form, "CT")->setText(u"332"_s);
        control<QLineEdit>(form, "RT")->setText(u"4.3"_s);
        control<QLineEdit>(form, "RD")->setText(u"100"_s);
        DesignWindow &window = *openDesign(form);
        QVERIFY(becomesActive(&window));
        QComboBox *mode = control<QComboBox>(window, "deadTimeMode");
        mode->setCurrentIndex(mode->findText(u"至少"_s));
        typeTargets(window, u"100k"_s, u"400n"_s);
        QLabel *notes = control<QLabel>(window, "noneWithin");
        control<QLineEdit>(window, "fixedCt")->setText(u"332"_s);
        control<QLineEdit>(window, "fixedRt")->setText(u"4.3"_s);
        control<QLineEdit>(window, "fixedRd")->setText(u"100"_s);
        QCOMPARE(list(window)->topLevelItemCount(), 1);
        QVERIFY2(notes->text().startsWith(u"满足："_s), qPrintable(notes->text()));
        control<QLineEdit>(window, "maxFrequencyError")->setText(u"5"_s);
        QVERIFY2(notes->text().startsWith(u"不满足：最坏频率误差超出 ±5%"_s),
                 qPrintable(notes->text()));
        for (const char *box : {"fixedCt", "fixedRt", "fixedRd", "maxFrequencyError"})
            control<QLineEdit>(window, box)->clear();
        control<QLineEdit>(window, "maxFrequencyError")->setText(u"10"_s);

        auto *take = control<QPushButton>(window, "boardFromCalculator");
        QTest::mouseClick(take, Qt::LeftButton, {}, take->rect().center());
        QCOMPARE(control<QLineEdit>(window, "boardCt")->text(), u"332"_s);
        QCOMPARE(control<QLineEdit>(window, "boardRt")->text(), u"4.3"_s);
        QCOMPARE(control<QLineEdit>(window, "boardRd")->text(), u"100"_s);
        // Until the frequency measured is typed, the board's box asks for it.
        QVERIFY(control<QLabel>(window, "reason")->text().contains(u"实测频率未填写"_s));
        QTest::keyClicks(control<QLineEdit>(window, "measuredFrequency"), u"93.1k"_s);
        QVERIFY2(notes->text().contains(u"按实测电路 332 / 4.3 / 100 校准"_s),
                 qPrintable(notes->text()));
        QCOMPARE(cells(list(window)->topLevelItem(0)).mid(0, 3),
                 QStringList({u"102 = 1 nF"_s, u"13"_s, u"330"_s}));
        control<QLineEdit>(window, "measuredFrequency")->setText(u"46.55k"_s);
        QVERIFY(control<QLabel>(window, "reason")->text().contains(u"量的是否一路输出"_s));
        for (const char *box : {"boardCt", "boardRt", "boardRd", "measuredFrequency"})
            control<QLineEdit>(window, box)->clear();

        QComboBox *trim = control<QComboBox>(window, "trim");
        QVERIFY(!control<QLineEdit>(window, "trimTolerance")->isEnabled());
        trim->setCurrentIndex(1);
        QVERIFY(control<QLineEdit>(window, "trimTolerance")->isEnabled());
        QVERIFY(!control<QLineEdit>(window, "maxFrequencyError")->isEnabled());
        QVERIFY(!control<QComboBox>(window, "rank")->isEnabled());
        QCOMPARE(control<QLineEdit>(window, "trimTolerance")->text(), u"±20%"_s);
        QCOMPARE(cells(list(window)->topLevelItem(0)).mid(0, 3),
                 QStringList({u"472 = 4.7 nF"_s, u"2.4"_s, u"91"_s}));
        QVERIFY(notes->text().contains(u"RT 由固定电阻（RT 一栏）与微调电阻串联"_s));
        // The trimmer's columns come with it, and go with it.
        const auto headers = [&window] {
            QStringList names;
            for (int c = 0; c < list(window)->columnCount(); ++c)
                names.append(list(window)->headerItem()->text(c));
            return names;
        };
        QVERIFY2(headers().contains(u"微调电阻"_s), qPrintable(headers().join(u' ')));
        trim->setCurrentIndex(0);
        QVERIFY(!headers().contains(u"微调电阻"_s));
    }

    // Over the list: when nothing is close, and when a closer one was left out for its frequency.
    void linesSayWhatTheListMisses() {
        Form1 form;
        DesignWindow &window = *openDesign(form);
        QLabel *notes = control<QLabel>(window, "noneWithin");
        typeTargets(window, u"400k"_s, u"2u"_s);
        QVERIFY2(notes->isVisibleTo(&window) &&
                     notes->text().contains(u"\n最接近的组合仍差 -60.107 %"_s),
                 qPrintable(notes->text()));
        typeTargets(window, u"400k"_s, u"0.2u"_s);
        QVERIFY2(notes->text().contains(u"\n已略去更接近目标的 152 / 2.2 / 110（412.3 kHz）："
                                        u"振荡频率超出数据手册的 100 Hz–400 kHz"_s),
                 qPrintable(notes->text()));
        typeTargets(window, u"1k"_s, u"0"_s);
        QVERIFY(!notes->text().contains(u"最接近的组合"_s) && !notes->text().contains(u"已略去"_s));
        QVERIFY(control<QLabel>(window, "spread")->text().contains(u"\nRD 为 0："_s));
        QVERIFY(list(window)->topLevelItem(0)->toolTip(5).startsWith(u"RD 为 0："_s));
    }

    // What the notes show, a screen reader has: each note's description begins with its text,
    // the list's with the line over it, and a row with RD 0 carries its note in every cell.
    void notesExposeTheirTexts() {
        Form1 form;
        DesignWindow &window = *openDesign(form);
        const auto description = [&window](const char *name) {
            return QAccessible::queryAccessibleInterface(control<QWidget>(window, name))
                ->text(QAccessible::Description);
        };
        typeTargets(window, u"100k"_s, u"5u"_s);
        const QString note = control<QLabel>(window, "noneWithin")->text();
        QVERIFY2(note.contains(u"最接近的组合仍差 -35.781 %"_s), qPrintable(note));
        QVERIFY(description("noneWithin").startsWith(note));
        // Each line of the note a line of the list's description, none run into the next.
        QVERIFY(description("candidates").startsWith(note + u'\n'));
        QVERIFY(description("spread").startsWith(control<QLabel>(window, "spread")->text()));
        QVERIFY(description("spread").contains(u"振荡频率 "_s));
        typeTargets(window, u""_s, u"5u"_s);
        QVERIFY(description("reason").startsWith(u"频率未填写\n"_s));
        QVERIFY(!description("candidates").contains(u"仍差"_s));
        typeTargets(window, u"1k"_s, u"0"_s);
        QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(list(window));
        const int columns = list(window)->columnCount();
        for (int column = 0; column < columns; ++column) // the first row, after the headers
            QVERIFY(tree->child(columns + column)
                        ->text(QAccessible::Description)
                        .startsWith(u"RD 为 0："_s));
    }

    // The spread of the selected row follows the tolerances, which leave the list and its
    // selection alone; a tolerance that does not read or cannot hold says why.
    void spreadFollowsTheTolerances() {
        Form1 form;
        DesignWindow &window = *openDesign(form);
        typeTargets(window, u"100k"_s, u"500n"_s);
        list(window)->setCurrentItem(list(window)->topLevelItem(2));
        const korvane::DesignCandidate best =
            korvane::DesignOscillator(targetsOf(100e3, 500e-9)).candidates[2];
        const auto spreadFor = [&](double ct, double resistors) {
            QStringList lines;
            for (const std::u16string &line : korvane::SpreadTexts(
                     *korvane::SpreadOf(best.capacitance, best.timingResistance,
                                        best.dischargeResistance, {ct, ct}, {resistors, resistors}),
                     {ct, ct}, {resistors, resistors}, u'.'))
                lines.append(text(line));
            lines.append(
                u"数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD))："_s +
                under(list(window)->topLevelItem(2), u"数据手册近似"_s).remove(u"（误差外）"_s));
            return lines.join(u'\n');
        };
        QLabel *spread = control<QLabel>(window, "spread");
        QCOMPARE(spread->text(), spreadFor(5, 1));
        QVERIFY(spread->text().startsWith(u"按 CT 误差 ±5%、电阻误差 ±1%：\n振荡频率 "_s));
        QLineEdit *ct = control<QLineEdit>(window, "ctTolerance");
        QLineEdit *resistors = control<QLineEdit>(window, "resistorTolerance");
        ct->setText(u"10"_s);
        QCOMPARE(spread->text(), spreadFor(10, 1));
        resistors->setText(u"0"_s);
        QCOMPARE(spread->text(), spreadFor(10, 0));
        ct->setText(u"abc"_s);
        QCOMPARE(spread->text(), u"CT 误差读不出：可写 10 或 10%"_s);
        ct->setText(u"100"_s);
        QCOMPARE(spread->text(), u"CT 误差超出范围"_s);
        ct->setText(u"5"_s);
        resistors->setText(u"-1"_s);
        QCOMPARE(spread->text(), u"电阻误差超出范围"_s);
        QCOMPARE(list(window)->currentItem(), list(window)->topLevelItem(2));
        // A new target: the best row is selected and drawn.
        control<QLineEdit>(window, "deviation")->setText(u"12"_s);
        QCOMPARE(list(window)->currentItem(), list(window)->topLevelItem(0));
        // The line counting the rows whose datasheet frequency lies outside follows the
        // tolerances too: wide ones take every row within.
        QLabel *notes = control<QLabel>(window, "noneWithin");
        resistors->setText(u"1"_s);
        QVERIFY2(notes->text().contains(u"行的数据手册近似式频率在误差范围外"_s),
                 qPrintable(notes->text()));
        ct->setText(u"20"_s);
        resistors->setText(u"5"_s);
        QVERIFY2(!notes->text().contains(u"误差范围外"_s), qPrintable(notes->text()));
    }

    // 代入计算器, a double-click on a row and Enter on the list each put the row into Form1's
    // boxes and compute as 计算 does: F and T then show the row's, and so do the hints.
    void aRowGoesIntoForm1_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("代入计算器") << 0;
        QTest::newRow("double-click") << 1;
        QTest::newRow("Enter on the list") << 2;
        QTest::newRow("Enter in a box") << 3;
    }

    void aRowGoesIntoForm1() {
        QFETCH(int, way);
        Form1 form;
        form.show();
        QVERIFY(becomesActive(&form));
        DesignWindow &window = *openDesign(form);
        QVERIFY(becomesActive(&window));
        typeTargets(window, u"100k"_s, u"500n"_s);
        QTreeWidget *rows = list(window);
        QTreeWidgetItem *row = rows->topLevelItem(1);
        rows->setCurrentItem(row);
        switch (way) {
        case 0:
            QTest::mouseClick(control<QPushButton>(window, "apply"), Qt::LeftButton);
            break;
        case 1: {
            QTRY_VERIFY(!rows->visualItemRect(row).isEmpty()); // once the list is laid out
            const QPoint at = rows->visualItemRect(row).center();
            // The press that a double-click follows, then the double-click.
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, at);
            break;
        }
        case 2:
            rows->setFocus();
            QTest::keyClick(rows, Qt::Key_Return);
            break;
        default:
            QTest::keyClick(control<QLineEdit>(window, "frequency"), Qt::Key_Enter);
        }
        QCOMPARE(control<QLineEdit>(form, "CT")->text(), u"332"_s);
        QCOMPARE(control<QLineEdit>(form, "RT")->text(), under(row, u"RT/kΩ"_s));
        QCOMPARE(control<QLineEdit>(form, "RD")->text(), under(row, u"RD/Ω"_s));
        QCOMPARE(control<QLineEdit>(form, "F")->text(), under(row, u"F"_s));
        QCOMPARE(control<QLineEdit>(form, "T")->text(), under(row, u"T"_s));
        // Everything a click of 计算 leaves, the hints included.
        Form1 clicked;
        korvane::test::calculate(clicked, u"332"_s, under(row, u"RT/kΩ"_s), under(row, u"RD/Ω"_s));
        for (const char *box : {"CT", "RT", "RD", "F", "T"}) {
            QCOMPARE(control<QLineEdit>(form, box)->text(),
                     control<QLineEdit>(clicked, box)->text());
            QCOMPARE(control<QLineEdit>(form, box)->toolTip(),
                     control<QLineEdit>(clicked, box)->toolTip());
        }
        QVERIFY(window.isVisible());
    }

    // Escape closes the design window and nothing else; the calculator goes on.
    // The focus ring only adds to the list: with the keyboard in it, a row other than the
    // current one is painted exactly as without (the ring once hid every row).
    void theFocusedListStillShowsItsRows() {
        Form1 form;
        form.show();
        DesignWindow &window = *openDesign(form);
        window.activateWindow();
        QVERIFY(becomesActive(&window));
        typeTargets(window, u"100k"_s, u"500n"_s);
        QTreeWidget *rows = list(window);
        QVERIFY(rows->topLevelItemCount() > 1);
        const QRect second = rows->visualItemRect(rows->topLevelItem(1));
        control<QLineEdit>(window, "frequency")->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return !rows->hasFocus(); }));
        const QImage unfocused = rows->viewport()->grab(second).toImage();
        rows->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return rows->hasFocus(); }));
        const QImage focused = rows->viewport()->grab(second).toImage();
        QCOMPARE(focused, unfocused);
        // and that row has its letters: more than the one colour of an empty row
        const QRgb ground = unfocused.pixel(0, 0);
        bool inked = false;
        for (int y = 0; y < unfocused.height() && !inked; ++y)
            for (int x = 0; x < unfocused.width() && !inked; ++x)
                inked = unfocused.pixel(x, y) != ground;
        QVERIFY(inked);
    }

    void escapeClosesOnlyTheDesignWindow() {
        Form1 form;
        form.show();
        QVERIFY(becomesActive(&form));
        DesignWindow &window = *openDesign(form);
        QVERIFY(becomesActive(&window));
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        for (const char *where : {"frequency", "candidates", "frequencyOf"}) {
            typeTargets(window, u"100k"_s, u"500n"_s);
            openDesign(form);
            QVERIFY(becomesActive(&window));
            QWidget *focus = control<QWidget>(window, where);
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
            QVERIFY2(!window.isVisible(), where);
            QVERIFY(form.isVisible());
        }
        QCOMPARE(lastClosed.count(), 0);
        control<QLineEdit>(form, "CT")->setText(u"103"_s);
        control<QLineEdit>(form, "RT")->setText(u"10"_s);
        control<QLineEdit>(form, "RD")->setText(u"100"_s);
        QTest::mouseClick(control<QPushButton>(form, "Command1"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(form, "F")->text(), u"14.64 KHZ"_s);
    }

    // F8 opens the window from any box of Form1; a second request raises the same one, which
    // keeps what was typed into it.
    void oneWindowForEveryRequest() {
        Form1 form;
        form.show();
        QVERIFY(becomesActive(&form));
        QCOMPARE(form.findChild<QAction *>(u"designAction"_s)->shortcut(),
                 QKeySequence(Qt::Key_F8));
        for (const char *box : {"CT", "RT", "RD", "F", "T"}) {
            form.activateWindow();
            QVERIFY(becomesActive(&form));
            control<QLineEdit>(form, box)->setFocus();
            QTest::keyClick(control<QLineEdit>(form, box), Qt::Key_F8);
            QCOMPARE(form.findChildren<DesignWindow *>().size(), 1);
            DesignWindow *window = form.findChild<DesignWindow *>();
            QVERIFY2(window->isVisible(), box);
            QVERIFY(becomesActive(window));
            QCOMPARE(control<QLineEdit>(form, box)->text(), QString()); // F8 typed nothing
            if (qstrcmp(box, "CT") == 0)
                control<QLineEdit>(*window, "frequency")->setText(u"100k"_s);
            QCOMPARE(control<QLineEdit>(*window, "frequency")->text(), u"100k"_s);
            if (qstrcmp(box, "RD") == 0)
                window->close();
        }
    }

    // The menu of Form1's background holds the item with its key; every box's own menu ends
    // with it, after the box's editing items; a label's and a button's menu is the window's.
    void menusLeadToTheDesignWindow() {
        Form1 form;
        form.show();
        QVERIFY(becomesActive(&form));
        QAction *design = form.findChild<QAction *>(u"designAction"_s);
        QCOMPARE(design->text(), u"按目标选元件…"_s);
        QVERIFY(design->isShortcutVisibleInContextMenu());
        const auto menuOf = [](QWidget *target, QPoint at) -> QList<QAction *> {
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &event);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return {};
            const QList<QAction *> actions = menu->actions();
            menu->close();
            return actions;
        };
        QCOMPARE(menuOf(&form, QPoint(325, 250)), QList<QAction *>{design});
        for (const char *other : {"Label1", "Label6", "Command1"})
            QCOMPARE(menuOf(control<QWidget>(form, other), QPoint(3, 3)), QList<QAction *>{design});
        for (const char *box : {"CT", "RT", "RD", "F", "T"}) {
            control<QLineEdit>(form, box)->setText(u"103"_s);
            const QList<QAction *> actions = menuOf(control<QLineEdit>(form, box), QPoint(5, 5));
            QVERIFY2(actions.size() > 3, box);
            QCOMPARE(actions.back(), design);
            QVERIFY(actions[actions.size() - 2]->isSeparator());
            // The box's own items are still there, select all the last of them.
            const QString selectAll = QKeySequence(QKeySequence::SelectAll).toString();
            QVERIFY(actions[actions.size() - 3]->text().endsWith(selectAll));
        }
    }

    // Form1's F tells where the window is, before and after a calculation.
    void theGuideOfFNamesTheWindow() {
        Form1 form;
        QLineEdit *f = control<QLineEdit>(form, "F");
        QVERIFY2(f->toolTip().contains(u"按 F8 或右键菜单中的“按目标选元件…”"_s),
                 qPrintable(f->toolTip()));
        korvane::test::calculate(form, u"103"_s, u"10"_s, u"100"_s);
        QVERIFY2(f->toolTip().startsWith(u"振荡频率 14.6413 kHz"_s), qPrintable(f->toolTip()));
        QVERIFY2(
            f->toolTip().endsWith(
                u"按 F8 或右键菜单中的“按目标选元件…”：由想要的频率和死区时间选出标准的 CT、RT、RD"_s),
            qPrintable(f->toolTip()));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(f);
        QVERIFY(accessible->text(QAccessible::Description).contains(u"选出标准的 CT、RT、RD"_s));
        QVERIFY(!control<QLineEdit>(form, "T")->toolTip().contains(u"F8"_s));
    }

    void tabOrderFollowsTheRows() {
        Form1 form;
        form.show();
        QVERIFY(becomesActive(&form));
        DesignWindow &window = *openDesign(form);
        QVERIFY(becomesActive(&window));
        typeTargets(window, u"100k"_s, u"500n"_s);
        const QStringList order = {u"frequency"_s,    u"frequencyOf"_s,     u"deadTime"_s,
                                   u"deadTimeMode"_s, u"formula"_s,         u"deviation"_s,
                                   u"fixedCt"_s,      u"capacitorSeries"_s, u"ctTolerance"_s,
                                   u"fixedRt"_s,      u"resistorSeries"_s,  u"resistorTolerance"_s,
                                   u"fixedRd"_s,      u"trim"_s,            u"boardCt"_s,
                                   u"boardRt"_s,      u"boardRd"_s,         u"measuredFrequency"_s,
                                   u"measuredDeadTime"_s, u"boardFromCalculator"_s,
                                   u"candidates"_s,   u"apply"_s,           u"closeButton"_s,
                                   u"waveform"_s,     u"frequency"_s};
        for (const QString &name : order) {
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    // Every control tells a screen reader its name and what it takes or shows; the picture
    // says in words what it draws.
    void screenReadersHearEveryControl() {
        Form1 form;
        DesignWindow &window = *openDesign(form);
        typeTargets(window, u"100k"_s, u"500n"_s);
        const char *names[] = {
            "frequency",       "frequencyOf", "deadTime",       "deviation",         "fixedCt",
            "capacitorSeries", "ctTolerance", "resistorSeries", "resistorTolerance", "candidates",
            "noneWithin",      "reason",      "spread",         "waveform",          "apply",
            "closeButton"};
        QStringList heard;
        for (const char *name : names) {
            QAccessibleInterface *accessible =
                QAccessible::queryAccessibleInterface(control<QWidget>(window, name));
            QVERIFY2(accessible, name);
            const QString said = accessible->text(QAccessible::Name);
            QVERIFY2(!said.isEmpty(), name);
            QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), name);
            heard.append(said);
        }
        QCOMPARE(heard.removeDuplicates(), 0);
        QCOMPARE(QAccessible::queryAccessibleInterface(control<QWidget>(window, "frequency"))
                     ->text(QAccessible::Name),
                 u"频率"_s);
        const QString picture =
            QAccessible::queryAccessibleInterface(control<QWidget>(window, "waveform"))
                ->text(QAccessible::Description);
        QVERIFY2(picture.contains(u"放电 471.9 ns"_s), qPrintable(picture));
        QCOMPARE(window.windowTitle(), u"按目标选元件"_s);
    }

    // The flat parts of the traces are lines of whole device pixels in the trace's own colour
    // (a line between pixels would be two rows of blended colour), on light and dark desktops,
    // and every trace stands out from the background.
    void waveformIsSharpOnEveryDesktop_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void waveformIsSharpOnEveryDesktop() {
        QFETCH(bool, dark);
        Waveform picture(nullptr);
        if (dark) {
            QPalette palette(QColor(53, 53, 53), QColor(40, 40, 40));
            palette.setColor(QPalette::Base, QColor(30, 30, 30));
            palette.setColor(QPalette::Text, QColor(235, 235, 235));
            picture.setPalette(palette);
        }
        picture.resize(480, 180);
        // The best row for 100 kHz and 0.5 μs, 3.3 nF, 4.3 kΩ and 110 Ω: 0.47 μs of dead time.
        korvane::DesignRequest request;
        request.targets.frequency = u"100k";
        request.targets.deadTime = u"500n";
        const korvane::DesignAnswer answer = korvane::AnswerDesign(request, u'.');
        QVERIFY(answer.rows.front().cells.front() == u"332 = 3.3 nF");
        picture.showWaveforms(answer.rows.front().waveforms);
        const QImage image = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const Waveform::Inks inks = picture.inks();
        for (const QColor &trace : inks.traces)
            QVERIFY2(contrast(trace, inks.background) >= 4.5, qPrintable(trace.name()));
        const int thickness = std::max(1, qRound(picture.devicePixelRatioF()));
        const QRgb a = inks.traces[2].rgb(), b = inks.traces[3].rgb(), clock = inks.traces[1].rgb();
        // The columns where A, B and the clock are flat: each line crosses them once, as thick
        // as a line is drawn.
        const auto flat = [&](int x, QRgb ink) {
            const QList<std::pair<int, int>> runs = runsOf(image, x, ink);
            return runs.size() == 1 && runs.front().second == thickness;
        };
        QList<int> columns;
        for (int x = 0; x < image.width(); ++x)
            if (flat(x, a) && flat(x, b) && flat(x, clock))
                columns.append(x);
        // The middle of the longest run of such columns, away from the edges and the guides.
        int start = 0, longest = 0;
        for (int i = 0, first = 0; i < columns.size(); ++i) {
            if (i > 0 && columns[i] != columns[i - 1] + 1)
                first = i;
            if (i - first + 1 > longest) {
                longest = i - first + 1;
                start = columns[first];
            }
        }
        QVERIFY2(longest > image.width() / 4, qPrintable(QString::number(longest) + u" columns"_s));
        const int x = start + longest / 2;
        const QRgb background = inks.background.rgb();
        for (const QRgb ink : {a, b, clock}) {
            const QList<std::pair<int, int>> runs = runsOf(image, x, ink);
            QCOMPARE(runs.size(), 1);
            const auto [top, length] = runs.front();
            QCOMPARE(length, thickness);
            QCOMPARE(image.pixel(x, top - 1), background);
            QCOMPARE(image.pixel(x, top + length), background);
        }
    }
};

QTEST_MAIN(DesignWindowTest)
#include "designwindow_test.moc"
