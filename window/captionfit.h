// A label's caption kept whole in its room: where a desktop's stand-in font draws it wider than
// the window's own faces do, the caption gets a smaller size until it fits.
#pragma once

class QLabel;

namespace korvane {

// Shrinks the label's font in quarter points, down to a floor, until its text is at most room
// pixels wide; a caption that fits keeps its size.
void fitCaption(QLabel *label, int room);

} // namespace korvane
