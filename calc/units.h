// The units a value is written in: for each quantity a ladder of prefixed units, largest first.
#pragma once

#include <string_view>

namespace korvane {

enum class Unit { Farad, Ohm, Hertz, Second };

// One rung of a ladder: the unit's size in the base unit, how many of the unit make one base
// unit, and its name after a blank (" μs"). The two numbers are each the nearest double to
// their decimal: dividing by 1e-6 and multiplying by 1e6 can differ in the last bit, and the
// dead-time box has always multiplied while the hints divide.
struct UnitStep {
    double size;
    double perBase;
    std::u16string_view name;
};

// The rung that suits x: the largest that |x| reaches; the smallest also takes what is
// smaller, zero included. x is written in it as x / size.
const UnitStep &UnitStepFor(double x, Unit unit);

} // namespace korvane
