#include "web/outputs.h"

#include "calc/calculator.h"

#include <utility>

namespace korvane::web {

std::vector<std::u16string> CalculatorOutputs(std::u16string_view ct, std::u16string_view rt,
                                              std::u16string_view rd, char16_t separator,
                                              char16_t groupSeparator) {
    CalculatorAnswer answer = Calculate({ct, rt, rd}, separator, groupSeparator);
    std::vector<std::u16string> texts(OutputCount);
    texts[Frequency] = std::move(answer.display.frequency);
    texts[DeadTime] = std::move(answer.display.deadTime);
    texts[HintCT] = std::move(answer.hints.ct);
    texts[HintRT] = std::move(answer.hints.rt);
    texts[HintRD] = std::move(answer.hints.rd);
    texts[HintF] = std::move(answer.hints.frequency);
    texts[HintT] = std::move(answer.hints.deadTime);
    texts[WarningCT] = std::move(answer.warnings[IndexOf(Box::CT)]);
    texts[WarningRT] = std::move(answer.warnings[IndexOf(Box::RT)]);
    texts[WarningRD] = std::move(answer.warnings[IndexOf(Box::RD)]);
    return texts;
}

} // namespace korvane::web
