// Asks Windows what a person sees, for the tests that run the program and its installer under
// wine: the program's window as the window manager sees it (client area, frame styles,
// place), or it closes that window the way its close box does; or it lists every visible
// top-level window with its controls, their texts and where they are, as UTF-8; or it runs a
// command line as Windows runs an uninstall entry's, and says the exit code Windows gives.
// Usage: winquery describe | close    (the top-level window captioned "Korvane")
//        winquery windows             (tab-separated lines, see listWindows)
//        winquery run COMMAND_LINE    ("exit=N", see run)
// windows.h first: commctrl.h builds on its types.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string utf8(const wchar_t *text, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

// A window's text with tabs and line ends made visible, so that each record stays one line.
std::string windowText(HWND window) {
    wchar_t buffer[4096] = {};
    // WM_GETTEXT reaches the controls of other processes, which GetWindowText does not.
    const auto length =
        SendMessageW(window, WM_GETTEXT, std::size(buffer), reinterpret_cast<LPARAM>(buffer));
    std::string text = utf8(buffer, static_cast<int>(length));
    std::string out;
    for (char c : text) {
        if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            continue;
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string className(HWND window) {
    wchar_t buffer[256] = {};
    const int length = GetClassNameW(window, buffer, static_cast<int>(std::size(buffer)));
    return utf8(buffer, length);
}

int describe(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    RECT frame{};
    GetWindowRect(window, &frame);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    const auto yes = [](DWORD bits, DWORD bit) { return (bits & bit) == bit ? "yes" : "no"; };
    std::printf("client=%ldx%ld\n", client.right - client.left, client.bottom - client.top);
    std::printf("origin=%ld,%ld\n", origin.x, origin.y);
    std::printf("frame=%ld,%ld,%ld,%ld\n", frame.left, frame.top, frame.right, frame.bottom);
    std::printf("screen=%dx%d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    std::printf("caption=%s\n", yes(style, WS_CAPTION));
    std::printf("closebox=%s\n", yes(style, WS_SYSMENU));
    std::printf("minimizebox=%s\n", yes(style, WS_MINIMIZEBOX));
    std::printf("maximizebox=%s\n", yes(style, WS_MAXIMIZEBOX));
    std::printf("sizingborder=%s\n", yes(style, WS_THICKFRAME));
    std::printf("toolwindow=%s\n", yes(exStyle, WS_EX_TOOLWINDOW));
    std::printf("appwindow=%s\n", yes(exStyle, WS_EX_APPWINDOW));
    std::printf("class=%s\n", className(window).c_str());
    return 0;
}

// One line for each visible control of a top-level window:
//   control <tab> class <tab> text <tab> centre x,y on the screen <tab> state
// The state is "checked" or "unchecked" for check boxes and radio buttons, the state image of
// each item for a tree of check boxes ("items=2,1": checked, unchecked), and "disabled" for
// a control that takes no input.
BOOL CALLBACK listControl(HWND control, LPARAM) {
    if (!IsWindowVisible(control))
        return TRUE;
    RECT box{};
    GetWindowRect(control, &box);
    const std::string kind = className(control);
    std::string state;
    if (kind == "Button") {
        const auto type = GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK;
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
            type == BS_AUTORADIOBUTTON)
            state =
                SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "checked" : "unchecked";
    } else if (kind == "SysTreeView32") {
        state = "items=";
        auto item =
            reinterpret_cast<HTREEITEM>(SendMessageW(control, TVM_GETNEXTITEM, TVGN_ROOT, 0));
        for (bool first = true; item != nullptr; first = false) {
            const auto itemState = SendMessageW(
                control, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_STATEIMAGEMASK);
            // Appended apart: GCC 12 warns, wrongly, of an overlapping copy in "," + string.
            if (!first)
                state += ',';
            state += std::to_string((itemState & TVIS_STATEIMAGEMASK) >> 12);
            item = reinterpret_cast<HTREEITEM>(
                SendMessageW(control, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)));
        }
    }
    if (!IsWindowEnabled(control))
        state += state.empty() ? "disabled" : " disabled";
    std::printf("control\t%s\t%s\t%ld,%ld\t%s\n", kind.c_str(), windowText(control).c_str(),
                (box.left + box.right) / 2, (box.top + box.bottom) / 2, state.c_str());
    return TRUE;
}

// One line for each visible top-level window, then its controls:
//   window <tab> class <tab> caption <tab> left,top,right,bottom
BOOL CALLBACK listWindow(HWND window, LPARAM) {
    if (!IsWindowVisible(window))
        return TRUE;
    RECT frame{};
    GetWindowRect(window, &frame);
    std::printf("window\t%s\t%s\t%ld,%ld,%ld,%ld\n", className(window).c_str(),
                windowText(window).c_str(), frame.left, frame.top, frame.right, frame.bottom);
    EnumChildWindows(window, listControl, 0);
    return TRUE;
}

// Starts a command line as it stands, as Windows's list of apps or a script starts an
// uninstall entry's (CreateProcess: no shell splits or expands it), waits for that process to
// end and prints the exit code Windows records for it, "exit=N", which is what its caller
// gets. wine's own exit status for a program started from Linux is the Linux process's, which
// is not always the code the program ended with. A line that cannot be started prints
// "not started: error N" and exits with 3.
int run(const wchar_t *commandLine) {
    std::wstring line = commandLine; // CreateProcessW may write to it
    // No standard handles, as from the desktop: a handle of ours that the uninstaller and the
    // copy it starts kept open would hold our caller's pipe open until the copy ends.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = INVALID_HANDLE_VALUE;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::printf("not started: error %lu\n", GetLastError());
        return 3;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    std::printf("exit=%lu\n", code);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], "run") == 0) {
        // The command line in full, as UTF-16: the narrow argv holds it in the code page.
        int count = 0;
        wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
        return wide != nullptr && count == 3 ? run(wide[2]) : 2;
    }
    if (argc != 2)
        return 2;
    if (std::strcmp(argv[1], "windows") == 0) {
        EnumWindows(listWindow, 0);
        return 0;
    }
    HWND window = FindWindowW(nullptr, L"Korvane");
    if (window == nullptr) {
        std::fputs("no window captioned Korvane\n", stderr);
        return 1;
    }
    if (std::strcmp(argv[1], "describe") == 0)
        return describe(window);
    if (std::strcmp(argv[1], "close") == 0)
        return PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0) ? 0 : 1;
    return 2;
}
