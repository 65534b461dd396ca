// Standard input as the batch reads it, a piece at a time, and the signals that ask the batch
// to stop: it finishes the line it writes, and ends as the signal would have.
#pragma once

#include <array>
#include <string_view>

namespace korvane {

// What a read of standard input gave: bytes, or nothing at the end, after a failed read (its
// errno value) or when a signal asked the program to stop.
struct InputPiece {
    std::string_view bytes;
    int error = 0;
    int stopSignal = 0;
};

// Standard input, and the stop signals caught (SIGINT, SIGTERM, SIGHUP where the system has
// them, and unless the starting process had them ignored) while it lives.
class StandardInput {
public:
    StandardInput();
    ~StandardInput() = default;
    StandardInput(const StandardInput &) = delete;
    StandardInput &operator=(const StandardInput &) = delete;

    // The next bytes. Before a read that would wait for them, stdout is flushed, so that a
    // program that writes a line and waits gets its answer; input that is there is read
    // without a flush.
    InputPiece next();
    // The signal that asked the program to stop, or 0.
    [[nodiscard]] static int stopSignal();

private:
    std::array<char, 65536> buffer{};
};

// Ends the program as the signal would have, now that its output is out; returns where the
// signal does not end it, with the status a shell gives it, 128 + the signal.
int endBySignal(int signal);

} // namespace korvane
