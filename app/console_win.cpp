#include "app/console.h"

#include "app/codepage.h"
#include "app/outputerrors.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cerrno>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>

namespace korvane {

namespace {

bool stdoutJson = false;

// Whether a standard handle already leads somewhere the starting process chose: a file, a
// pipe, or a console it handed over.
bool leadsSomewhere(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void attachParentConsole() {
    // The program is built as a window program, so Windows gives it no console: started from
    // a console window, it writes to that window; redirected output stays where it was sent.
    const bool out = leadsSomewhere(STD_OUTPUT_HANDLE);
    const bool err = leadsSomewhere(STD_ERROR_HANDLE);
    if (out && err)
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return; // started from the desktop: there is no console to write to
    if (!out)
        (void)std::freopen("CONOUT$", "w", stdout);
    if (!err)
        (void)std::freopen("CONOUT$", "w", stderr);
}

QStringList commandArguments(int, char *[]) {
    return QCoreApplication::arguments(); // from the command line's UTF-16, as typed
}

void writeText(std::FILE *stream, QStringView text) {
    if (std::fflush(stream) != 0) {
        output::noteError(errno);
        return;
    }
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // A console takes UTF-16 as it is, whatever its code page; the code page of the
        // console window the user works in is left alone.
        const auto *chars = reinterpret_cast<const wchar_t *>(text.utf16());
        qsizetype left = text.size();
        while (left > 0) {
            DWORD written = 0;
            const auto chunk = static_cast<DWORD>(std::min<qsizetype>(left, 4096));
            if (!WriteConsoleW(handle, chars, chunk, &written, nullptr) || written == 0) {
                output::noteError(EIO);
                return;
            }
            chars += written;
            left -= written;
        }
        return;
    }
    if (stream == stdout && stdoutJson)
        output::writeUtf8(stream, text);
    else
        output::writeBytes(stream, ToSystemCodePage(text));
}

void markStdoutJson() {
    stdoutJson = true;
}

bool standardInputClosed() {
    return false; // a closed handle fails the read, and says so
}

int unwrittenError() {
    for (std::FILE *stream : {stdout, stderr})
        output::flushChecked(stream);
    return output::firstErrorMet();
}

} // namespace korvane
