// The window against its layout, written out here, and its two click handlers, driven
// in-process.
#include "form1driver.h"
#include "window/announcer.h"
#include "window/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QScopeGuard>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;
using korvane::Form1;
using korvane::test::control;
using korvane::test::typeInputs;

namespace {

// One row of the layout table. The kind is a class name, handed to inherits() and compared with
// qstrcmp, so it must match Qt's spelling. The name is the objectName that control() looks up.
struct Expected {
    const char *name;
    const char *kind;
    const char16_t *caption;
    // Fifteen twips make one pixel here, and each value in the table divides by 15 without
    // remainder: a box at left 2160, 1695 wide and 615 high sits at x 144 and measures 113 by 41
    // pixels.
    int left, top, width, height; // twips
    const char16_t *face;         // as Windows names it
    double points;
    QColor ink; // invalid: the system's colour
};

// A default-constructed QColor is invalid, which is how a row says that the control has no colour
// of its own.
const QColor blue(0, 0, 255), magenta(255, 0, 255), red(255, 0, 0), system;

// The window as it was drawn, control by control in tab order, written out here on its own, so
// that a slip in the window's own table shows.
// clang-format off
const Expected table[] = {
    // name      kind           caption          left  top   width height face            points ink
    {"CT",       "QLineEdit",   u"",             2160, 0,    1695, 615, u"宋体",        18,    system},
    {"Label1",   "QLabel",      u"5脚电容 CT",   120,  120,  1815, 615, u"楷体_GB2312", 15.75, blue},
    {"Label2",   "QLabel",      u"5-6脚电阻 RT", 120,  840,  2055, 615, u"楷体_GB2312", 15,    blue},
    {"RT",       "QLineEdit",   u"",             2160, 720,  1695, 615, u"宋体",        18,    system},
    {"Label3",   "QLabel",      u"5、7脚电阻RD", 120,  1560, 2055, 615, u"楷体_GB2312", 15,    blue},
    {"RD",       "QLineEdit",   u"",             2160, 1440, 1695, 615, u"宋体",        18,    system},
    {"Label4",   "QLabel",      u"震荡频率 F",   120,  2400, 1935, 615, u"楷体_GB2312", 15.75, magenta},
    {"F",        "QLineEdit",   u"",             2160, 2280, 1695, 615, u"宋体",        15,    red},
    {"Label5",   "QLabel",      u"死区时间 T",   120,  3120, 1815, 615, u"楷体_GB2312", 15.75, magenta},
    {"T",        "QLineEdit",   u"",             2160, 3000, 1695, 615, u"宋体",        15,    red},
    {"Label6",   "QLabel",      u"如103等",      3840, 120,  1575, 375, u"宋体",        14.25, system},
    {"Label7",   "QLabel",      u"kΩ",           3960, 720,  855,  615, u"宋体",        26.25, system},
    {"Label8",   "QLabel",      u"Ω",            3960, 1440, 615,  615, u"宋体",        26.25, system},
    {"Command1", "QPushButton", u"计算",         3960, 2400, 855,  495, u"宋体",        12,    system},
    {"Command2", "QPushButton", u"结束",         3960, 3120, 855,  495, u"宋体",        12,    system},
};
// clang-format on

// The free face that stands in on this machine for a Windows face.
QString standIn(const char16_t *face) {
    // Wrapping the pointer in a string_view compares the characters; comparing two char16_t
    // pointers would compare addresses. Any face other than 楷体_GB2312 gets the UMing font.
    return std::u16string_view(face) == u"楷体_GB2312" ? QStringLiteral("AR PL UKai CN")
                                                       : QStringLiteral("AR PL UMing CN");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the rows for
// its partner. The tests build their own Form1, so no window state passes between them; the
// application palette, the clipboard and the tooltip do belong to the whole process.
class Form1Test : public QObject {
    Q_OBJECT

private:
    void click(Form1 &form, const char *button) {
        // The press and release are delivered before this returns, and the tests read the result
        // boxes straight afterwards, so they count on the click handler having finished its work
        // by then.
        QTest::mouseClick(control<QPushButton>(form, button), Qt::LeftButton);
    }

    QString text(Form1 &form, const char *box) { return control<QLineEdit>(form, box)->text(); }

    // The contrast ratio of two colours, from their relative luminance in sRGB.
    static double contrast(const QColor &a, const QColor &b) {
        // Each channel is first turned from its sRGB encoding into linear light, then weighted by
        // how bright the eye finds it. The lavender (192, 192, 255) comes to about 0.56, black to
        // 0 and white to 1.
        const auto luminance = [](const QColor &c) {
            const auto linear = [](double v) {
                // The sRGB curve is a straight line near black and a power curve above it, so both
                // branches are needed for dark colours to come out right.
                return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) +
                   0.0722 * linear(c.blueF());
        };
        const double la = luminance(a), lb = luminance(b);
        // Taking the larger over the smaller makes the order of the arguments irrelevant. The
        // result runs from 1 for equal colours to 21 for black on white; pure blue on the lavender
        // gives about 5.
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    // Resident memory of this process from Linux's /proc, or -1 if the file can't be opened.
    // Callers use the difference between two readings, not the absolute figure.
    static long residentKiB() {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return -1;
        const QList<QByteArray> fields = statm.readAll().split(' ');
        // The second field counts resident pages, so it is multiplied by the page size in KiB:
        // with pages of 4096 bytes, 1000 pages give 4000 KiB.
        return fields.value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
    }

private slots:
    void windowIsAFixedLavenderToolWindow() {
        Form1 form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Korvane"));
        QCOMPARE(form.size(), QSize(331, 254));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        // windowType() masks the hint bits away, so this compares the kind of window alone; the
        // buttons in the title bar are checked from the full flags below.
        QCOMPARE(form.windowType(), Qt::Tool);
        QVERIFY(
            !(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(form.palette().color(QPalette::Window), QColor(192, 192, 255));
        QVERIFY(form.autoFillBackground());
    }

    // Under a dark desktop palette the labels keep dark or coloured text on the lavender,
    // while the boxes and buttons take the desktop's colours.
    void labelsStayReadableUnderADarkTheme() {
        const QPalette desktop = QApplication::palette();
        QPalette dark(QColor(53, 53, 53), QColor(40, 40, 40));
        // This near-white has a contrast of only about 1.5 against the lavender, so a label that
        // simply inherited it would miss the 4.5 asked for below.
        dark.setColor(QPalette::WindowText, QColor(238, 238, 238));
        dark.setColor(QPalette::Text, QColor(240, 240, 240));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        // The palette belongs to the whole application, and a failing QCOMPARE returns from the
        // function at once. The guard puts the desktop's palette back on that path too, so later
        // tests don't run dark.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
        // Built after setPalette, so the window sees the dark colours from its construction on.
        Form1 form;
        const QColor lavender(192, 192, 255);
        QCOMPARE(form.palette().color(QPalette::Window), lavender);
        for (const Expected &e : table) {
            QWidget *widget = control<QWidget>(form, e.name);
            const QByteArray what = e.name;
            if (qobject_cast<QLabel *>(widget)) {
                const QColor ink = widget->palette().color(QPalette::WindowText);
                // A label with its own ink must keep exactly that colour. One without may choose
                // any colour, as long as it reads well on the lavender, hence a contrast check in
                // place of a fixed value.
                if (e.ink.isValid())
                    QCOMPARE(ink, e.ink);
                else
                    QVERIFY2(contrast(ink, lavender) >= 4.5, what + " " + ink.name().toLatin1());
            } else if (qobject_cast<QPushButton *>(widget)) {
                QCOMPARE(widget->palette().color(QPalette::ButtonText),
                         dark.color(QPalette::ButtonText));
                QCOMPARE(widget->palette().color(QPalette::Button), dark.color(QPalette::Button));
            } else {
                QCOMPARE(widget->palette().color(QPalette::Base), dark.color(QPalette::Base));
                // F and T have red ink of their own, so the desktop's text colour is expected in
                // CT, RT and RD alone.
                if (!e.ink.isValid())
                    QCOMPARE(widget->palette().color(QPalette::Text), dark.color(QPalette::Text));
            }
        }
    }

    void controlsFollowTheLayoutTable() {
        Form1 form;
        for (const Expected &e : table) {
            QWidget *widget = control<QWidget>(form, e.name);
            const QByteArray what = e.name;
            QVERIFY2(widget->inherits(e.kind), what);
            // The division turns the table's twips into pixels: Label1 at 120, 120 with 1815 by
            // 615 becomes 8, 8 with 121 by 41.
            QCOMPARE(widget->geometry(),
                     QRect(e.left / 15, e.top / 15, e.width / 15, e.height / 15));
            QCOMPARE(widget->font().pointSizeF(), e.points);
            QVERIFY2(widget->font().bold(), what);
            QCOMPARE(QFontInfo(widget->font()).family(), standIn(e.face));
            const QString caption = QString::fromUtf16(e.caption);
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                QCOMPARE(label->text(), caption);
                QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
                QCOMPARE(label->focusPolicy(), Qt::NoFocus);
                // Some labels overlap a neighbouring box: Label2 spans pixels 8 to 144 and RT
                // starts at 144. A label that filled its background could paint over such a
                // neighbour.
                QVERIFY2(!label->autoFillBackground(), what);
            } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
                QCOMPARE(button->text(), caption);
            } else {
                auto *box = qobject_cast<QLineEdit *>(widget);
                QCOMPARE(box->alignment(), Qt::AlignCenter);
                QVERIFY(box->text().isEmpty());
                QVERIFY(!box->isReadOnly());
            }
            // Text in a line edit is drawn with the Text role; labels, and here the buttons too,
            // are compared by WindowText.
            const auto role =
                qobject_cast<QLineEdit *>(widget) ? QPalette::Text : QPalette::WindowText;
            // Asking for the palette of this widget's class matters because a style may give line
            // edits or buttons other defaults than the application as a whole.
            const QColor systemInk = QApplication::palette(widget).color(role);
            QCOMPARE(widget->palette().color(role), e.ink.isValid() ? e.ink : systemInk);
        }
    }

    // The labels show pictures of their captions drawn ahead on a second thread: at every
    // density, what the window shows of each caption is what a label of Qt's draws.
    void captionsLookAsLabelsDrawThem_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 2") << 2.0;
    }
    void captionsLookAsLabelsDrawThem() {
        QFETCH(double, ratio);
        Form1 form;
        // Draws a widget into an image with ratio device pixels to each logical one. At ratio 2
        // the window of 331 by 254 fills an image of 662 by 508, as it would on a dense screen.
        const auto picture = [ratio](QWidget &widget) {
            QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            widget.render(&image);
            return image;
        };
        // One picture of the whole window serves all the labels, so the loop compares different
        // regions of the same rendering.
        const QImage window = picture(form);
        for (const Expected &e : table) {
            if (qstrcmp(e.kind, "QLabel") != 0)
                continue;
            // The same caption as a label of Qt's, at the same place of a lavender window.
            auto *shown = control<QLabel>(form, e.name);
            QWidget plain;
            plain.setPalette(form.palette());
            plain.setAutoFillBackground(true);
            plain.resize(form.size());
            // The label is declared after its parent, so it is destroyed first and takes itself
            // off the parent's list of children. In the opposite order the parent would try to
            // delete an object on the stack.
            QLabel label(shown->text(), &plain);
            label.setFont(shown->font());
            label.setPalette(shown->palette());
            label.setAlignment(shown->alignment());
            label.setGeometry(shown->geometry());
            const QImage alone = picture(plain);
            // Every pixel of the label that no other control covers.
            std::vector<QRect> others;
            // The geometries of all the other controls, told apart by the name pointer, which is
            // enough because both loops walk the same table.
            for (const Expected &o : table)
                if (o.name != e.name)
                    others.push_back(control<QWidget>(form, o.name)->geometry());
            int differ = 0;
            // A label may reach past the window's edge, where there are no pixels to compare.
            // Label6 starts at x 256 and is 105 wide, but the window ends at 331, so 75 columns
            // remain.
            const QRect inWindow = shown->geometry().intersected(form.rect());
            for (int y = 0; y < inWindow.height() * ratio; ++y)
                for (int x = 0; x < inWindow.width() * ratio; ++x) {
                    // Coverage is decided in logical coordinates, so the device pixel is scaled
                    // back first: at ratio 2, columns 4 and 5 both belong to logical column 2.
                    const QPoint at = inWindow.topLeft() + QPoint(int(x / ratio), int(y / ratio));
                    const bool covered =
                        std::any_of(others.begin(), others.end(),
                                    [&](const QRect &r) { return r.contains(at); });
                    // The images are addressed in device pixels. For Label1 at (8, 8) and ratio 2,
                    // the pixel x 5, y 0 of the label is (21, 16) in both pictures, since the
                    // comparison label has the same geometry.
                    const QPoint pixel = inWindow.topLeft() * ratio + QPoint(x, y);
                    differ += !covered && window.pixel(pixel) != alone.pixel(pixel);
                }
            QVERIFY2(differ == 0,
                     qPrintable(QStringLiteral("%1: %2 pixels differ").arg(e.name).arg(differ)));
        }
    }

    void fontsHoldTheGlyphsTheyShow() {
        Form1 form;
        // The result boxes show numbers, units and the fault texts.
        const QString results = QString::fromUtf16(u"0123456789.,-E+ KHZnsμm无效非数字超出范围");
        for (const Expected &e : table) {
            QWidget *widget = control<QWidget>(form, e.name);
            // A QRawFont stands for one physical font, so a character that normal text drawing
            // would borrow from a fallback font counts as missing here.
            const QRawFont font = QRawFont::fromFont(widget->font());
            // The boxes have empty captions in the table, so checking those would test nothing;
            // they are checked against what they may show after a click.
            const QString shown =
                qobject_cast<QLineEdit *>(widget) ? results : QString::fromUtf16(e.caption);
            for (const QChar c : shown)
                QVERIFY2(c == u' ' || font.supportsCharacter(c),
                         qPrintable(QStringLiteral("%1 lacks %2").arg(e.name, c)));
        }
    }

    void labelsNameTheirBoxes() {
        Form1 form;
        const std::pair<const char *, const char *> pairs[] = {
            {"Label1", "CT"}, {"Label2", "RT"}, {"Label3", "RD"}, {"Label4", "F"}, {"Label5", "T"}};
        for (const auto &[label, box] : pairs) {
            // The buddy ties the label to its box, and the accessible name repeats the label's
            // text; the two are separate properties, so both are checked.
            QCOMPARE(control<QLabel>(form, label)->buddy(), control<QWidget>(form, box));
            QCOMPARE(control<QWidget>(form, box)->accessibleName(),
                     control<QLabel>(form, label)->text());
        }
        QCOMPARE(control<QWidget>(form, "F")->accessibleName(), QString::fromUtf16(u"震荡频率 F"));
        QCOMPARE(control<QWidget>(form, "Command1")->accessibleName(), QString::fromUtf16(u"计算"));
    }

    // A screen reader tells each box by its label and says what to type there, in which unit.
    void screenReadersHearNameAndUnitOfEachBox() {
        struct Heard {
            const char *box, *label;
            // Fragments that the description must and must not contain. The negative ones catch
            // swapped units: "Ω" is also found inside "kΩ", so RD passes only because "kΩ" and
            // "千欧" are ruled out as well.
            QStringList says, neverSays;
        };
        const Heard boxes[] = {
            {"CT", "Label1", {u"皮法"_s, u"103 = 10 nF"_s}, {u"欧"_s}},
            {"RT", "Label2", {u"千欧"_s, u"kΩ"_s}, {u"皮法"_s}},
            {"RD", "Label3", {u"欧姆"_s, u"Ω"_s}, {u"千欧"_s, u"kΩ"_s}},
            {"F", "Label4", {u"振荡频率"_s, u"千赫"_s, u"KHZ"_s}, {u"震荡"_s, u"欧"_s}},
            {"T", "Label5", {u"死区时间"_s, u"ns"_s, u"μs"_s}, {u"KHZ"_s}},
        };
        Form1 form;
        for (const Heard &h : boxes) {
            QAccessibleInterface *box =
                QAccessible::queryAccessibleInterface(control<QLineEdit>(form, h.box));
            QVERIFY2(box, h.box);
            // The name is asked for through the accessibility interface, the way a reader gets it,
            // not read from the widget's property.
            QCOMPARE(box->text(QAccessible::Name), control<QLabel>(form, h.label)->text());
            const QString description = box->text(QAccessible::Description);
            for (const QString &word : h.says)
                QVERIFY2(description.contains(word), qPrintable(h.box + (": " + description)));
            for (const QString &word : h.neverSays)
                QVERIFY2(!description.contains(word), qPrintable(h.box + (": " + description)));
        }
    }

    // Every box answers every text request at every offset with its own text: a line, a
    // paragraph or no boundary is the whole text; the characters, the words and the sentences
    // one after another make the whole text, each piece holding its offset.
    void boxesAnswerEveryTextRequest() {
        Form1 form;
        typeInputs(form, "4k7", "10", "100");
        click(form, "Command1");
        // Set after the click, so CT holds six characters that mix Chinese, a space and digits: 无
        // is at 0, 效 at 1, the space at 2 and 103 at 3 to 5.
        control<QLineEdit>(form, "CT")->setText(u"无效 103"_s);
        for (const char *name : {"CT", "RT", "RD", "F", "T"}) {
            QAccessibleTextInterface *text =
                QAccessible::queryAccessibleInterface(control<QLineEdit>(form, name))->textInterface();
            QVERIFY2(text, name);
            const QString whole = control<QLineEdit>(form, name)->text();
            QCOMPARE(text->characterCount(), whole.size());
            const int n = int(whole.size());
            for (const auto boundary : {QAccessible::LineBoundary, QAccessible::ParagraphBoundary,
                                        QAccessible::NoBoundary})
                for (int offset = 0; offset <= n; ++offset) {
                    // Starting from -1 makes a call that leaves the offsets untouched fail the
                    // comparison with 0 and n.
                    int start = -1, end = -1;
                    QCOMPARE(text->textAtOffset(offset, boundary, &start, &end), whole);
                    QCOMPARE(std::pair(start, end), std::pair(0, n));
                }
            for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                        QAccessible::SentenceBoundary}) {
                QString joined;
                // Each step jumps to the end of the piece just read, so the pieces join up without
                // gap or overlap if the boundaries are right. An empty text skips the loop and
                // must give an empty join.
                for (int offset = 0, start = 0, end = 0; offset < n; offset = end) {
                    joined += text->textAtOffset(offset, boundary, &start, &end);
                    // Besides checking the piece, this guarantees progress: an end that did not
                    // pass the offset would make the loop run forever, and a failed QVERIFY leaves
                    // the function.
                    QVERIFY2(start <= offset && offset < end, name);
                    int afterStart = 0, afterEnd = 0, beforeStart = 0, beforeEnd = 0;
                    text->textAfterOffset(offset, boundary, &afterStart, &afterEnd);
                    QCOMPARE(afterStart, end);
                    // Asked from the start of the next piece, the piece before must end no later
                    // than the current one. The last piece has no successor, so the question is
                    // put from its own offset.
                    text->textBeforeOffset(end < n ? end : offset, boundary, &beforeStart,
                                           &beforeEnd);
                    QVERIFY2(beforeEnd <= end, name);
                }
                QCOMPARE(joined, whole);
                int start = -1, end = -1;
                // The offset just behind the last character is where the cursor stands at the end
                // of the text, and it still belongs to the last piece. One further is out of range
                // and must give an empty string with both offsets -1.
                text->textAtOffset(n, boundary, &start, &end);
                QVERIFY2(end == n, name);
                QCOMPARE(text->textAtOffset(n + 1, boundary, &start, &end), QString());
                QCOMPARE(std::pair(start, end), std::pair(-1, -1));
            }
        }
        int start = 0, end = 0;
        auto *ct = QAccessible::queryAccessibleInterface(control<QLineEdit>(form, "CT"))
                       ->textInterface();
        QCOMPARE(ct->textAtOffset(3, QAccessible::CharBoundary, &start, &end), u"1"_s);
        // Offset 6 is the end of the text, so the word found there is the last one, 103.
        QCOMPARE(ct->textAtOffset(6, QAccessible::WordBoundary, &start, &end), u"103"_s);
    }

