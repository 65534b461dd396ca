#include "console.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace korvane {

namespace {

// The first error met on stdout or stderr, as errno gave it.
int firstError = 0;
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

bool &closedFlag(std::FILE *stream) {
    return stream == stderr ? closedErr : closedOut;
}

void note(int error) {
    if (firstError == 0)
        firstError = error != 0 ? error : EIO;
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

bool writeText(std::FILE *stream, QStringView text) {
    if (closedFlag(stream)) {
        note(EBADF);
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stream) != size || std::ferror(stream) != 0) {
        note(errno);
        return false;
    }
    return true;
}

QString unwrittenReason() {
    for (std::FILE *stream : {stdout, stderr}) {
        errno = 0;
        if (!closedFlag(stream) && (std::fflush(stream) != 0 || std::ferror(stream) != 0))
            note(errno);
    }
    return firstError == 0 ? QString() : QString::fromLocal8Bit(std::strerror(firstError));
}

} // namespace korvane
