// The X11 side of the desktop requests, made through Qt's xcb connection.
#pragma once

class QWidget;

namespace korvane::x11 {

// Each does nothing when the application does not run on an X11 display.
void keepOffTaskbar(QWidget *window);

} // namespace korvane::x11
