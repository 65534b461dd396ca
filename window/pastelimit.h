// A text box that holds no more than any value needs: a longer paste is cut to that length,
// and the box's tooltip says so at once; a list is cut after its last whole value.
#pragma once

#include "calc/circuit/steps.h"

class QLineEdit;

namespace korvane {

// Limits the box to MaxTextLength characters and watches its pastes, from the keyboard, the
// middle button and its standard menu, for one that the limit cuts.
void limitPastes(QLineEdit *box);

// For a box that holds a list of parts: a text longer than MaxTextLength characters, pasted,
// dropped or typed, is cut after its last whole value, and a tip beside the box says which
// values were kept and which left out, so that no value is cut into one nobody listed.
void cutListsWhole(QLineEdit *box, Box of);

// Whether pasting the clipboard into the box now would be cut by the box's limit.
[[nodiscard]] bool pasteWouldBeCut(const QLineEdit *box);

// Says beside the box that the paste was cut, and how long a text the box holds.
void sayPasteCut(QLineEdit *box);

} // namespace korvane
