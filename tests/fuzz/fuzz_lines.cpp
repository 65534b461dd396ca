// libFuzzer target of the batch's line reader: any bytes, in pieces of any sizes, give the same
// lines as all at once; a line for each line break and one for a last line without; each line
// within its bound with no line break in it, or marked too long and empty; valid UTF-16 (no
// lone surrogate), the byte-order mark skipped only at the start; input that the first bytes
// show to be UTF-16 or UTF-32 gives no line. A line's fields are its texts without blanks.
#include "calc/numbers/chars.h"
#include "calc/numbers/lines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

using namespace korvane;

void require(bool holds) {
    if (!holds)
        std::abort();
}

bool validUtf16(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return false;
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

std::vector<TextLine> linesOf(std::string_view bytes, std::size_t piece) {
    LineReader reader;
    std::vector<TextLine> lines;
    while (!bytes.empty()) {
        const std::size_t n = std::min(piece, bytes.size());
        reader.feed(bytes.substr(0, n), lines);
        bytes.remove_prefix(n);
    }
    reader.finish(lines);
    return lines;
}

} // namespace

// The first byte chooses the size of the pieces, 1 to 256 bytes; the rest is the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t piece = std::size_t{data[0]} + 1;
    const std::string_view bytes(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::vector<TextLine> whole = linesOf(bytes, bytes.size() + 1);
    const std::vector<TextLine> pieces = linesOf(bytes, piece);
    require(whole.size() == pieces.size());
    for (std::size_t i = 0; i < whole.size(); ++i)
        require(whole[i].text == pieces[i].text && whole[i].tooLong == pieces[i].tooLong);
    if (EncodingOf(bytes.substr(0, 4)) != TextEncoding::Utf8) {
        require(whole.empty());
        return 0;
    }
    const auto breaks = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    require(whole.size() == breaks + (!bytes.empty() && bytes.back() != '\n' ? 1 : 0));
    for (const TextLine &line : whole) {
        require(line.text.size() <= MaxLineLength && (!line.tooLong || line.text.empty()));
        require(line.text.find(u'\n') == std::u16string::npos && validUtf16(line.text));
        for (const std::u16string_view field : FieldsOf(line.text))
            require(!field.empty() && std::none_of(field.begin(), field.end(), IsBlank));
    }
    // Each line's text is its bytes decoded, but for a CR before its break and the start's mark.
    if (!whole.empty() && !whole.front().tooLong) {
        std::string_view first = bytes.substr(0, bytes.find('\n'));
        if (first.substr(0, 3) == "\xEF\xBB\xBF")
            first.remove_prefix(3);
        if (!first.empty() && first.back() == '\r')
            first.remove_suffix(1);
        require(whole.front().text == FromUtf8(first));
    }
    return 0;
}
