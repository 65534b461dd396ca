// The result boxes against long results: the whole text is stored and drawn, from its first
// character, at the largest size that fits the box. Run at several QT_SCALE_FACTOR values.
#include "form1driver.h"
#include "window/form1.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

using namespace Qt::StringLiterals;
using korvane::Form1;
using korvane::test::calculate;
using korvane::test::control;

namespace {

constexpr double tablePoints = 15;

// The rectangle a QLineEdit clips its text to, found as the line edit finds it: the style's
// contents rectangle of a sunken frame, less the text margins.
QRect textArea(const QLineEdit *box) {
    QStyleOptionFrame panel;
    panel.initFrom(box);
    panel.rect = box->rect();
    panel.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, box) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    return box->style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, box)
        .marginsRemoved(box->textMargins());
}

// Whether the whole text fits the box at this size without scrolling: the line edit keeps two
// pixels clear on either side and one for the cursor.
bool fitsAt(const QLineEdit *box, const QString &text, double points) {
    QFont font = box->font();
    font.setPointSizeF(points);
    const QFontMetricsF metrics(QFont(font, box));
    return qRound(metrics.horizontalAdvance(text)) + 1 <= textArea(box).width() - 4;
}

// The first and last pixel columns, in logical pixels, that hold the box's red ink.
std::pair<double, double> inkColumns(QLineEdit *box) {
    const QPixmap shot = box->grab();
    const QImage image = shot.toImage();
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 160 && c.green() < 120 && c.blue() < 120) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    const double ratio = shot.devicePixelRatio();
    return {first / ratio, (last + 1) / ratio};
}

} // namespace

class ResultBoxTest : public QObject {
    Q_OBJECT

private:
    // Every result box shows all of its text: at the table's size when it fits there, else at
    // the largest quarter point that fits, never under 8 pt; its ink stays clear of the edges
    // the box clips to.
    void checkShownWhole(Form1 &form) {
        for (const char *name : {"F", "T"}) {
            auto *box = control<QLineEdit>(form, name);
            const QString text = box->text();
            const double points = box->font().pointSizeF();
            const QByteArray what = QByteArray(name) + ": " + text.toUtf8() + " at " +
                                    QByteArray::number(points) + " pt";
            QVERIFY2(points >= 8 && points <= tablePoints, what);
            QVERIFY2(fitsAt(box, text, points), what);
            if (points < tablePoints)
                QVERIFY2(!fitsAt(box, text, points + 0.25), what);
            const auto [first, last] = inkColumns(box);
            const QRect area = textArea(box);
            QVERIFY2(first > area.left() && last <= area.right(),
                     what + " inked " + QByteArray::number(first) + " to " +
                         QByteArray::number(last));
        }
    }

private slots:
    void longResultsShowWholeFromTheStart_data() {
        QTest::addColumn<QString>("ct");
        QTest::addColumn<QString>("rt");
        QTest::addColumn<QString>("rd");
        QTest::addColumn<QString>("frequency");
        QTest::newRow("tiny frequency") << "47"
                                        << "10"
                                        << "100"
                                        << "3.115E-04 KHZ";
        QTest::newRow("negative RT") << "47"
                                     << "-10"
                                     << "100"
                                     << "-3.23E-04 KHZ";
        QTest::newRow("huge frequency") << "103"
                                        << "0.0001"
                                        << "0"
                                        << "1492537 KHZ";
        QTest::newRow("short result") << "103"
                                      << "10"
                                      << "100"
                                      << "14.64 KHZ";
    }

    void longResultsShowWholeFromTheStart() {
        QFETCH(QString, ct);
        QFETCH(QString, rt);
        QFETCH(QString, rd);
        QFETCH(QString, frequency);
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        calculate(form, ct, rt, rd);
        QCOMPARE(control<QLineEdit>(form, "F")->text(), frequency);
        checkShownWhole(form);
    }

    void theTableSizeComesBackForAResultThatFits() {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *f = control<QLineEdit>(form, "F");
        calculate(form, u"47"_s, u"10"_s, u"100"_s);
        QVERIFY2(f->font().pointSizeF() < tablePoints, qPrintable(f->text()));
        calculate(form, u"103"_s, u"10"_s, u"100"_s);
        QCOMPARE(f->text(), QStringLiteral("14.64 KHZ"));
        QCOMPARE(f->font().pointSizeF(), tablePoints);
        QCOMPARE(control<QLineEdit>(form, "T")->font().pointSizeF(), tablePoints);
        checkShownWhole(form);
    }
};

QTEST_MAIN(ResultBoxTest)
#include "resultbox_test.moc"
