// What the program repeats of a text the user gave it: cut to a readable length, and with its
// control characters shown as pictures, so that an echo can neither fill a screen nor steer
// a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// An echo longer than this many characters (UTF-16 code units) is cut, and ends in "…".
inline constexpr std::size_t EchoLength = 20;

// The text with every control character but the tab and the line break in a visible form:
// U+0000–U+001F and U+007F as their pictures (U+2400 ␀ … U+241F ␟, U+2421 ␡), U+0080–U+009F
// as "<80>" … "<9F>".
std::u16string VisibleControls(std::u16string_view text);

// The text's first length characters (UTF-16 code units), one fewer where the cut would part
// the two halves of a surrogate pair.
std::u16string_view CutWhole(std::u16string_view text, std::size_t length);

// The text as an echo: cut after EchoLength characters (never inside a surrogate pair) with
// "…" after it, its tabs and line breaks and other control characters visible.
std::u16string EchoOf(std::u16string_view text);

} // namespace korvane
