// The oscillator's waveforms over two periods as times from the start of a charge, with a
// time axis for a picture of them.
#pragma once

#include <optional>
#include <vector>

namespace korvane {

// CT charges for 0.67·R·C, then discharges for the dead time W·C, during which the clock
// pulses and both outputs are off; output A conducts while CT charges in the first period,
// B in the second, so that each conducts for one charge in two periods.
struct Timeline {
    double charge = 0.0;   // s
    double deadTime = 0.0; // s
    double period = 0.0;   // s, the steps' period: the charge and the dead time
    double end = 0.0;      // s, two periods
    // The time axis: from 0 past end in steps of 1, 2 or 5 times a power of ten, four to ten
    // of them.
    double tickStep = 0.0;     // s
    std::vector<double> ticks; // s, 0 first, none past end
};

// The timeline of a circuit of C farads, R ohms and a weighted discharge of W ohms (1.3 × RD);
// nothing where it has no picture: C or R not positive, W negative, two periods not within
// 4 as–5 Ms (which holds every circuit in the datasheets' ranges many times over).
std::optional<Timeline> TimelineOf(double C, double R, double W);
// The same from the times themselves: a charge of charge seconds, then the dead time.
std::optional<Timeline> TimelineOfTimes(double charge, double deadTime);

} // namespace korvane
