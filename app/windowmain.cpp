/*
 * Probes for a display first and returns 1 without one; otherwise sets up the application, then
 * the form, and runs the event loop.
 */
#include "app/windowmain.h"

#include "app/console.h"
#include "app/desktop.h"
#include "app/display.h"
#include "app/identity.h"
#include "app/startup.h"
#include "app/translations.h"
#include "window/form1.h"

#include <QApplication>

namespace korvane {

int RunWindow(char *argv[]) {
    // QApplication keeps a reference to this count, so it must outlive app.
    int qtArgc = 1;
    DisplayProbe display;
    if (!display.found()) {
        writeText(stderr, display.noDisplayLine());
        return 1;
    }
    keepScaleAtLeastOne();
    FontconfigStart fontconfig;
    QApplication app(qtArgc, argv);
    display.release();
    fontconfig.join(); // before the window asks for its fonts
    nameApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVANE_APP_ID));
    translateToolkitTexts(app);
    askFrameWhenMade();
    // Declared after app, so destroyed before it: a widget needs a living QApplication.
    Form1 form;
    keepOffTaskbar(&form);
    quitWhenDestroyedFromOutside(&form);
    setIconAfterFirstPaint(&form);
    showCentred(&form);
    return exitBeforeWaylandTeardown(QApplication::exec());
}

} // namespace korvane
