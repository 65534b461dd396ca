/*
 * Passes the request to the X11 code where Qt has xcb; elsewhere nothing happens.
 */
#include "desktop.h"

#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)
#include "desktop_x11.h"
#endif

namespace korvane {

void keepOffTaskbar([[maybe_unused]] QWidget *window) {
#if QT_CONFIG(xcb)
    x11::keepOffTaskbar(window);
#endif
}

} // namespace korvane
