// What tells an installer that Korvane runs, so that it touches no file of a running program.
#pragma once

namespace korvane {

// On Windows, creates the named mutex that the installer and the uninstaller look for and
// holds it until the process ends; elsewhere does nothing.
#ifdef _WIN32
void markRunning();
#else
inline void markRunning() {}
#endif

} // namespace korvane
