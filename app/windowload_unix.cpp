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
        std::string path = folder + place;
        if (access(path.c_str(), R_OK) == 0)
            return path;
    }
    return folder + KORVANE_WINDOW_LIBRARY_INSTALLED;
}

// Every symbol bound now, as the program's own are (-z now); none of the library's seen by the
// program, which has its own copy of the calculation. The library and the Qt it needs look up
// their symbols among themselves first, in the order they were linked, as they did when they
// were linked into the program: looked up in the program's QtCore and its libraries first,
// the start took 4 M instructions more (70.0 M against 65.9 M to the first paint). This is safe
// as the program has no copy relocations (tests/lto.sh): no object of a library's lives in the
// program instead. The sanitizers' run-time must come first, and refuses such a library.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int LoadFlags = RTLD_NOW | RTLD_LOCAL;
#else
constexpr int LoadFlags = RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND;
#endif

} // namespace

int StartWindow(char *argv[]) {
    const std::string path = windowLibrary();
    void *library = dlopen(path.c_str(), LoadFlags);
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
