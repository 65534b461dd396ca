/*
 * Picks the table of units for a quantity and walks it from the largest size down, so the first
 * rung that |x| reaches is the answer. The tables are static, which keeps the returned reference
 * valid.
 */
#include "calc/units.h"

#include <cmath>
#include <span>

namespace korvane {

namespace {

// clang-format off
constexpr UnitStep farads[] = {{1e-6, 1e6, u" μF"}, {1e-9, 1e9, u" nF"}, {1e-12, 1e12, u" pF"}};
constexpr UnitStep ohms[] = {{1e6, 1e-6, u" MΩ"}, {1e3, 1e-3, u" kΩ"}, {1.0, 1.0, u" Ω"}};
constexpr UnitStep hertz[] = {{1e6, 1e-6, u" MHz"}, {1e3, 1e-3, u" kHz"}, {1.0, 1.0, u" Hz"}};
constexpr UnitStep seconds[] = {
    {1.0, 1.0, u" s"}, {1e-3, 1e3, u" ms"}, {1e-6, 1e6, u" μs"}, {1e-9, 1e9, u" ns"}};
// clang-format on

std::span<const UnitStep> ladderOf(Unit unit) {
    switch (unit) {
    case Unit::Farad:
        return farads;
    case Unit::Ohm:
        return ohms;
    case Unit::Hertz:
        return hertz;
    case Unit::Second:
        break;
    }
    return seconds;
}

} // namespace

const UnitStep &UnitStepFor(double x, Unit unit) {
    const std::span<const UnitStep> ladder = ladderOf(unit);
    const double magnitude = std::fabs(x);
    // Relies on the tables' falling order: 4700 Ω misses 1e6, then stops at 1e3, kΩ.
    for (const UnitStep &step : ladder)
        if (magnitude >= step.size)
            return step;
    return ladder.back();
}

} // namespace korvane
