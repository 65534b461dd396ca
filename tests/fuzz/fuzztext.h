// How the fuzz targets take texts from the fuzzer's bytes.
#pragma once

#include <cstdint>
#include <string>

namespace korvane::fuzz {

// Bytes below 0x80 are code units of their own, so the fuzzer reaches ASCII texts quickly;
// a higher byte takes the next two as any 16-bit code unit, lone surrogates included.
// A newline ends a text.
inline std::u16string nextText(const std::uint8_t *&data, const std::uint8_t *end) {
    std::u16string text;
    while (data < end) {
        const std::uint8_t byte = *data++;
        if (byte == '\n')
            break;
        if (byte < 0x80) {
            text.push_back(byte);
        } else if (end - data >= 2) {
            text.push_back(static_cast<char16_t>(data[0] << 8 | data[1]));
            data += 2;
        }
    }
    return text;
}

} // namespace korvane::fuzz
