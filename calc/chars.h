// Cutting texts to a number of characters, counted as UTF-16 code units, and trimming blanks.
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

// The blanks a number may stand between: space, tab and the ideographic space of Chinese
// input methods.
inline bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\u3000';
}

// text without the blanks around it.
inline std::u16string_view TrimBlanks(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace korvane
