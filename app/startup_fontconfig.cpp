#include "app/startup_fontconfig.h"

#include <fontconfig/fontconfig.h>

namespace korvane::fc {

// Safe on a second thread while the main thread starts Qt: FcInit only builds fontconfig's
// own current configuration, which fontconfig installs with an atomic compare-and-swap, and
// it touches nothing of Qt. Qt reaches fontconfig only when its font database is first
// populated, and the main thread joins this thread before that (before the window, the first
// thing to ask for a font, is made); so Qt finds the configuration complete and no call into
// fontconfig ever runs on two threads at once.
void start() {
    FcInit();
}

} // namespace korvane::fc
