// Everything the page shows for one calculation, as one list of texts: the same function
// gives the web module's results and, built natively, the desktop's for the tests that
// compare the two.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane::web {

// The positions of the texts in the list: the results, the hints of the five boxes (those of
// CT, RT and RD led by their warnings), and the warnings of CT, RT and RD alone, each line
// marked, empty where a box has none.
enum Output {
    Frequency,
    DeadTime,
    HintCT,
    HintRT,
    HintRD,
    HintF,
    HintT,
    WarningCT,
    WarningRT,
    WarningRD,
    OutputCount
};

// groupSeparator is the digit-group separator of the language the page is read in, 0 where
// it groups no digits.
std::vector<std::u16string> CalculatorOutputs(std::u16string_view ct, std::u16string_view rt,
                                              std::u16string_view rd, char16_t separator,
                                              char16_t groupSeparator);

} // namespace korvane::web
