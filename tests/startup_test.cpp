// The window's icon, which the program reads from the PNGs once the window is painted.
#include "app/startup.h"
#include "window/form1.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // The PNGs and the Windows icon file are made from one drawing; the window must show the
    // same icon on every platform, pixel for pixel at every size the .ico holds.
    void iconIsTheWindowsIconFromThePngs() {
        const QIcon fromPngs = korvane::windowIcon();
        const QIcon fromIco(QStringLiteral(KORVANE_ICO));
        const QList<QSize> sizes = {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(256, 256)};
        QCOMPARE(fromIco.availableSizes(), sizes);
        QCOMPARE(fromPngs.availableSizes(), sizes);
        for (const QSize &size : sizes) {
            const QImage png =
                fromPngs.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage ico =
                fromIco.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(png.size(), size);
            QVERIFY2(png == ico, qPrintable(QStringLiteral("%1 px differs").arg(size.width())));
        }
    }

    void windowHasItsIconOncePainted() {
        korvane::Form1 form;
        korvane::setIconAfterFirstPaint(&form);
        QVERIFY(form.windowIcon().isNull());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(!form.windowIcon().isNull());
        QCOMPARE(form.windowIcon().availableSizes(), korvane::windowIcon().availableSizes());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
