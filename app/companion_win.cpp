// korvane.com, the console program beside korvane.exe that cmd and PowerShell find first for
// "korvane" (.COM comes before .EXE in PATHEXT): it answers the command line itself, so that
// the prompt waits for the answer and %ERRORLEVEL% is its exit status; with nothing to answer
// it starts the window program, with no console and not waited for, and ends.
#include "app/commandline.h"
#include "app/console.h"
#include "app/instance.h"

#include <QString>

#include <clocale>
#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// The full path of this program's own file.
std::wstring ownPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// Why Windows refused, in the system's language.
QString systemReason(DWORD error) {
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString reason = length == 0 ? QStringLiteral("错误 %1").arg(error)
                                 : QString::fromWCharArray(text, length).trimmed();
    LocalFree(text);
    return reason;
}

// Starts the window program beside this one (korvane.com → korvane.exe) and lets it run.
int startWindow() {
    std::wstring program = ownPath();
    const auto dot = program.find_last_of(L'.');
    program = program.substr(0, dot == std::wstring::npos ? program.size() : dot) + L".exe";
    std::wstring commandLine = L'"' + program + L'"';
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        DETACHED_PROCESS, nullptr, nullptr, &startup, &process)) {
        const DWORD error = GetLastError();
        korvane::writeText(stderr, QStringLiteral("korvane: 无法启动 %1：%2\n")
                                       .arg(QString::fromStdWString(program), systemReason(error)));
        return 1;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    // As korvane.exe: the locale's decimal separator, and installers kept away while it runs.
    std::setlocale(LC_ALL, "");
    korvane::markRunning();
    if (argc > 1)
        return korvane::runCommandLine(argc, argv);
    return startWindow();
}
