// The picture of a circuit's waveforms as the page draws it, for the calculator's values and for
// each design row alike.
#pragma once

#include "web/records.h"

#include <optional>

namespace korvane::web {

// The timeline of C farads, R ohms and a weighted discharge of W ohms (1.3 × RD) with its words;
// nothing where the circuit has no picture.
std::optional<Picture> PictureOf(double C, double R, double W, char16_t decimalSeparator);

} // namespace korvane::web
