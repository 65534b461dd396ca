#include "app/input.h"

#include "app/console.h"
#include "app/outputerrors.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace korvane {

namespace {

constexpr std::array<int, 3> StopSignals{SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t stopAsked = 0;

extern "C" void askStop(int signal) {
    stopAsked = signal;
}

sigset_t stopSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : StopSignals)
        sigaddset(&set, signal);
    return set;
}

// Looks whether standard input has bytes (or its end or an error), or with wait waits until it
// has; false when a stop signal came first. The signals are blocked from the
// check of the flag to the wait, which lets them in, so that none comes unseen in between.
bool waitForInput(bool wait, bool &ready) {
    const sigset_t set = stopSet();
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &set, &before);
    bool stopped = stopAsked != 0;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    ready = false;
    while (!stopped) {
        timespec limit{0, 0};
        const int n = ppoll(&input, 1, wait ? nullptr : &limit, &before);
        if (n >= 0) {
            ready = n > 0;
            break;
        }
        stopped = errno == EINTR && stopAsked != 0;
        if (errno != EINTR)
            break; // the read that follows says why
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return !stopped;
}

} // namespace

StandardInput::StandardInput() {
    for (const int signal : StopSignals) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        if (action.sa_handler == SIG_IGN)
            continue; // as nohup and a shell's background jobs want it
        action = {};
        action.sa_handler = askStop;
        action.sa_flags = SA_RESTART; // a write under way goes on
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

int StandardInput::stopSignal() {
    return stopAsked;
}

InputPiece StandardInput::next() {
    if (standardInputClosed())
        return {{}, EBADF, 0};
    bool ready = false;
    if (!waitForInput(false, ready))
        return {{}, 0, stopAsked};
    if (!ready) {
        output::flushChecked(stdout);
        if (!waitForInput(true, ready))
            return {{}, 0, stopAsked};
    }
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (n >= 0)
            return {{buffer.data(), static_cast<std::size_t>(n)}, 0, 0};
        if (errno == EAGAIN || errno == EWOULDBLOCK) { // a non-blocking input with nothing yet
            if (!waitForInput(true, ready))
                return {{}, 0, stopAsked};
            continue;
        }
        if (errno != EINTR)
            return {{}, errno, 0};
    }
}

int endBySignal(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
    return 128 + signal;
}

} // namespace korvane
