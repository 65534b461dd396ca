/*
 * Turns a byte stream into decoded lines. The first four bytes are held back until they show the
 * encoding; from then on the bytes are split at each LF, gathered in held up to a bound, and
 * decoded once the line is whole. Bytes of a UTF-16 or UTF-32 input yield no lines, and encoding()
 * tells a caller why. finish has to follow the last feed, or a last line without a line break, or
 * an input shorter than four bytes, is never given out.
 */
#include "calc/numbers/lines.h"

#include "calc/numbers/chars.h"

#include <algorithm>
#include <cstring>

namespace korvane {

namespace {

// How often the text holds the part, one after another.
std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// UTF-8 takes at most four bytes a character; a CR and the start's byte-order mark come on top.
constexpr std::size_t MaxLineBytes = 4 * MaxLineLength + 4;

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

unsigned byteAt(std::string_view bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

// The length of the sequence a lead byte opens, and the range its second byte must lie in
// (which rules out overlong forms, surrogates and code points past U+10FFFF); 0 for no lead.
struct Lead {
    std::size_t length;
    unsigned low, high;
};

// C0 and C1 could open only overlong forms, 80 to BF are continuation bytes and F5 upwards lies
// past U+10FFFF, so all of these reach the last return.
Lead leadOf(unsigned byte) {
    if (byte >= 0xC2 && byte <= 0xDF)
        return {2, 0x80, 0xBF};
    if (byte == 0xE0)
        return {3, 0xA0, 0xBF};
    // Has to come before the E1 to EF range, which includes it: ED A0 80 would decode to the
    // surrogate U+D800.
    if (byte == 0xED)
        return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return {3, 0x80, 0xBF};
    if (byte == 0xF0)
        return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {4, 0x80, 0xBF};
    if (byte == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

void appendCodePoint(std::u16string &text, char32_t c) {
    if (c < 0x10000) {
        text.push_back(static_cast<char16_t>(c));
        return;
    }
    // U+1F600 leaves 0xF600, whose upper ten bits give D83D and lower ten DE00.
    c -= 0x10000;
    text.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

} // namespace

TextEncoding EncodingOf(std::string_view start) {
    // A missing byte reads as 1, which is neither zero nor part of a mark, so an empty or
    // one-letter text comes out as UTF-8.
    const auto at = [start](std::size_t i) { return i < start.size() ? byteAt(start, i) : 1U; };
    if (start.substr(0, 3) == Utf8Mark)
        return TextEncoding::Utf8;
    // Tested before UTF-16, whose little-endian mark FF FE also begins this one.
    if (start.size() >= 4 && at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0)
        return TextEncoding::Utf32LittleEndian;
    if (start.size() >= 4 && at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF)
        return TextEncoding::Utf32BigEndian;
    if (at(0) == 0xFF && at(1) == 0xFE)
        return TextEncoding::Utf16LittleEndian;
    if (at(0) == 0xFE && at(1) == 0xFF)
        return TextEncoding::Utf16BigEndian;
    // Without a mark: the zero bytes of an ASCII character in 16 or 32 bits.
    if (at(0) != 0 && at(1) != 0)
        return TextEncoding::Utf8;
    // An "A" in big-endian order is 00 41 in 16 bits and 00 00 00 41 in 32, so the second byte
    // decides.
    if (at(0) == 0)
        return at(1) == 0 ? TextEncoding::Utf32BigEndian : TextEncoding::Utf16BigEndian;
    return start.size() >= 4 && at(2) == 0 && at(3) == 0 ? TextEncoding::Utf32LittleEndian
                                                         : TextEncoding::Utf16LittleEndian;
}

std::u16string_view NameOf(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return u"UTF-8";
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        return u"UTF-16";
    case TextEncoding::Utf32LittleEndian:
    case TextEncoding::Utf32BigEndian:
        break;
    }
    return u"UTF-32";
}

std::u16string FromUtf8(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned byte = byteAt(bytes, i);
        if (byte < 0x80) {
            text.push_back(static_cast<char16_t>(byte));
            ++i;
            continue;
        }
        const Lead lead = leadOf(byte);
        // The longest start of a sequence that is whole so far stands for one U+FFFD.
        std::size_t n = 1;
        // The mask keeps the lead's payload bits: five, four or three for lengths 2, 3 and 4. E2
        // 82 AC builds up as 2, 0x82, 0x20AC.
        char32_t c = byte & (0x7FU >> lead.length);
        for (; n < lead.length && i + n < bytes.size(); ++n) {
            const unsigned next = byteAt(bytes, i + n);
            const unsigned low = n == 1 ? lead.low : 0x80, high = n == 1 ? lead.high : 0xBF;
            // The byte that does not fit is left for the next round: E2 82 41 gives one U+FFFD and
            // then "A".
            if (next < low || next > high)
                break;
            c = c << 6 | (next & 0x3F);
        }
        if (lead.length == 0 || n < lead.length)
            text.push_back(u'\uFFFD');
        else
            appendCodePoint(text, c);
        // n is at least 1, so even a stray byte moves the loop on.
        i += n;
    }
    return text;
}

void LineReader::feed(std::string_view bytes, std::vector<TextLine> &lines) {
    if (!found) {
        // The first four bytes may arrive over several calls, so only what is still lacking is
        // taken.
        const std::size_t wanted = std::min<std::size_t>(4 - start.size(), bytes.size());
        start.append(bytes.substr(0, wanted));
        bytes.remove_prefix(wanted);
        if (start.size() < 4)
            return;
        found = EncodingOf(start);
        // The bytes held back go first, before the rest of this call's, to keep the input's order.
        if (*found == TextEncoding::Utf8)
            take(start, lines);
    }
    if (*found == TextEncoding::Utf8)
        take(bytes, lines);
}

void LineReader::finish(std::vector<TextLine> &lines) {
    if (!found) {
        found = EncodingOf(start);
        if (*found == TextEncoding::Utf8)
            take(start, lines);
    }
    // Without begun, "a\n" would yield an extra empty line at the end; "a\nb" still yields its
    // "b".
    if (*found == TextEncoding::Utf8 && begun)
        lines.push_back(line());
}

void LineReader::take(std::string_view bytes, std::vector<TextLine> &lines) {
    while (!bytes.empty()) {
        // Splitting before decoding is sound because no byte of a multi-byte UTF-8 sequence equals
        // LF.
        const void *end = std::memchr(bytes.data(), '\n', bytes.size());
        if (end == nullptr) {
            append(bytes);
            return;
        }
        const auto length = static_cast<std::size_t>(static_cast<const char *>(end) - bytes.data());
        append(bytes.substr(0, length));
        lines.push_back(line());
        bytes.remove_prefix(length + 1);
    }
}

void LineReader::append(std::string_view bytes) {
    begun = true;
    if (over)
        return;
    // Once past the bound, the line's bytes are dropped and over makes later pieces vanish too,
    // until line() resets it at the next LF.
    if (held.size() + bytes.size() > MaxLineBytes) {
        over = true;
        held.clear();
        return;
    }
    held.append(bytes);
}

TextLine LineReader::line() {
    std::string_view bytes = held;
    if (first && bytes.substr(0, 3) == Utf8Mark)
        bytes.remove_prefix(3);
    // Only one CR goes, the one that belongs to the line break; others stay in the text.
    if (!bytes.empty() && bytes.back() == '\r')
        bytes.remove_suffix(1);
    TextLine result;
    if (over)
        result.tooLong = true;
    else
        result.text = FromUtf8(bytes);
    // Each sequence that is none became U+FFFD: more of them than the bytes spell out.
    if (!over && std::count(result.text.begin(), result.text.end(), u'\uFFFD') !=
                     static_cast<std::ptrdiff_t>(occurrences(bytes, "\xEF\xBF\xBD")))
        result.notUtf8 = std::string(bytes);
    // The byte bound alone lets through too much: 5000 ASCII letters fit its 16388 bytes but
    // exceed 4096 characters.
    if (result.text.size() > MaxLineLength) {
        result.text.clear();
        result.tooLong = true;
    }
    // The views into held are no longer used here, so it can be emptied for the next line.
    held.clear();
    over = false;
    begun = false;
    first = false;
    return result;
}

// The fields are views into the line's characters, which must outlive them.
std::vector<std::u16string_view> FieldsOf(std::u16string_view line) {
    std::vector<std::u16string_view> fields;
    std::size_t start = 0;
    // Runs one step past the last character so that the line's end closes a field as a blank does;
    // the size test comes first to keep line[i] in range.
    for (std::size_t i = 0; i <= line.size(); ++i)
        if (i == line.size() || IsBlank(line[i])) {
            // Adjacent, leading and trailing blanks leave nothing between them and add no empty
            // field.
            if (i > start)
                fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    return fields;
}

} // namespace korvane
