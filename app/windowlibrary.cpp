// The one entry of the window's library, which the program looks up by name once loaded.
#include "app/windowmain.h"

extern "C" __attribute__((visibility("default"))) int korvane_run_window(char *argv[]) {
    return korvane::RunWindow(argv);
}
