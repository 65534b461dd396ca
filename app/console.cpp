#include "app/console.h"

#include "app/outputerrors.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace korvane {

namespace {

// A stream whose descriptor the starting process closed.
bool closedOut = false, closedErr = false;

bool isClosed(int descriptor) {
    return fcntl(descriptor, F_GETFD) == -1 && errno == EBADF;
}

// A closed descriptor is the first one the next open() gets, so that a file opened later would
// receive the program's output; /dev/null holds its place, and writes to it count as failed.
void holdPlace(int descriptor) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0 && null != descriptor) {
        dup2(null, descriptor);
        close(null);
    }
}

bool closedFlag(std::FILE *stream) {
    return stream == stderr ? closedErr : closedOut;
}

} // namespace

void attachParentConsole() {
    closedOut = isClosed(STDOUT_FILENO);
    closedErr = isClosed(STDERR_FILENO);
    if (closedOut)
        holdPlace(STDOUT_FILENO);
    if (closedErr)
        holdPlace(STDERR_FILENO);
}

void writeText(std::FILE *stream, QStringView text) {
    if (closedFlag(stream))
        output::noteError(EBADF);
    else
        output::writeUtf8(stream, text);
}

void markStdoutJson() {} // stdout is UTF-8 anyway

QString unwrittenReason() {
    for (std::FILE *stream : {stdout, stderr})
        if (!closedFlag(stream))
            output::flushChecked(stream);
    return output::firstErrorText();
}

} // namespace korvane
