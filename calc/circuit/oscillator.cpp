/*
 * Forwards the three texts to the steps and turns their outcome into display texts, keeping no
 * state of its own.
 */
#include "calc/circuit/oscillator.h"

#include "calc/circuit/steps.h"
#include "calc/numbers/capacitorcode.h"
#include "calc/numbers/locale.h"

namespace korvane {

OscillatorDisplay ComputeOscillator(std::u16string_view ct, std::u16string_view rt,
                                    std::u16string_view rd, char16_t decimalSeparator) {
    // One separator serves both calls: the steps have already written the frequency text with it,
    // and DisplayOf adds the dead time.
    return DisplayOf(RunOscillatorSteps(ct, rt, rd, decimalSeparator), decimalSeparator);
}

OscillatorDisplay ComputeOscillator(std::u16string_view ct, std::u16string_view rt,
                                    std::u16string_view rd) {
    return ComputeOscillator(ct, rt, rd, LocaleDecimalSeparator());
}

NumberReading DecodeCapacitorCode(std::u16string_view ct, char16_t decimalSeparator) {
    // Unlike ReadCtBox, makes no empty or zero test and never tries an engineering value.
    return DecodeCode(CapacitorCodeIn(ct, decimalSeparator).code, decimalSeparator).farads;
}

} // namespace korvane
