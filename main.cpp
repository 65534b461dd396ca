// The program's entry: starts Qt and shows the calculator's window at the centre of the screen.
#include "desktop.h"
#include "form1.h"
#include "startup.h"

#include <QApplication>
#include <QScreen>

#include <clocale>

// The program says in its .comment section that it was built fortified, since checked libc
// calls only show in a binary where the compiler could prove a buffer's size.
#if defined(_FORTIFY_SOURCE) && _FORTIFY_SOURCE >= 2
asm(".ident \"korvane: _FORTIFY_SOURCE=2\"");
#endif

int main(int /*argc*/, char *argv[]) {
    // The calculation takes its decimal separator from the C library's locale.
    std::setlocale(LC_ALL, "");
    // The program takes no command line, not even Qt's own options.
    int qtArgc = 1;
    korvane::FontconfigStart fontconfig;
    QApplication app(qtArgc, argv);
    fontconfig.join(); // before the window asks for its fonts
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVANE_APP_ID));
    Form1 form;
    const QRect screen = form.screen()->availableGeometry();
    form.move(screen.center() - form.rect().center());
    korvane::keepOffTaskbar(&form);
    korvane::setIconAfterFirstPaint(&form);
    form.show();
    return QApplication::exec();
}
