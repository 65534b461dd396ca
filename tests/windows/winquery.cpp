// Asks Windows about the program's window as the window manager sees it, for the tests that
// run the program under wine: its client area, frame styles and place, or closes it the way
// its close box does.
// Usage: winquery describe | close       (the top-level window captioned "Korvane")
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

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
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2)
        return 2;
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
