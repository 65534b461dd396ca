#include "calc/circuit/oscillator.h"

#include "calc/numbers/capacitorcode.h"
#include "calc/circuit/steps.h"

#include <clocale>
#include <cstring>

namespace korvane {

OscillatorDisplay ComputeOscillator(std::u16string_view ct, std::u16string_view rt,
                                    std::u16string_view rd, char16_t decimalSeparator) {
    return DisplayOf(RunOscillatorSteps(ct, rt, rd, decimalSeparator), decimalSeparator);
}

OscillatorDisplay ComputeOscillator(std::u16string_view ct, std::u16string_view rt,
                                    std::u16string_view rd) {
    return ComputeOscillator(ct, rt, rd, LocaleDecimalSeparator());
}

NumberReading DecodeCapacitorCode(std::u16string_view ct, char16_t decimalSeparator) {
    return DecodeCode(CapacitorCodeIn(ct, decimalSeparator).code, decimalSeparator).farads;
}

char16_t LocaleDecimalSeparator() {
    const std::lconv *conventions = std::localeconv();
    const bool comma = conventions != nullptr && conventions->decimal_point != nullptr &&
                       std::strcmp(conventions->decimal_point, ",") == 0;
    return comma ? u',' : u'.';
}

} // namespace korvane
