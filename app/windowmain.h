// The window's program: the display asked for before Qt connects, Qt started, and the
// calculator's window shown at the centre of the screen until it is closed.
#pragma once

namespace korvane {

// Runs the window; returns the program's exit status. The window takes no command line, not
// even Qt's own options: argv gives Qt the program's name alone.
int RunWindow(char *argv[]);

} // namespace korvane
