// Text out to the terminal the program was started from, on every platform, and whether all
// of it got there.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdio>

namespace korvane {

// Makes stdout and stderr reach the console of the process that started the program, where a
// window program has none of its own (Windows); elsewhere they already do. A stream that the
// starting process closed stays closed: writing to it fails, and nothing the program opens
// later takes its place; so does a closed standard input.
void attachParentConsole();

// The program's arguments, the program's name first, each character as typed: where the
// locale's characters are UTF-8, a byte-order mark at an argument's start stays.
QStringList commandArguments(int argc, char *argv[]);

// Writes the text to stdout or stderr: as the console's own characters when the stream is a
// Windows console; to a file or a pipe on Windows in the system's code page, which cmd's
// tools read (codepage.h), JSON in UTF-8; as UTF-8 everywhere else. A failure is kept for
// unwrittenError.
void writeText(std::FILE *stream, QStringView text);

// Stdout carries JSON from now on, which is UTF-8 wherever it goes but a console, as JSON's
// standard asks; on Windows a file or a pipe would otherwise get the code page.
void markStdoutJson();

// Whether the starting process closed standard input: /dev/null holds its place, and the
// batch reads nothing from it but says it is closed.
bool standardInputClosed();

// Flushes stdout and stderr. 0 when everything written to both reached them; else the first
// error met (errno's value).
int unwrittenError();

} // namespace korvane
