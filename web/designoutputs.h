// Everything the page's design section shows for its targets: the same function gives the web
// module's answer and, built natively, the desktop's for the tests that compare the two.
#pragma once

#include "web/records.h"

#include <string>

namespace korvane::web {

// The section's boxes as typed, and its choices.
struct DesignTexts {
    std::u16string frequency;                       // "100k"
    bool perOutput = false;                         // the frequency is each output's
    std::u16string deadTime;                        // "500n"
    std::u16string deviation;                       // "10"
    std::u16string capacitorSeries, resistorSeries; // "E12", "E24"
    std::u16string ctTolerance, resistorTolerance;  // "5", "1"
    std::u16string fixedCt; // a CT the designer has, "473J", "4n7"; blank: any
    std::u16string count;   // how many rows, "1000"; blank: the design's own number
};

// clang-format off
template <> struct Fields<DesignTexts> {
    static constexpr auto list = std::tuple{
        field("frequency", &DesignTexts::frequency), field("perOutput", &DesignTexts::perOutput),
        field("deadTime", &DesignTexts::deadTime), field("deviation", &DesignTexts::deviation),
        field("capacitorSeries", &DesignTexts::capacitorSeries),
        field("resistorSeries", &DesignTexts::resistorSeries),
        field("ctTolerance", &DesignTexts::ctTolerance),
        field("resistorTolerance", &DesignTexts::resistorTolerance),
        field("fixedCt", &DesignTexts::fixedCt), field("count", &DesignTexts::count)};
};
// clang-format on

// The reasons where no list is shown, else the lines over the list, why the rows have no
// spread, and the rows.
DesignAnswer DesignOutputs(const DesignTexts &texts, char16_t decimalSeparator);

// What the section's boxes hold before the designer types.
DesignDefaultTexts DesignDefaults(char16_t decimalSeparator);

} // namespace korvane::web
