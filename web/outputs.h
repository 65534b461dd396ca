// Everything the page shows for one calculation, as one list of texts: the same function
// gives the web module's results and, built natively, the desktop's for the tests that
// compare the two.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane::web {

// The positions of the texts in the list.
enum Output { Frequency, DeadTime, HintCT, HintRT, HintRD, HintF, HintT, OutputCount };

std::vector<std::u16string> CalculatorOutputs(std::u16string_view ct, std::u16string_view rt,
                                              std::u16string_view rd, char16_t separator);

} // namespace korvane::web
