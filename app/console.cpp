#include "app/console.h"

#include "app/outputerrors.h"
#include "app/say.h"
#include "calc/numbers/lines.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

#include <langinfo.h>

#include <fcntl.h>
#include <unistd.h>

namespace korvane {

namespace {

// A stream whose descriptor the starting process closed.
bool closedIn = false, closedOut = false, closedErr = false;

bool isClosed(int descriptor) {
    return fcntl(descriptor, F_GETFD) == -1 && errno == EBADF;
}

// A closed descriptor is the first one the next open() gets, so that a file opened later would
// receive the program's output; /dev/null holds its place, and writes to it count as failed.
void holdPlace(int descriptor) {
    const int null = open("/dev/null", (descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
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
    closedIn = isClosed(STDIN_FILENO);
    closedOut = isClosed(STDOUT_FILENO);
    closedErr = isClosed(STDERR_FILENO);
    if (closedIn)
        holdPlace(STDIN_FILENO);
    if (closedOut)
        holdPlace(STDOUT_FILENO);
    if (closedErr)
        holdPlace(STDERR_FILENO);
}

QStringList commandArguments(int argc, char *argv[]) {
    // Qt's own decoding drops a byte-order mark at the start of each.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        return QCoreApplication::arguments();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments += FromU16(FromUtf8(argv[i]));
    }
    return arguments;
}

void writeText(std::FILE *stream, QStringView text) {
    if (closedFlag(stream))
        output::noteError(EBADF);
    else
        output::writeUtf8(stream, text);
}

void markStdoutJson() {} // stdout is UTF-8 anyway

bool standardInputClosed() {
    return closedIn;
}

int unwrittenError() {
    for (std::FILE *stream : {stdout, stderr})
        if (!closedFlag(stream))
            output::flushChecked(stream);
    return output::firstErrorMet();
}

} // namespace korvane
