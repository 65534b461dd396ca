// Text out to the terminal the program was started from, on every platform.
#pragma once

#include <QStringView>

#include <cstdio>

namespace korvane {

// Makes stdout and stderr reach the console of the process that started the program, where a
// window program has none of its own (Windows); elsewhere they already do.
void attachParentConsole();

// Writes the text to stdout or stderr: as the console's own characters when the stream is a
// Windows console, as UTF-8 to everything else.
void writeText(std::FILE *stream, QStringView text);

} // namespace korvane
