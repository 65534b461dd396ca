// The program's entry: answers its command line on the terminal, or else starts Qt and shows
// the calculator's window at the centre of the screen.
#include "app/commandline.h"
#include "app/console.h"
#include "app/desktop.h"
#include "app/display.h"
#include "app/identity.h"
#include "app/instance.h"
#include "app/startup.h"
#include "app/translations.h"

#include "window/form1.h"

#include <QApplication>

#include <clocale>

int main(int argc, char *argv[]) {
    // The calculation takes its decimal separator from the C library's locale.
    std::setlocale(LC_ALL, "");
    // Any Korvane that runs, the window or the command line, keeps installers away.
    korvane::markRunning();
    if (argc > 1)
        return korvane::runCommandLine(argc, argv);
    // The window takes no command line, not even Qt's own options.
    int qtArgc = 1;
    korvane::DisplayProbe display;
    if (!display.found()) {
        korvane::writeText(stderr, display.noDisplayLine());
        return 1;
    }
    korvane::keepScaleAtLeastOne();
    korvane::FontconfigStart fontconfig;
    QApplication app(qtArgc, argv);
    display.release();
    fontconfig.join(); // before the window asks for its fonts
    korvane::nameApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVANE_APP_ID));
    korvane::translateToolkitTexts(app);
    korvane::askFrameWhenMade();
    korvane::Form1 form;
    korvane::keepOffTaskbar(&form);
    korvane::quitWhenDestroyedFromOutside(&form);
    korvane::setIconAfterFirstPaint(&form);
    korvane::showCentred(&form);
    return korvane::exitBeforeWaylandTeardown(QApplication::exec());
}
