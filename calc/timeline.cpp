#include "calc/timeline.h"

#include "calc/steps.h"

#include <cmath>

namespace korvane {

namespace {

// The powers of ten a time axis may step by, each the double nearest to it: no power
// function of the C library, whose last bit differs between libraries.
constexpr double powersOfTen[] = {1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
                                  1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,
                                  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5};

// The step of 1, 2 or 5 times a power of ten that cuts span into four to ten parts; 0 where
// span is beyond the powers.
double tickStepFor(double span) {
    for (const double power : powersOfTen)
        for (const double multiple : {1.0, 2.0, 5.0})
            if (span >= 4.0 * multiple * power && span <= 10.0 * multiple * power)
                return multiple * power;
    return 0.0;
}

} // namespace

std::optional<Timeline> TimelineOf(double C, double R, double W) {
    if (!(C > 0.0) || !(R > 0.0) || !(W >= 0.0))
        return std::nullopt;
    Timeline t;
    t.charge = (0.67 * R) * C;
    t.deadTime = DeadTime(C, W);
    t.period = OscillatorPeriod(C, R, W);
    t.end = 2.0 * t.period;
    if (!std::isfinite(t.end) || !(t.charge > 0.0))
        return std::nullopt;
    t.tickStep = tickStepFor(t.end);
    if (t.tickStep == 0.0)
        return std::nullopt;
    // Each tick from its count, so that no rounding adds up; a tick that is end but for the
    // rounding of the product is kept.
    for (int k = 0; k <= 10; ++k) {
        const double at = k * t.tickStep;
        if (at > t.end * (1.0 + 1e-12))
            break;
        t.ticks.push_back(at);
    }
    return t;
}

} // namespace korvane
