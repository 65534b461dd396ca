/*
 * Builds JSON from the inside out: String, Number and Bool write single values, which Array and
 * Object join as they stand. Strings and Numbers convert their elements first and leave the
 * joining to Array.
 */
#include "json.h"

#include "calc/numbers/doubletext.h"

#include <charconv>
#include <cmath>

namespace korvane::web::json {

std::u16string String(std::u16string_view text) {
    std::u16string out = u"\"";
    constexpr char16_t hex[] = u"0123456789abcdef";
    for (const char16_t c : text) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c < 0x20 || (c >= 0xD800 && c <= 0xDFFF)) {
            // Control characters must be escaped; surrogates are, so that a lone one reaches
            // the page as it is and not as a replacement character.
            out += u"\\u";
            // Four digits, highest first: 0x001F gives 0, 0, 1, f at shifts 12, 8, 4, 0.
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(c >> shift) & 0xF];
        } else {
            out += c;
        }
    }
    out += u'"';
    return out;
}

std::u16string Number(double x) {
    if (!std::isfinite(x))
        return Null;
    // A double's shortest text takes at most 24 characters, as -2.2250738585072014e-308 does, so
    // 32 leave room.
    char buffer[32];
    char *end = WriteShortestDouble(buffer, buffer + sizeof buffer, x);
    // The range constructor widens each char to one UTF-16 unit, which holds because number text
    // is ASCII.
    return {buffer, end};
}

std::u16string Bool(bool b) {
    return b ? u"true" : u"false";
}

// Adds no quotes or escapes, so raw text must pass through String first; an empty vector gives [].
std::u16string Array(const std::vector<std::u16string> &values) {
    std::u16string out = u"[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out.append(i > 0 ? u"," : u"").append(values[i]);
    return out + u"]";
}

std::u16string Strings(const std::vector<std::u16string> &texts) {
    std::vector<std::u16string> values;
    values.reserve(texts.size());
    for (const std::u16string &text : texts)
        values.push_back(String(text));
    return Array(values);
}

std::u16string Numbers(const std::vector<double> &numbers) {
    std::vector<std::u16string> values;
    values.reserve(numbers.size());
    for (const double x : numbers)
        values.push_back(Number(x));
    return Array(values);
}

// Only names are escaped here; members keep their given order, and a repeated name is written
// twice.
std::u16string Object(std::initializer_list<Member> members) {
    std::u16string out = u"{";
    bool first = true;
    for (const Member &member : members) {
        out.append(first ? u"" : u",")
            .append(String(member.name))
            .append(u":")
            .append(member.value);
        first = false;
    }
    return out + u"}";
}

} // namespace korvane::web::json
