// The tooltips and accessible descriptions of the five boxes: what to type before the first
// calculation, then what the circuit of the last calculation will do.
#pragma once

#include "calc/sentences/hinttext.h"

#include <QString>

#include <array>

class QLineEdit;

namespace korvane {

// A box that the hints write to, with what it takes or shows in words: its accessible
// description keeps saying that after the hints of each click. What its tooltip keeps saying
// after the hints too (F's: where the design window is) comes after either.
struct HintedBox {
    QLineEdit *box;
    QString description;
    QString kept = {};
};

// The five boxes in the order of hintFields.
using HintedBoxes = std::array<HintedBox, hintFields.size()>;

// Each box's tooltip says what its description says: what to type, or what the box shows.
void showTypingGuides(const HintedBoxes &boxes);

// The hints of a calculation as tooltips of the boxes CT, RT, RD, F and T and as their
// accessible descriptions, which go on to say what each box takes. Only a click of 计算 calls
// this. A box whose text is then changed says only what it takes again, while its text is not
// the one the hint was written for.
void showCircuitHints(const HintedBoxes &boxes, const CircuitHints &hints);

} // namespace korvane
