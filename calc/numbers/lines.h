// Lines of text from bytes, as a stream of them arrives: UTF-8 decoded, a byte-order mark at the
// start skipped, UTF-16 and UTF-32 told apart, each line kept to a bound whatever its length,
// and split into fields at the blanks the boxes skip.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// A line longer than this many characters (UTF-16 code units) is not kept: only that it was
// too long. Three boxes of 400 characters with blanks between them fit many times over.
inline constexpr std::size_t MaxLineLength = 4096;

// The encoding the first bytes of a text show, by a byte-order mark or by the zero bytes that
// UTF-16 and UTF-32 give ASCII characters.
enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Utf32LittleEndian, Utf32BigEndian };

// The encoding of a text that begins with these bytes (its first four, or all of a shorter
// one). A zero byte among them is no UTF-8 text a person writes.
TextEncoding EncodingOf(std::string_view start);

// "UTF-16", "UTF-32": the encoding's name as iconv takes it.
std::u16string_view NameOf(TextEncoding encoding);

// The bytes as UTF-8, each sequence that is none as U+FFFD; a byte-order mark is a character
// like any other.
std::u16string FromUtf8(std::string_view bytes);

// One line, without its line break (LF, or CR LF); past MaxLineLength its text is empty.
struct TextLine {
    std::u16string text;
    bool tooLong = false;
    // The line's bytes where they are not UTF-8, for a reader of another encoding; else empty.
    std::string notUtf8;
};

// Takes bytes as they come and gives back each whole line. It holds at most one line's bound
// of bytes, so that any input, a line of gigabytes among them, takes the same memory.
class LineReader {
public:
    // Reads bytes on; the lines they end go to lines, in their order.
    void feed(std::string_view bytes, std::vector<TextLine> &lines);
    // The end of the input: the lines still held, the last one where no line break ends it.
    void finish(std::vector<TextLine> &lines);
    // What the start of the input shows, once its first four bytes (or all of it) are read.
    [[nodiscard]] std::optional<TextEncoding> encoding() const { return found; }

private:
    void take(std::string_view bytes, std::vector<TextLine> &lines);
    void append(std::string_view bytes);
    TextLine line();

    std::string start;  // the first bytes, until they tell the encoding
    std::string held;   // the line so far, up to its bound in bytes
    bool over = false;  // the line so far is past its bound
    bool begun = false; // a byte of the line so far was read
    bool first = true;  // the line so far is the input's first
    std::optional<TextEncoding> found;
};

// The texts of a line apart by blanks (chars.h's IsBlank), in their order.
std::vector<std::u16string_view> FieldsOf(std::u16string_view line);

} // namespace korvane
