#include "app/input.h"

#include "app/outputerrors.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <io.h>

namespace korvane {

namespace {

volatile std::sig_atomic_t stopAsked = 0;

extern "C" void askStop(int signal) {
    stopAsked = signal;
}

} // namespace

StandardInput::StandardInput() {
    std::signal(SIGINT, askStop);
    std::signal(SIGTERM, askStop);
    std::signal(SIGBREAK, askStop);
}

int StandardInput::stopSignal() {
    return stopAsked;
}

// Windows tells no cheap way whether a read would wait: stdout is flushed before every read,
// a flush for each 64 KB of input at most.
InputPiece StandardInput::next() {
    if (stopAsked != 0)
        return {{}, 0, stopAsked};
    output::flushChecked(stdout);
    const int n = _read(0, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (stopAsked != 0)
        return {{}, 0, stopAsked};
    if (n < 0)
        return {{}, errno, 0};
    return {{buffer.data(), static_cast<std::size_t>(n)}, 0, 0};
}

int endBySignal(int signal) {
    return 128 + signal;
}

} // namespace korvane
