// The calculator's answer to the three boxes, as the window's click, the command line's --calc
// and the web page all present it: the two results, the hints and the warnings.
#pragma once

#include "calc/circuit/circuit.h"
#include "calc/circuit/misreading.h"
#include "calc/circuit/oscillator.h"
#include "calc/circuit/steps.h"
#include "calc/sentences/hinttext.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The calculator's input: the texts of the three boxes, as typed.
struct BoxTexts {
    std::u16string_view ct, rt, rd;
};

struct CalculatorAnswer {
    Circuit circuit;                        // the values and faults the hints are written from
    OscillatorDisplay display;              // the texts of F and T, as ComputeOscillator gives them
    std::vector<Misreading> misreadings;    // the likely misreadings, at most one a box
    CircuitHints hints;                     // the five boxes' hints, each misread box's led by its
                                            // warnings and ended by its notes
    std::array<std::u16string, 3> warnings; // each box's warning lines, marked; empty for none
    std::optional<Box> firstWarned;         // the first box, in the order CT, RT, RD, with any
    std::u16string reasons; // why there are no results, each fault's sentence naming its box,
                            // "，" between: "CT 未填写，RT 不是数字"; empty with results

    [[nodiscard]] const std::u16string &warningsOf(Box box) const { return warnings[IndexOf(box)]; }
};

// Which parts of the answer are written: all, or all but the hints, which cost most of a
// calculation and which an answer for many lines at once does not show.
enum class AnswerParts { All, WithoutHints };

// The texts are read once, by the steps, for every part of the answer. groupSeparator is the
// digit-group separator of the reader's locale (0 where it groups no digits).
CalculatorAnswer Calculate(const BoxTexts &texts, char16_t decimalSeparator,
                           char16_t groupSeparator, AnswerParts parts = AnswerParts::All);

// The warning lines that the box gets for each value of a list of parts (SplitPartList), each
// marked, in the list's order; empty for none. For the parts a design is given apart from the
// other boxes: the misreadings of each box depend on its text alone.
std::u16string GivenPartWarnings(Box box, std::u16string_view list, char16_t decimalSeparator);

} // namespace korvane