    void focusStartsInCtAndTabsInTableOrder() {
        Form1 form;
        form.show();
        // Without an active window there may be no focus widget, and the loop below dereferences
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // CT comes again at the end to show that Tab wraps around. The labels are absent because
        // they take no focus.
        const QStringList order = {"CT", "RT", "RD", "F", "T", "Command1", "Command2", "CT"};
        for (const QString &name : order) {
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    void neitherButtonIsDefault() {
        Form1 form;
        for (const char *name : {"Command1", "Command2"}) {
            QVERIFY(!control<QPushButton>(form, name)->isDefault());
            QVERIFY(!control<QPushButton>(form, name)->autoDefault());
        }
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Valid inputs are essential here: if Return did start a calculation, F and T would fill,
        // so their staying empty proves that nothing ran.
        typeInputs(form, "103", "10", "100");
        for (const char *box : {"CT", "RT", "RD", "F", "T"})
            QTest::keyClick(control<QLineEdit>(form, box), Qt::Key_Return);
        QVERIFY(text(form, "F").isEmpty());
        QVERIFY(text(form, "T").isEmpty());
    }

    // What the mouse reaches, the keys reach: Enter on a focused button presses it, Shift+F1
    // shows a box's hint, Shift+F10 opens its menu; Enter in a box still does nothing.
    void keysReachWhatTheMouseReaches() {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        typeInputs(form, "103", "10", "100");
        auto *command1 = control<QPushButton>(form, "Command1");
        for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
            // Emptied on each pass, so the second key can't pass on the result left by the first.
            control<QLineEdit>(form, "F")->clear();
            command1->setFocus();
            QTest::keyClick(command1, enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // QTRY_COMPARE keeps the event loop running until the text appears, which allows for a
            // button press that finishes after the key event has returned.
            QTRY_COMPARE(text(form, "F"), QStringLiteral("14.64 KHZ"));
        }
        auto *ct = control<QLineEdit>(form, "CT");
        ct->setFocus();
        QTest::keyClick(ct, Qt::Key_F1, Qt::ShiftModifier);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), ct->toolTip());
        // The code 103 means 10 followed by three zeros in picofarads, 10000 pF, which is 10 nF.
        QVERIFY(QToolTip::text().startsWith(u"读作 10 nF"_s));
        QToolTip::hideText();
        QTest::keyClick(ct, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(menu->actions().last()->objectName(), u"designAction"_s);
        // An open popup would go on taking the input, so it is closed before the window goes away.
        menu->close();
    }

    // A reader hears the results of each click, and where there are none which box is wrong
    // and why; Shift+F1's hint too, as news.
    void aReaderHearsResultsReasonsAndHints() {
        Form1 form;
        // Looks the announcer up on each call and returns the text it holds at that moment, so
        // each check must come before the next action replaces it.
        const auto said = [&form] {
            return form.findChild<korvane::Announcer *>(u"announcer"_s)->text();
        };
        click(form, "Command1");
        QCOMPARE(said(), u"震荡频率 F 无效，死区时间 T 无效。CT 未填写，RT 未填写，RD 未填写"_s);
        typeInputs(form, "103", "abc", "100");
        click(form, "Command1");
        // CT and RD are valid this time, so the reason names RT alone, although both results are
        // affected.
        QCOMPARE(said(), u"震荡频率 F 非数字，死区时间 T 非数字。RT 不是数字"_s);
        typeInputs(form, "103", "10", "100");
        click(form, "Command1");
        QCOMPARE(said(), u"震荡频率 F 14.64 KHZ，死区时间 T 1.3 μs"_s);
        auto *ct = control<QLineEdit>(form, "CT");
        QTest::keyClick(ct, Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(said(), ct->toolTip());
    }

    void firstClickShowsInvalidTwice() {
        Form1 form;
        click(form, "Command1");
        QCOMPARE(text(form, "F"), QString::fromUtf16(u"无效"));
        QCOMPARE(text(form, "T"), QString::fromUtf16(u"无效"));
    }

    void typedValuesGiveTheResults() {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Real key events, unlike the setText of typeInputs, so whatever the boxes do with single
        // keystrokes is part of this test.
        QTest::keyClicks(control<QLineEdit>(form, "CT"), "103");
        QTest::keyClicks(control<QLineEdit>(form, "RT"), "10");
        QTest::keyClicks(control<QLineEdit>(form, "RD"), "100");
        click(form, "Command1");
        QCOMPARE(text(form, "F"), QStringLiteral("14.64 KHZ"));
        QCOMPARE(text(form, "T"), QString::fromUtf16(u"1.3 μs"));
    }

    void resultsStayUntilTheNextClick() {
        Form1 form;
        typeInputs(form, "103", "10", "100");
        click(form, "Command1");
        QTest::keyClicks(control<QLineEdit>(form, "CT"), "4");
        QCOMPARE(text(form, "F"), QStringLiteral("14.64 KHZ"));
        // The result boxes can be edited, so text typed there has to survive until a click and
        // then be replaced, not added to.
        control<QLineEdit>(form, "F")->setText("typed by hand");
        QTest::keyClicks(control<QLineEdit>(form, "T"), "x");
        // From 103 to 102 the capacitance falls from 10 nF to 1 nF. The frequency rises tenfold to
        // 146.4 KHZ and the dead time falls tenfold, from 1.3 μs to 130 ns, which also changes its
        // unit.
        typeInputs(form, "102", "10", "100");
        click(form, "Command1");
        QCOMPARE(text(form, "F"), QStringLiteral("146.4 KHZ"));
        QCOMPARE(text(form, "T"), QStringLiteral("130 ns"));
        typeInputs(form, "abc", "10", "100");
        click(form, "Command1");
        QCOMPARE(text(form, "F"), QString::fromUtf16(u"非数字"));
        QCOMPARE(text(form, "T"), QString::fromUtf16(u"非数字"));
    }

    // A paste far longer than any number is cut to the box's length, said so beside the box,
    // and still answered.
    // Only Qt Test's watchdog (QTEST_FUNCTION_TIMEOUT, five minutes) guards against a hang;
    // the time a paste takes is measured by bench/paste_bench.
    void hugePastesGetTheirAnswer_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("answer");
        const QString outOfRange = QString::fromUtf16(u"超出范围");
        const QString notANumber = QString::fromUtf16(u"非数字");
        // Cut to 400 characters this is still a number of about 7.8 × 10^399, beyond the range of
        // a double, so it counts as out of range and not as malformed.
        QTest::newRow("digits") << QString(100000, u'7') << outOfRange;
        QTest::newRow("letters") << QString(100000, u'x') << notANumber;
        QString mixed;
        // Repeats a pattern of ten characters, which is why the index is taken modulo 10; a change
        // to the string's length must change that number too.
        for (int i = 0; mixed.size() < 100000; ++i)
            mixed += QStringLiteral("1e9.-,+ Ω９").at(i % 10);
        QTest::newRow("mixed") << mixed << notANumber;
        // The cut leaves 1e followed by 398 nines, which is well formed as a number, so the
        // expected answer concerns its size.
        QTest::newRow("exponent") << QStringLiteral("1e") + QString(99998, u'9') << outOfRange;
    }

    void hugePastesGetTheirAnswer() {
        QFETCH(QString, pasted);
        QFETCH(QString, answer);
        for (const char *box : {"CT", "RT", "RD"}) {
            // A new window for each box, so the fault comes from the one box under test while the
            // other two hold valid values.
            Form1 form;
            form.show();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            typeInputs(form, "103", "10", "100");
            QLineEdit *target = control<QLineEdit>(form, box);
            target->clear();
            target->setFocus();
            QApplication::clipboard()->setText(pasted);
            QTest::keySequence(target, QKeySequence::Paste);
            // Waits for the notice that only the first 400 characters were kept; it may appear
            // some time after the paste.
            QTRY_VERIFY(QToolTip::text().contains(QStringLiteral("只留下了前 400 个")));
            click(form, "Command1");
            QCOMPARE(target->text(), pasted.left(400));
            QCOMPARE(text(form, "F"), answer);
            QCOMPARE(text(form, "T"), answer);
        }
    }

    void manyClicksKeepMemoryFlat() {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("AddressSanitizer holds freed memory in quarantine, so resident memory grows");
#endif
        Form1 form;
        typeInputs(form, "103", "10", "100");
        // The first clicks may fill caches and make one-time allocations. Running them before the
        // first reading keeps that cost out of the growth.
        for (int i = 0; i < 100; ++i)
            click(form, "Command1");
        const long before = residentKiB();
        for (int i = 0; i < 10000; ++i)
            click(form, "Command1");
        const long growth = residentKiB() - before;
        // 1024 KiB over 10000 clicks is about 105 bytes a click, so even a small leak in each
        // click goes over the limit.
        QVERIFY2(growth <= 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth)));
        QCOMPARE(text(form, "F"), QStringLiteral("14.64 KHZ"));
    }

    // Pastes of a megabyte, the whole text selected and replaced each time: neither the box nor
    // its undo history keeps more than the box holds.
    void manyHugePastesKeepMemoryFlat() {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("AddressSanitizer holds freed memory in quarantine, so resident memory grows");
#endif
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QLineEdit *box = control<QLineEdit>(form, "CT");
        box->setFocus();
        QApplication::clipboard()->setText(QString(1 << 20, u'7'));
        // Selecting everything first makes each paste replace the text; otherwise a full box would
        // have no room and the later pastes would change nothing.
        const auto paste = [box] {
            QTest::keySequence(box, QKeySequence::SelectAll);
            QTest::keySequence(box, QKeySequence::Paste);
        };
        // One paste ahead of the first reading, so that the memory needed once for a paste of this
        // size is not counted as growth.
        paste();
        const long before = residentKiB();
        for (int i = 0; i < 120; ++i)
            paste();
        const long growth = residentKiB() - before;
        // A pasted text of 1048576 UTF-16 units takes 2 MiB, so keeping all 120 would cost about
        // 240 MiB; the limit of 5 MiB leaves room for noise only.
        QVERIFY2(growth <= 5 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth)));
        QCOMPARE(box->text().size(), 400);
    }

    void strangeTextsAreNotNumbers_data() {
        QTest::addColumn<QString>("strange");
        QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) + QStringLiteral("10");
        QTest::newRow("lone low surrogate") << QStringLiteral("10") + QChar(0xDC00);
        QTest::newRow("combining mark") << QString::fromUtf16(u"10́");
        QTest::newRow("right-to-left") << QString::fromUtf16(u"‮103‬");
        QTest::newRow("hebrew") << QString::fromUtf16(u"אב");
        QTest::newRow("emoji") << QString::fromUtf16(u"10😀");
        // These are digits to Unicode, and so is the fullwidth ９, but the expected answer shows
        // that the calculation takes no Arabic-Indic digits.
        QTest::newRow("arabic digits") << QString::fromUtf16(u"١٠٣");
        QTest::newRow("zero width space") << QString::fromUtf16(u"1​0");
    }

    void strangeTextsAreNotNumbers() {
        QFETCH(QString, strange);
        const QString notANumber = QString::fromUtf16(u"非数字");
        // The index picks which input gets the strange text; the other two stay valid, so the
        // answer can come from that box alone.
        for (int box = 0; box < 3; ++box) {
            Form1 form;
            typeInputs(form, box == 0 ? strange : "103", box == 1 ? strange : "10",
                       box == 2 ? strange : "100");
            click(form, "Command1");
            QCOMPARE(text(form, "F"), notANumber);
            QCOMPARE(text(form, "T"), notANumber);
        }
    }

    void endButtonAndCloseBoxEndTheEventLoop() {
        for (const bool byButton : {true, false}) {
            Form1 form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            // A timer of zero fires once the event loop is running, so the click or close happens
            // inside exec(). Ending the loop before it had started would have no effect on it.
            QTimer::singleShot(0, &form, [&] {
                if (byButton)
                    click(form, "Command2");
                else
                    form.close();
            });
            QTimer watchdog;
            watchdog.setSingleShot(true);
            // If neither way ends the loop, the watchdog does so after five seconds with code 1,
            // and the comparison with 0 fails instead of the test hanging. It lives for one pass,
            // so it can't fire into the next.
            QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
            watchdog.start(5000);
            // Qt sets WA_QuitOnClose by default just for widgets of type Qt::Window, and this is a
            // Qt::Tool window, so ending the program on close can't be taken for granted.
            QCOMPARE(QApplication::exec(), 0);
        }
    }
};

// Supplies main() with a QApplication and runs the slots. The class is declared in a .cpp file, so
// its moc output has to be included below it for the Q_OBJECT parts to be defined.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
