#include "app/instance.h"

#include <windows.h>

namespace korvane {

void markRunning() {
    // The handle is never closed: the mutex lasts as long as the process, and Windows closes
    // it when the process ends, however it ends. A second Korvane opens the same mutex.
    CreateMutexW(nullptr, FALSE, L"" KORVANE_RUNNING_MUTEX);
}

} // namespace korvane
