// The program's command line: the options, and the modes that answer on the terminal without
// opening a window.
#pragma once

namespace korvane {

// Reads the arguments (there must be at least one) and runs the mode they ask for, with a
// QCoreApplication of its own and no display. Returns the exit status: 0 when the mode ran,
// 2 for a command line it cannot use (the reason and the usage are then on stderr).
int runCommandLine(int argc, char *argv[]);

} // namespace korvane
