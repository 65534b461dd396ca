/*
 * Writes and flushes C streams and keeps the first failure in a variable shared by all callers, so
 * an error can be reported after later writes.
 */
#include "app/outputerrors.h"

#include <QByteArray>

#include <cerrno>

namespace korvane::output {

namespace {

int firstError = 0;

} // namespace

void noteError(int error) {
    if (firstError == 0)
        firstError = error != 0 ? error : EIO;
}

void writeUtf8(std::FILE *stream, QStringView text) {
    writeBytes(stream, text.toUtf8());
}

void writeBytes(std::FILE *stream, const QByteArray &bytes) {
    // Cleared first, so that a stale errno is not noted as this write's error; a failure that
    // leaves it 0 counts as EIO.
    errno = 0;
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stream) != size || std::ferror(stream) != 0)
        noteError(errno);
}

void flushChecked(std::FILE *stream) {
    errno = 0;
    if (std::fflush(stream) != 0 || std::ferror(stream) != 0)
        noteError(errno);
}

int firstErrorMet() {
    return firstError;
}

} // namespace korvane::output
