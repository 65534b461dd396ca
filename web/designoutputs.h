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
    std::u16string fixedCt; // the CTs the designer has, "473J", "4n7; 103"; blank: any
    bool atLeast = false;   // the dead time is a floor, with the frequency within the bound
    std::u16string maxFrequencyError; // "10"
    bool datasheet = false;           // the datasheets' formula ranks
    std::u16string fixedRt, fixedRd;  // the RTs and RDs the designer has; blank: any
};

KORVANE_FIELDS(DesignTexts, frequency, perOutput, deadTime, deviation, capacitorSeries,
               resistorSeries, ctTolerance, resistorTolerance, fixedCt, atLeast, maxFrequencyError,
               datasheet, fixedRt, fixedRd);

// The design's answer for the section's boxes.
DesignAnswer DesignOutputs(const DesignTexts &texts, char16_t decimalSeparator);

} // namespace korvane::web
