// Everything the page's design section shows for its targets: the same function gives the web
// module's answer and, built natively, the desktop's for the tests that compare the two.
#pragma once

#include "calc/answers/designanswer.h"
#include "calc/design/designinput.h"

#include <string>
#include <utility>
#include <vector>

namespace korvane::web {

// The section's boxes as typed and its choices by their choices' names ("eachOutput",
// "E24"), each with its input of the design's question (calc/answers/designquestion.h); an
// input the section does not ask for is absent.
using DesignTexts = std::vector<std::pair<DesignInput, std::u16string>>;

// The design's answer for the section's boxes.
DesignAnswer DesignOutputs(const DesignTexts &texts, char16_t decimalSeparator);

} // namespace korvane::web
