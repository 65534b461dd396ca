// What the window asks of the desktop it runs on, beyond what Qt offers on every platform.
#pragma once

class QWidget;

namespace korvane {

// Marks the top-level window so that taskbars and pagers skip it, as a tool window is kept
// off them on other desktops. Call before it is shown; does nothing where the desktop has
// no such hint that Qt leaves out.
void keepOffTaskbar(QWidget *window);

// Asks the desktop about the frame of the first top-level window as soon as its native window
// is made, so that its answer comes while the window is built rather than when it is shown.
// Call before making the window; does nothing where Qt knows the frame itself.
void askFrameWhenMade();

// Shows the top-level window for the first time with its frame, as far as the desktop tells
// it beforehand, centred on the screen's available area, and asks for it to become the
// active window so that the keyboard goes to its focus widget at once.
void showCentred(QWidget *window);

// Ends the program, as closing the window would, when another program destroys the top-level
// window (on X11 any client may); elsewhere the window's own close is the only way it goes.
void quitWhenDestroyedFromOutside(QWidget *window);

// Ends the process at once with the event loop's status where Qt's own teardown can hang,
// on Wayland; elsewhere returns the status, for main() to return through Qt's usual teardown.
int exitBeforeWaylandTeardown(int status);

} // namespace korvane
