// Keeping the window off the desktop's taskbar, as a tool window is kept on other desktops.
#pragma once

class QWidget;

namespace korvane {

// Marks the top-level window so that taskbars and pagers skip it. Call before it is shown;
// does nothing where the display is not X11.
void keepOffTaskbar(QWidget *window);

} // namespace korvane
