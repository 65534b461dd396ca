// Cutting texts to a number of characters, counted as UTF-16 code units, trimming blanks,
// telling digits, folding the full-width forms of Chinese input methods, and joining pieces.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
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

// An ASCII digit; a full-width one is one after AsciiForm.
inline bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The blanks a number may stand between: space, tab, the ideographic space of Chinese input
// methods, and the spaces that a copy from a web page, a PDF datasheet or a chat brings along:
// no-break, figure, thin and narrow no-break spaces, the zero-width space and the byte order
// mark.
inline bool IsBlank(char16_t c) {
    switch (c) {
    case u' ':
    case u'\t':
    case u'\u3000':
    case u'\u00A0':
    case u'\u2007':
    case u'\u2009':
    case u'\u202F':
    case u'\u200B':
    case u'\uFEFF':
        return true;
    default:
        return false;
    }
}

// text without the blanks around it.
inline std::u16string_view TrimBlanks(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The ASCII form of a character that a Chinese input method types in full width: digits,
// signs, Latin letters and the full stop, also the ideographic one of Chinese punctuation.
inline char16_t AsciiForm(char16_t c) {
    if (c < 0x80)
        return c;
    if (c >= u'\uFF10' && c <= u'\uFF19')
        return static_cast<char16_t>(u'0' + (c - u'\uFF10'));
    if (c >= u'\uFF21' && c <= u'\uFF3A')
        return static_cast<char16_t>(u'A' + (c - u'\uFF21'));
    if (c >= u'\uFF41' && c <= u'\uFF5A')
        return static_cast<char16_t>(u'a' + (c - u'\uFF41'));
    switch (c) {
    case u'\uFF0B':
        return u'+';
    case u'\uFF0D':
        return u'-';
    case u'\uFF0E':
    case u'\u3002':
        return u'.';
    default:
        return c;
    }
}

// The pieces one after another. (GCC 12 warns falsely on a literal + std::u16string.)
inline std::u16string Join(std::initializer_list<std::u16string_view> pieces) {
    std::u16string text;
    for (const std::u16string_view piece : pieces)
        text.append(piece);
    return text;
}

} // namespace korvane
