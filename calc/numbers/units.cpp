/*
 * Picks a prefixed unit for a value from a constant ladder per quantity, then writes values and
 * ranges in it. The lookups return references into these static arrays, so a step stays valid for
 * the whole run and can be told apart by address. The text functions divide by the step's size and
 * append its name, which brings its own blank.
 */
#include "calc/numbers/units.h"

#include "calc/numbers/chars.h"
#include "calc/numbers/numbertext.h"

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
    // Relies on the ladders running from large to small: 4.7e-9 F fails 1e-6 and stops at 1e-9.
    // NaN matches no rung and gets the last.
    for (const UnitStep &step : ladder)
        if (magnitude >= step.size)
            return step;
    return ladder.back();
}

int UnitPowerFor(double x, Unit unit) {
    // log10 may land a hair off a whole number; a bare cast would turn -8.99 into -8.
    return static_cast<int>(std::lround(std::log10(UnitStepFor(x, unit).size)));
}

const UnitStep &UnitStepAt(Unit unit, int power) {
    const std::span<const UnitStep> ladder = ladderOf(unit);
    // Exact comparison works because PowerOfTen gives the same nearest double as the literals in
    // the ladder.
    for (const UnitStep &step : ladder)
        if (step.size == PowerOfTen(power))
            return step;
    return ladder.back();
}

std::u16string WithUnit(double x, Unit unit, char16_t decimalSeparator, int digits) {
    const UnitStep &step = UnitStepFor(x, unit);
    return Join({SignificantDigits(x / step.size, digits, decimalSeparator), step.name});
}

std::u16string RangeText(double low, double high, Unit unit, char16_t decimalSeparator) {
    const UnitStep &step = UnitStepFor(low, unit);
    std::u16string lowText, highText;
    // Both texts start empty, hence equal, so the first pass runs. 14.61 and 14.64 both read 14.6
    // at three digits and part at four.
    for (int digits = 3; digits <= 6 && lowText == highText; ++digits) {
        lowText = SignificantDigits(low / step.size, digits, decimalSeparator);
        highText = SignificantDigits(high / step.size, digits, decimalSeparator);
    }
    return Join({lowText, u"–", highText, step.name});
}

std::u16string EndsText(double low, double high, Unit unit, char16_t decimalSeparator) {
    return Join(
        {WithUnit(low, unit, decimalSeparator), u"–", WithUnit(high, unit, decimalSeparator)});
}

std::u16string RangeIn(double low, const UnitStep &lowStep, double high, const UnitStep &highStep,
                       char16_t decimalSeparator, std::u16string_view between) {
    // Compares addresses, so an equal copy of a rung would have its name written twice.
    const std::u16string_view lowName = &lowStep == &highStep ? u"" : lowStep.name;
    return Join({SixDigits(low / lowStep.size, decimalSeparator), lowName, between,
                 SixDigits(high / highStep.size, decimalSeparator), highStep.name});
}

} // namespace korvane
