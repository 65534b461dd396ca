// The boxes' tooltips and accessible descriptions: what to type before the first click, what
// the circuit will do after each click of 计算, and nothing new while typing; the balloon at a
// box that was likely misread, until the user types or clicks elsewhere.
#include "form1driver.h"
#include "window/balloon.h"
#include "window/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

#include <tuple>

using namespace Qt::StringLiterals;
using korvane::Form1;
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

    static korvane::Balloon *balloonOf(Form1 &form) {
        auto *balloon = form.findChild<korvane::Balloon *>();
        if (!balloon)
            qFatal("no balloon");
        return balloon;
    }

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
        // F goes on telling where the design window is, after the hints, in both.
        const QString designGuide = before[3].section(u'\n', -1);
        QVERIFY(designGuide.startsWith(u"按 F8 "_s));
        for (int i = 0; i < 5; ++i) {
            QLineEdit *target = box(form, boxes[i]);
            const QString hint = i == 3 ? hints[i] + u'\n' + designGuide : hints[i];
            QCOMPARE(target->toolTip(), hint);
            // The description goes on saying what the box takes, as before the click.
            const QString takes = i == 3 ? before[i].section(u'\n', 0, -2) : before[i];
            QCOMPARE(description(target), hint + u'\n' + takes);
        }
    }

    // A failed click after a good one replaces every hint; typing writes none. A box typed in
    // says only what it takes while it holds a text its hint was not written for; the results
    // keep theirs.
    void hintsChangeOnlyOnAClick() {
        Form1 form;
        const QString guide = box(form, "CT")->toolTip();
        calculate(form, u"103"_s, u"10"_s, u"100"_s);
        const QString frequency = box(form, "F")->toolTip();
        const QString frequencyDescription = description(box(form, "F"));
        QTest::keyClicks(box(form, "CT"), "x");
        QTest::keyClicks(box(form, "RT"), "0");
        QCOMPARE(box(form, "F")->toolTip(), frequency);
        QCOMPARE(description(box(form, "F")), frequencyDescription);
        QCOMPARE(box(form, "CT")->toolTip(), guide);
        QCOMPARE(description(box(form, "CT")), guide);
        QVERIFY(!description(box(form, "RT")).contains(u"读作"_s));
        QTest::keyClick(box(form, "CT"), Qt::Key_Backspace);
        QCOMPARE(box(form, "CT")->toolTip(), u"读作 10 nF（代码 10×10³ pF）"_s);
        QTest::keyClick(box(form, "CT"), Qt::Key_X);
        QTest::mouseClick(form.findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
        QCOMPARE(box(form, "F")->text(), u"非数字"_s);
        QCOMPARE(box(form, "CT")->toolTip(), u"CT 不是数字"_s);
        QCOMPARE(box(form, "RT")->toolTip(), u"读作 100 kΩ"_s);
        QVERIFY(box(form, "F")->toolTip().startsWith(u"无法计算\nCT 不是数字\n按 F8 "_s));
        QVERIFY(description(box(form, "T")).startsWith(u"无法计算\nCT 不是数字\n"_s));
    }

    // A likely misreading: the balloon points at the box and says what was read and how to
    // write what was meant; the box's hint and description begin with the same line; the
    // results are what they always were.
    void aLikelyMisreadingShowsABalloon_data() {
        QTest::addColumn<QString>("ct");
        QTest::addColumn<QString>("rt");
        QTest::addColumn<QString>("rd");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("frequency");
        QTest::newRow("CT 4700") << u"4700"_s << u"10"_s << u"100"_s << u"CT"_s
                                 << u"⚠ CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7"_s
                                 << u"3115. KHZ"_s;
        QTest::newRow("RT in ohms")
            << u"103"_s << u"10000"_s << u"100"_s << u"RT"_s
            << u"⚠ RT 以 kΩ 计：10000 即 10 MΩ；10 kΩ 应写作 10 或 10k"_s << u"0.014 KHZ"_s;
        QTest::newRow("CT first") << u"3.3"_s << u"10"_s << u"0.1"_s << u"CT"_s
                                  << u"⚠ CT 按代码读：3.3 即 3 nF；3.3 nF 应写作 332 或 3n3"_s
                                  << u"49.75 KHZ"_s;
    }

    void aLikelyMisreadingShowsABalloon() {
        QFETCH(QString, ct);
        QFETCH(QString, rt);
        QFETCH(QString, rd);
        QFETCH(QString, boxName);
        QFETCH(QString, warning);
        QFETCH(QString, frequency);
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        calculate(form, ct, rt, rd);
        QCOMPARE(box(form, "F")->text(), frequency);
        korvane::Balloon *balloon = balloonOf(form);
        QVERIFY(balloon->isVisible());
        QCOMPARE(balloon->text(), warning);
        QLineEdit *target = box(form, boxName.toLatin1().constData());
        QVERIFY(target->toolTip().startsWith(warning + u'\n'));
        QVERIFY(description(target).startsWith(warning + u'\n'));
        // Just under the box, its tip at the box's middle.
        const QRect at(target->mapToGlobal(QPoint(0, 0)), target->size());
        QCOMPARE(balloon->geometry().top(), at.bottom() + 1);
        QVERIFY(balloon->geometry().left() <= at.center().x());
        QVERIFY(balloon->geometry().right() >= at.center().x());
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(balloon);
        QVERIFY(heard);
        QCOMPARE(heard->role(), QAccessible::ToolTip);
        QCOMPARE(heard->text(QAccessible::Name), warning);
    }

    // The balloon stays while nothing happens, and goes with a key or a click elsewhere; a
    // click on the balloon itself keeps it.
    void theBalloonGoesOnTypingOrAClickElsewhere() {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        korvane::Balloon *balloon = balloonOf(form);
        calculate(form, u"4700"_s, u"10"_s, u"100"_s);
        QVERIFY(balloon->isVisible());
        QTest::mouseClick(balloon, Qt::LeftButton);
        QVERIFY(balloon->isVisible());
        QTest::keyClick(box(form, "CT"), Qt::Key_End);
        QVERIFY(!balloon->isVisible());
        QTest::mouseClick(form.findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
        QVERIFY(balloon->isVisible());
        QTest::mouseClick(box(form, "RT"), Qt::LeftButton);
        QVERIFY(!balloon->isVisible());
        // A calculation without a misreading shows none, and takes the warning off the hint.
        QTest::mouseClick(form.findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
        QVERIFY(balloon->isVisible());
        calculate(form, u"472"_s, u"10"_s, u"100"_s);
        QVERIFY(!balloon->isVisible());
        QVERIFY(!box(form, "CT")->toolTip().contains(u"⚠"_s));
    }

    // Ordinary inputs: no balloon and no warning in any hint; a one-character code has a note
    // after its reading, and no balloon.
    void ordinaryInputsShowNoBalloon() {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const auto &[ct, rt, rd] :
             {std::tuple{u"472"_s, u"10"_s, u"100"_s}, std::tuple{u"4n7"_s, u"10k"_s, u"0"_s},
              std::tuple{u"103J"_s, u"2"_s, u"500"_s}, std::tuple{u"5"_s, u"10"_s, u"100"_s}}) {
            calculate(form, ct, rt, rd);
            QVERIFY2(!balloonOf(form)->isVisible(), qPrintable(ct));
            for (const char *name : boxes)
                QVERIFY2(!box(form, name)->toolTip().contains(u"⚠"_s), name);
        }
        QCOMPARE(
            box(form, "CT")->toolTip(),
            u"读作 500 nF（代码 5×10⁵ pF）\nCT 按代码读：5 即 500 nF（一位代码既作数字也作幂）"_s);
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
        QCOMPARE(QToolTip::text(), u"⚠ CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7\n"
                                   u"读作 47 pF（代码 47×10⁰ pF）"_s);
        QToolTip::hideText();
    }
};

QTEST_MAIN(HintsTest)
#include "hints_test.moc"
