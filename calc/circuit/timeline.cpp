#include "calc/circuit/timeline.h"

#include "calc/numbers/numbertext.h"
#include "calc/circuit/steps.h"

#include <cmath>

namespace korvane {

namespace {

// The step of 1, 2 or 5 times a power of ten, 10^-18 to 10^5, that cuts span into four to ten
// parts; 0 where span is beyond the powers. Each power is the double nearest to it, not the C
// library's pow, whose last bit differs between libraries.
double tickStepFor(double span) {
    for (int exponent = -18; exponent <= 5; ++exponent) {
        const double power = PowerOfTen(exponent);
        for (const double multiple : {1.0, 2.0, 5.0})
            if (span >= 4.0 * multiple * power && span <= 10.0 * multiple * power)
                return multiple * power;
    }
    return 0.0;
}

} // namespace

std::optional<Timeline> TimelineOf(double C, double R, double W) {
    if (!(C > 0.0) || !(R > 0.0) || !(W >= 0.0))
        return std::nullopt;
    return TimelineOfTimes(ChargeTime(C, R), DeadTime(C, W));
}

std::optional<Timeline> TimelineOfTimes(double charge, double deadTime) {
    if (!(charge > 0.0) || !(deadTime >= 0.0))
        return std::nullopt;
    Timeline t;
    t.charge = charge;
    t.deadTime = deadTime;
    t.period = charge + deadTime;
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
