#include "web/outputs.h"

#include "calc/circuit/calculator.h"

#include <utility>

namespace korvane::web {

CalculatorTexts CalculatorOutputs(std::u16string_view ct, std::u16string_view rt,
                                  std::u16string_view rd, char16_t separator,
                                  char16_t groupSeparator) {
    korvane::CalculatorAnswer answer = Calculate({ct, rt, rd}, separator, groupSeparator);
    CircuitHints &hints = answer.hints;
    const auto warnings = [&answer](Box box) { return std::move(answer.warnings[IndexOf(box)]); };
    return {std::move(answer.display.frequency),
            std::move(answer.display.deadTime),
            {std::move(hints.ct), std::move(hints.rt), std::move(hints.rd),
             std::move(hints.frequency), std::move(hints.deadTime)},
            {warnings(Box::CT), warnings(Box::RT), warnings(Box::RD)}};
}

} // namespace korvane::web
