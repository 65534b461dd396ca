// Values written as schematics and parts lists print them: "4n7", "2.2nF", "4k7", "100Ω".
#pragma once

#include "calc/numbers/numbertext.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// Which prefix letters and unit a value may carry.
enum class Quantity {
    Capacitance, // p, n, u, µ or μ, then F or f if at all; a prefix is required
    Resistance,  // R or r, k or K, M, then Ω if at all; a unit alone also does
    Frequency,   // k or K, M; a prefix is required, the unit Hz is the caller's
    Time,        // m, u or U, µ or μ, n or N, p; a prefix is required, the unit s the caller's
};

// The power of ten that a prefix letter names for the quantity, folded to ASCII already; nothing
// where the quantity takes no such prefix.
std::optional<int> PrefixPower(char16_t letter, Quantity quantity);

// Reads text, with its surrounding blanks dropped and full-width forms folded, as an
// engineering value: a sign if any, then "digits [separator digits] prefix [unit]" or the
// form "digits prefix digits [unit]" where the prefix stands for the separator ("4k7" is
// 4.7 k). Gives the value in farads or ohms, rounded once as the decimal text it stands for
// ("4n7" as "4.7e-9"); NotANumber for a text of any other form.
NumberReading ReadEngineeringValue(std::u16string_view text, Quantity quantity,
                                   char16_t decimalSeparator);

// A capacitance or a resistance as parts lists print it, in the prefix of the rung of its unit's
// ladder that suits it (UnitStepFor), to six significant digits, the prefix letter in place of
// the decimal point or after the digits: "4n7", "100n", "47p", "10k", "11k1111", "470R".
std::u16string EngineeringText(double x, Quantity quantity);

} // namespace korvane
