// Start-up of a program under X: time until its window is mapped and painted, and its
// resident memory once shown, for korvane beside other programs.
//
// Usage: startup_bench RUNS NAME COMMAND [NAME COMMAND ...]; the first program is compared
// with each of the others. NAME is the window's title; COMMAND is run through /bin/sh. Needs
// DISPLAY, a window manager that keeps _NET_CLIENT_LIST, and a solid black root window
// (Xvfb -br). The programs take turns, round after round, so that all of them see the same
// machine; one round before the measured ones fills the file cache and starts the services
// a desktop's session bus would already run.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds;
    long residentKiB;
};

std::vector<Window> clientWindows(Display *display) {
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 1024, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data) {
        const auto *ids = reinterpret_cast<const Window *>(data);
        windows.assign(ids, ids + count);
    }
    XFree(data);
    return windows;
}

Window findWindow(Display *display, const std::string &name) {
    for (const Window w : clientWindows(display)) {
        char *title = nullptr;
        const bool match = XFetchName(display, w, &title) && title && name == title;
        XFree(title);
        if (match)
            return w;
    }
    return 0;
}

// Painted: the window shows more than one colour (before its first paint it shows one).
bool painted(Display *display, Window w) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, w, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage *image =
        XGetImage(display, w, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < attributes.height && !varied; y += 2)
        for (int x = 0; x < attributes.width && !varied; x += 2)
            varied = XGetPixel(image, x, y) != first;
    XDestroyImage(image);
    return varied;
}

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

Sample measure(Display *display, const std::string &name, const std::string &command) {
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The programs' own messages (xcalc's warnings, Qt's notes) would bury the figures.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        // exec replaces the shell, so the pid is the program's own.
        const std::string exec = "exec " + command;
        execl("/bin/sh", "sh", "-c", exec.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    Sample sample{-1, -1};
    Window window = 0;
    while (Clock::now() - start < std::chrono::seconds(10)) {
        if (!window)
            window = findWindow(display, name);
        if (window && painted(display, window)) {
            sample.milliseconds =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sample.residentKiB = residentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return sample;
}

template <typename T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s RUNS NAME COMMAND [NAME COMMAND ...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const int runs = std::atoi(argv[1]);
    const int programs = (argc - 2) / 2;
    std::vector<std::vector<double>> times(programs);
    std::vector<std::vector<long>> memory(programs);
    for (int p = 0; p < programs; ++p)
        measure(display, argv[2 + 2 * p], argv[3 + 2 * p]);
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < programs; ++p) {
            const Sample s = measure(display, argv[2 + 2 * p], argv[3 + 2 * p]);
            times[p].push_back(s.milliseconds);
            memory[p].push_back(s.residentKiB);
        }
    }
    std::printf("%-12s %8s %8s %8s %12s\n", "program", "median", "min", "max", "RSS (MiB)");
    for (int p = 0; p < programs; ++p) {
        const auto [low, high] = std::minmax_element(times[p].begin(), times[p].end());
        std::printf("%-12s %6.1fms %6.1fms %6.1fms %12.1f\n", argv[2 + 2 * p], median(times[p]),
                    *low, *high, median(memory[p]) / 1024.0);
    }
    int unpainted = 0;
    for (int p = 0; p < programs; ++p) {
        const auto missed = std::count(times[p].begin(), times[p].end(), -1.0);
        if (missed)
            std::printf("%s: %d of %d rounds showed no painted window within 10 s\n",
                        argv[2 + 2 * p], int(missed), runs);
        unpainted += int(missed);
    }
    for (int p = 1; p < programs; ++p)
        std::printf("%s painted in %.2f x the time of %s, with %.1f x its memory\n", argv[2],
                    median(times[0]) / median(times[p]), argv[2 + 2 * p],
                    double(median(memory[0])) / double(median(memory[p])));
    XCloseDisplay(display);
    return unpainted ? 1 : 0;
}
