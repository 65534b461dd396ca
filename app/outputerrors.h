// What the console's writers share on every platform: the first error met on stdout or
// stderr, the checked write of bytes or UTF-8, and the flush that finds a late error.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdio>

namespace korvane::output {

// Keeps the first error only (errno's value; 0 counts as EIO).
void noteError(int error);

// Writes the bytes, noting the error when the stream took less.
void writeBytes(std::FILE *stream, const QByteArray &bytes);

// Writes the text as UTF-8, noting the error when the stream took less.
void writeUtf8(std::FILE *stream, QStringView text);

// Flushes the stream, noting an error it meets now or met before.
void flushChecked(std::FILE *stream);

// The first error noted (errno's value), 0 while there was none.
int firstErrorMet();

} // namespace korvane::output
