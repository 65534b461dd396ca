// The boxes' tooltips and accessible descriptions: what to type before the first click, what
// the circuit will do after each click of 计算, and nothing new while typing.
#include "form1.h"
#include "form1driver.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

using namespace Qt::StringLiterals;
using korvane::test::calculate;

class HintsTest : public QObject {
    Q_OBJECT

private:
    static QLineEdit *box(Form1 &form, const char *name) {
        return korvane::test::control<QLineEdit>(form, name);
    }

    static QString description(QLineEdit *target) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(target);
        return accessible ? accessible->text(QAccessible::Description) : QString();
    }

    static constexpr const char *boxes[] = {"CT", "RT", "RD", "F", "T"};

private slots:
    void beforeTheFirstClickTheTooltipsSayWhatToType() {
        Form1 form;
        for (const char *name : boxes) {
            QLineEdit *target = box(form, name);
            QVERIFY2(!target->toolTip().isEmpty(), name);
            QCOMPARE(target->toolTip(), description(target));
        }
        QVERIFY(box(form, "CT")->toolTip().contains(u"103"_s));
        QVERIFY(box(form, "RT")->toolTip().contains(u"kΩ"_s));
    }

    void aClickTellsWhatTheCircuitWillDo_data() {
        QTest::addColumn<QString>("ct");
        QTest::addColumn<QString>("rt");
        QTest::addColumn<QString>("rd");
        QTest::addColumn<QStringList>("hints"); // CT, RT, RD, F, T
        const QString typical =
            u"振荡频率 14.6413 kHz\n每路输出 7.32064 kHz（两路输出轮流导通，各为振荡频率的一半）\n"
            u"振荡周期 68.3 μs\n本程序公式 f = 1 / (CT · (0.67 · RT + 1.3 · RD))\n"
            u"数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD))：13.6986 kHz（数据手册的测试点 RT "
            u"3.6 kΩ、CT 10 nF、RD 0 约为 40 kHz）"_s;
        QTest::newRow("code") << u"103"_s << u"10"_s << u"100"_s
                              << QStringList{u"读作 10 nF（代码 10×10³ pF）"_s, u"读作 10 kΩ"_s,
                                             u"读作 100 Ω"_s, typical,
                                             u"死区时间 1.3 μs\n每路最大占空比 49.0483 %"_s};
        QTest::newRow("engineering")
            << u"10n"_s << u"10k"_s << u"100R"_s
            << QStringList{u"读作 10 nF（工程记法）"_s, u"读作 10 kΩ（工程记法）"_s,
                           u"读作 100 Ω（工程记法）"_s, typical,
                           u"死区时间 1.3 μs\n每路最大占空比 49.0483 %"_s};
        const QString rtFault = u"无法计算\nRT 不是数字"_s;
        QTest::newRow("not a number")
            << u"103"_s << u"abc"_s << u"100"_s
            << QStringList{u"读作 10 nF（代码 10×10³ pF）"_s, u"RT 不是数字"_s, u"读作 100 Ω"_s,
                           rtFault, rtFault};
        const QString empty = u"无法计算\nCT 未填写\nRT 未填写\nRD 未填写"_s;
        QTest::newRow("empty boxes")
            << QString() << QString() << QString()
            << QStringList{u"CT 未填写"_s, u"RT 未填写"_s, u"RD 未填写"_s, empty, empty};
    }

    void aClickTellsWhatTheCircuitWillDo() {
        QFETCH(QString, ct);
        QFETCH(QString, rt);
        QFETCH(QString, rd);
        QFETCH(QStringList, hints);
        Form1 form;
        QStringList before;
        for (const char *name : boxes)
            before.append(description(box(form, name)));
        calculate(form, ct, rt, rd);
        for (int i = 0; i < 5; ++i) {
            QLineEdit *target = box(form, boxes[i]);
            QCOMPARE(target->toolTip(), hints[i]);
            // The description goes on saying what the box takes, as before the click.
            QCOMPARE(description(target), hints[i] + u'\n' + before[i]);
        }
    }

    // A failed click after a good one replaces every hint; typing replaces none.
    void hintsChangeOnlyOnAClick() {
        Form1 form;
        calculate(form, u"103"_s, u"10"_s, u"100"_s);
        const QString frequency = box(form, "F")->toolTip();
        QTest::keyClicks(box(form, "CT"), "x");
        QTest::keyClicks(box(form, "RT"), "0");
        QCOMPARE(box(form, "F")->toolTip(), frequency);
        QCOMPARE(box(form, "CT")->toolTip(), u"读作 10 nF（代码 10×10³ pF）"_s);
        QTest::mouseClick(form.findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
        QCOMPARE(box(form, "F")->text(), u"非数字"_s);
        QCOMPARE(box(form, "CT")->toolTip(), u"CT 不是数字"_s);
        QCOMPARE(box(form, "RT")->toolTip(), u"读作 100 kΩ"_s);
        QCOMPARE(box(form, "F")->toolTip(), u"无法计算\nCT 不是数字"_s);
        QVERIFY(description(box(form, "T")).startsWith(u"无法计算\nCT 不是数字\n"_s));
    }

    // Resting the mouse on a box shows its hint.
    void hoveringShowsTheHint() {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        calculate(form, u"4700"_s, u"10"_s, u"100"_s);
        QLineEdit *target = box(form, "CT");
        const QPoint centre = target->rect().center();
        QHelpEvent hover(QEvent::ToolTip, centre, target->mapToGlobal(centre));
        QApplication::sendEvent(target, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), u"读作 47 pF（代码 47×10⁰ pF）"_s);
        QToolTip::hideText();
    }
};

QTEST_MAIN(HintsTest)
#include "hints_test.moc"
