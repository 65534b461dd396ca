#include "app/windowstart.h"

#include "app/console.h"

#include <QString>

#include <array>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace korvane {

namespace {

// The folder of the running program, from the kernel's link to it, with its '/'.
std::string programFolder() {
    std::array<char, 4096> path{};
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0)
        return {};
    const std::string program(path.data(), static_cast<std::size_t>(n));
    return program.substr(0, program.rfind('/') + 1);
}

// Where the window's library is: beside the program in the build folder, or where the
// installation puts it, relative to the program's folder, so that a moved tree works too.
std::string windowLibrary() {
    const std::string folder = programFolder();
    for (const char *place : {KORVANE_WINDOW_LIBRARY_NAME, KORVANE_WINDOW_LIBRARY_INSTALLED}) {
        const std::string path = folder + place;
        if (access(path.c_str(), R_OK) == 0)
            return path;
    }
    return folder + KORVANE_WINDOW_LIBRARY_INSTALLED;
}

} // namespace

int StartWindow(char *argv[]) {
    const std::string path = windowLibrary();
    // Every symbol bound now, as the program's own are (-z now); none of it shared with the
    // program's, which has its own copy of the calculation.
    void *library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Run = int (*)(char *[]);
    const auto run =
        library != nullptr ? reinterpret_cast<Run>(dlsym(library, "korvane_run_window")) : nullptr;
    if (run == nullptr) {
        const char *reason = dlerror();
        writeText(stderr, QStringLiteral("korvane: 无法载入窗口的程序库 %1：%2\n")
                              .arg(QString::fromLocal8Bit(path.c_str()),
                                   QString::fromLocal8Bit(reason != nullptr ? reason : "")));
        return 1;
    }
    return run(argv);
}

} // namespace korvane
