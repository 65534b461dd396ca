/*
 * Makes a text fit to repeat by replacing its control characters one by one and, for an echo,
 * cutting it first.
 */
#include "calc/numbers/echo.h"

namespace korvane {

namespace {

bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

void appendVisible(std::u16string &out, char16_t c, bool keepLayout) {
    if (!isControl(c) || (keepLayout && (c == u'\t' || c == u'\n'))) {
        out.push_back(c);
    } else if (c < 0x20) {
        // The pictures lie in the order of the codes: 0x1B becomes U+241B.
        out.push_back(static_cast<char16_t>(0x2400 + c));
    } else if (c == 0x7F) {
        out.push_back(u'\u2421');
    } else {
        constexpr char16_t hex[] = u"0123456789ABCDEF";
        // c is at most 0x9F here, so both indexes stay within the sixteen digits: 0x85 gives <85>.
        out.append({u'<', hex[c >> 4], hex[c & 0xF], u'>'});
    }
}

std::u16string visible(std::u16string_view text, bool keepLayout) {
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text)
        appendVisible(out, c, keepLayout);
    return out;
}

} // namespace

std::u16string VisibleControls(std::u16string_view text) {
    return visible(text, true);
}

std::u16string_view CutWhole(std::u16string_view text, std::size_t length) {
    if (text.size() <= length)
        return text;
    if (length > 0 && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) // a high surrogate
        --length;
    return text.substr(0, length);
}

std::u16string EchoOf(std::u16string_view text) {
    if (text.size() <= EchoLength)
        return visible(text, false);
    // The cut comes first, so the limit counts characters of the source, and the echo can be
    // longer: one character may become four.
    return visible(CutWhole(text, EchoLength), false) + u'…';
}

} // namespace korvane
