// The program's entry: starts Qt and shows the calculator's window at the centre of the screen.
#include "desktop.h"
#include "form1.h"
#include "translations.h"

#include <QApplication>
#include <QScreen>

#include <clocale>

int main(int /*argc*/, char *argv[]) {
    // The calculation takes its decimal separator from the C library's locale.
    std::setlocale(LC_ALL, "");
    // The program takes no command line, not even Qt's own options.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVANE_APP_ID));
    korvane::translateToolkitTexts(app);
    Form1 form;
    const QRect screen = form.screen()->availableGeometry();
    form.move(screen.center() - form.rect().center());
    korvane::keepOffTaskbar(&form);
    form.show();
    return QApplication::exec();
}
