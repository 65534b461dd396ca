// The keys that reach what the mouse reaches: Enter on a focused button presses it, Shift+F1
// shows a box's hint where its tooltip shows, Shift+F10 opens a control's menu as the menu key
// does, and a key that brings another window forward.
#pragma once

class QKeySequence;
class QPushButton;
class QWidget;

namespace korvane {

class Announcer;

// Enter (either key) presses the button while it has the focus, as on Windows; a box's Enter is
// left alone, for no button is a default.
void pressOnEnter(QPushButton *button);
// Shift+F1 in the widget shows its tooltip under it, as hovering would (above it where the
// pointer rests under it), and the voice says it.
void hintOnShiftF1(QWidget *widget, Announcer *voice);
// Shift+F10 in the widget opens its context menu, from the keyboard's place in it.
void menuOnShiftF10(QWidget *widget);
// The key, anywhere in window, raises other and gives it the keyboard; window stays open.
void raiseOnKey(QWidget *window, QWidget *other, const QKeySequence &key);

} // namespace korvane
