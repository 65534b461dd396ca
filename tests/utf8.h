// UTF-16 texts as UTF-8, so that GoogleTest's messages show the calculator's texts readably.
#pragma once

#include <string>
#include <string_view>

namespace korvane::test {

// Each code unit is written on its own, so a surrogate, even a lone one as some cases hold,
// comes out as three bytes instead of stopping the message.
inline std::string utf8(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace korvane::test
