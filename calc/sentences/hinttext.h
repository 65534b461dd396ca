// The hints of the five boxes in Simplified Chinese, written from a Circuit: how each box was
// read, what the circuit will do, and why the steps stop; with the number forms they use.
#pragma once

#include "calc/circuit/circuit.h"
#include "calc/numbers/units.h"

#include <array>
#include <string>
#include <string_view>

namespace korvane {

// The hints for the five boxes, lines separated by '\n'.
struct CircuitHints {
    std::u16string ct, rt, rd; // how the box was read: "读作 10 nF（代码 10×10³ pF）"
    std::u16string frequency;  // f, each output's frequency, the period, the datasheets'
                               // approximation, the warnings
    std::u16string deadTime;   // the dead time and each output's largest duty cycle
};

// A box that a calculation's hints go to: its name, which is its control's ("CT", "F"), and its
// hint in CircuitHints.
struct HintField {
    const char *name;
    std::u16string CircuitHints::*member;
};

// The one map from the five boxes to their hints, in the window's order: CT, RT and RD as Box
// orders them, then F and T.
inline constexpr std::array<HintField, 5> hintFields = {{{"CT", &CircuitHints::ct},
                                                         {"RT", &CircuitHints::rt},
                                                         {"RD", &CircuitHints::rd},
                                                         {"F", &CircuitHints::frequency},
                                                         {"T", &CircuitHints::deadTime}}};

// The field of CT's, RT's or RD's hint.
inline constexpr const HintField &HintFieldOf(Box box) {
    return hintFields[IndexOf(box)];
}

CircuitHints HintsFor(const Circuit &circuit, char16_t decimalSeparator);

// Each output's largest duty cycle as the hint of T gives it, a fraction in per cent: "41.2 %".
std::u16string MaxDutyText(double maxDuty, char16_t decimalSeparator);

// What RD = 0 means for a real chip, which the hints, the design's rows and its spread say:
// the formula's dead time of 0 and duty of 50 % are not what the circuit does.
std::u16string_view WireLinkText();
// A recommended range of the datasheets, in the units they print it in, its bounds joined by
// between: "1 nF–0.2 μF", "2–150 kΩ", "0–500 Ω", "100 Hz–400 kHz"; "2 到 150 kΩ". DesignRd:
// the discharge resistors a design fits besides the wire link, "1–500 Ω".
enum class Recommended { Ct, Rt, Rd, DesignRd, Frequency };
std::u16string RecommendedRange(Recommended what, std::u16string_view between = u"–");

// Why the steps stop, as a sentence that says what was read: "RT 不是数字", "CT 读作 0 pF（代码
// 0×10¹ pF），0.67 × RT × CT + 1.3 × RD × CT 为零".
std::u16string ReasonText(const Circuit &circuit, const CircuitFault &fault,
                          char16_t decimalSeparator);

} // namespace korvane
