// Cutting texts to a number of characters, counted as UTF-16 code units.
#pragma once

#include <cstddef>
#include <string_view>

namespace korvane {

// The first n code units of text; a shorter text comes back whole.
inline std::u16string_view LeftChars(std::u16string_view text, std::size_t n) {
    return text.substr(0, n);
}

// The last n code units of text; a shorter text comes back whole.
inline std::u16string_view RightChars(std::u16string_view text, std::size_t n) {
    return n >= text.size() ? text : text.substr(text.size() - n);
}

} // namespace korvane
