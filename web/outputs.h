// Everything the page shows for one calculation: the same function gives the web module's
// answer and, built natively, the desktop's for the tests that compare the two.
#pragma once

#include "web/records.h"

#include <string_view>

namespace korvane::web {

// groupSeparator is the digit-group separator of the language the page is read in, 0 where
// it groups no digits.
CalculatorTexts CalculatorOutputs(std::u16string_view ct, std::u16string_view rt,
                                  std::u16string_view rd, char16_t separator,
                                  char16_t groupSeparator);

} // namespace korvane::web
