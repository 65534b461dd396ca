// The tooltips and accessible descriptions of the five boxes: what to type before the first
// calculation, then what the circuit of the last calculation will do.
#pragma once

class QWidget;

namespace korvane {

struct OscillatorSteps;

// Each box's tooltip says what its accessible description says: what to type, or what the
// box shows.
void showTypingGuides(QWidget *form);

// The hints for the steps of a calculation, written with its decimal separator, as tooltips
// of the boxes CT, RT, RD, F and T and as their accessible descriptions, which go on to say
// what each box takes; only a click of 计算 calls this.
void showCircuitHints(QWidget *form, const OscillatorSteps &steps, char16_t decimalSeparator);

} // namespace korvane
