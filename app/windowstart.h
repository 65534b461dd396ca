// How the program reaches its window: where the platform lets a program load a library of its
// own (Linux), from the window's library, so that the command line loads no window library;
// elsewhere linked into the program.
#pragma once

namespace korvane {

// Starts the window (RunWindow, windowmain.h) and returns the program's exit status; 1 with a
// line on stderr where the window's library cannot be loaded.
int StartWindow(char *argv[]);

} // namespace korvane
