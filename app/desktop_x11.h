// The X11 side of the desktop requests, made through Qt's xcb connection.
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace korvane::x11 {

// Each does nothing when the application does not run on an X11 display.
void keepOffTaskbar(QWidget *window);

// Asks the window manager for the frame it will put around the window, without waiting for
// the answer, which frameExtents then finds.
void requestFrameExtents(QWidget *window);

// The frame the window manager will put around the window, in the window's device pixels,
// asked for before the window is mapped. Empty when there is no X11 display or the window
// manager does not answer such a request.
std::optional<QMargins> frameExtents(QWidget *window);

// Quits the application when the X server says the window was destroyed, which only another
// client can have done while the application runs.
void quitWhenDestroyed(QWidget *window);

} // namespace korvane::x11
