// What the window asks of the desktop it runs on, beyond what Qt offers on every platform.
#pragma once

class QWidget;

namespace korvane {

// Marks the top-level window so that taskbars and pagers skip it, as a tool window is kept
// off them on other desktops. Call before it is shown; does nothing where the desktop has
// no such hint that Qt leaves out.
void keepOffTaskbar(QWidget *window);

} // namespace korvane
