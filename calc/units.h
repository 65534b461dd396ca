// The units a value is written in: for each quantity a ladder of prefixed units, largest first.
#pragma once

#include <string_view>

namespace korvane {

enum class Unit { Farad, Ohm, Hertz, Second };

// One rung of a ladder: the unit's size in the base unit and its name after a blank (" μs").
struct UnitStep {
    double size;
    std::u16string_view name;
};

// The rung that suits x: the largest that |x| reaches; the smallest also takes what is
// smaller, zero included. x is written in it as x / size.
const UnitStep &UnitStepFor(double x, Unit unit);

} // namespace korvane
