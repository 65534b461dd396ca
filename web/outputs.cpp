#include "web/outputs.h"

#include "calc/circuit/calculator.h"

#include <utility>

namespace korvane::web {

CalculatorTexts CalculatorOutputs(std::u16string_view ct, std::u16string_view rt,
                                  std::u16string_view rd, char16_t separator,
                                  char16_t groupSeparator) {
    korvane::CalculatorAnswer answer = Calculate({ct, rt, rd}, separator, groupSeparator);
    const auto warnings = [&answer](Box box) { return std::move(answer.warnings[IndexOf(box)]); };
    const char *first = answer.firstWarned ? HintFieldOf(*answer.firstWarned).name : "";
    return {std::move(answer.display.frequency),
            std::move(answer.display.deadTime),
            std::move(answer.hints),
            {warnings(Box::CT), warnings(Box::RT), warnings(Box::RD)},
            std::u16string(first, first + std::char_traits<char>::length(first))};
}

} // namespace korvane::web
