// A ring that shows plainly where the keyboard is: around a focused box, button or picture, and
// around the current row of a focused list. Drawn over what the style draws, and only with the
// focus, so an unfocused control looks as it always did.
#pragma once

class QAbstractItemView;
class QWidget;

namespace korvane {

void ringFocus(QWidget *widget);
void ringFocus(QAbstractItemView *list);

} // namespace korvane
