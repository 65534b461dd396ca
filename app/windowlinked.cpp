/*
 * Reaches the window by a direct call, loading no library at run time.
 */
#include "app/windowmain.h"
#include "app/windowstart.h"

namespace korvane {

int StartWindow(char *argv[]) {
    return RunWindow(argv);
}

} // namespace korvane
