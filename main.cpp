// The program's entry: answers its command line on the terminal, or else shows the
// calculator's window.
#include "app/commandline.h"
#include "app/instance.h"
#include "app/windowstart.h"

#include <clocale>

int main(int argc, char *argv[]) {
    // The calculation takes its decimal separator from the C library's locale.
    std::setlocale(LC_ALL, "");
    // Any Korvane that runs, the window or the command line, keeps installers away.
    korvane::markRunning();
    if (argc > 1)
        return korvane::runCommandLine(argc, argv);
    return korvane::StartWindow(argv);
}
