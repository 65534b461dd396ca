// Everything the page's design section shows for its targets, as one JSON text: the same
// function gives the web module's answer and, built natively, the desktop's for the tests
// that compare the two.
#pragma once

#include <string>
#include <string_view>

namespace korvane::web {

// The section's boxes as typed, and its choices.
struct DesignTexts {
    std::u16string_view frequency; // "100k"
    bool perOutput = false;        // the frequency is each output's, not the oscillator's
    std::u16string_view deadTime;  // "500n"
    std::u16string_view deviation; // "10"
    std::u16string_view capacitorSeries, resistorSeries; // "E12", "E24"
    std::u16string_view ctTolerance, resistorTolerance;  // "5", "1"
    std::u16string_view fixedCt; // a CT the designer has, "473J", "4n7"; blank: any
};

// {"reasons": [{"input": the box, "text": why no list, "empty": the box is empty}], empty
//  where the list is shown, "notes": [lines over the list], "toleranceReason": null or {"input",
//  "text", "empty"}: why the rows have no spread, "rows": [{"ct", "rt", "rd": Form1's texts,
//  "texts": {the columns}, "values": {the numbers},
//            "spread": [lines], "timeline": {times, ticks and "texts"} or null}]}
std::u16string DesignOutputs(const DesignTexts &texts, char16_t decimalSeparator);

// What the section's boxes hold before the designer types: {"deviation", "ctTolerance",
// "resistorTolerance": texts, "capacitorSeries", "resistorSeries": {"names": [...], "chosen"}}.
std::u16string DesignDefaults(char16_t decimalSeparator);

} // namespace korvane::web
