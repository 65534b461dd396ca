// What the window asks of the desktop it runs on, beyond what Qt offers on every platform.
#pragma once

class QWidget;

namespace korvane {

// Marks the top-level window so that taskbars and pagers skip it, as a tool window is kept
// off them on other desktops. Call before it is shown; does nothing where the desktop has
// no such hint that Qt leaves out.
void keepOffTaskbar(QWidget *window);

// Shows the top-level window for the first time with its frame, as far as the desktop tells
// it beforehand, centred on the screen's available area, and asks for it to become the
// active window so that the keyboard goes to its focus widget at once.
void showCentred(QWidget *window);

// The end of the program, given the event loop's status. Returns the status for Qt's usual
// teardown, except where that teardown can hang: then it ends the process at once.
int endOfProgram(int status);

} // namespace korvane
