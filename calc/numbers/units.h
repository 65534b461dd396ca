// The units a value is written in: for each quantity a ladder of prefixed units, largest first;
// and the texts of values and ranges in them, which every unit of sentences uses.
#pragma once

#include <string>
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

// The power of ten of that rung's size: -9 for nF.
int UnitPowerFor(double x, Unit unit);

// The rung whose size is 10^power, the last rung where the ladder has none.
const UnitStep &UnitStepAt(Unit unit, int power);

// x in the unit of its size, picked like the dead time's, to six significant digits or as
// many as given: "4.7 nF", "14.6413 kHz", "50.17 kHz".
std::u16string WithUnit(double x, Unit unit, char16_t decimalSeparator, int digits = 6);

// low–high in the unit that suits low, to three significant digits or as many more, up to
// six, as tell the two apart: "13.9–15.4 kHz".
std::u16string RangeText(double low, double high, Unit unit, char16_t decimalSeparator);

// low–high, each in the unit of its size: "100 Hz–400 kHz".
std::u16string EndsText(double low, double high, Unit unit, char16_t decimalSeparator);

// low–high in the two rungs given, the unit written once where they are one: "1 nF–0.2 μF",
// "2–150 kΩ". Datasheets print their ranges so. between joins the bounds: "2 到 150 kΩ".
std::u16string RangeIn(double low, const UnitStep &lowStep, double high, const UnitStep &highStep,
                       char16_t decimalSeparator, std::u16string_view between = u"–");

} // namespace korvane
