// The one seam through which the calculation writes doubles as text and reads them back, as
// <charconv>'s to_chars and from_chars do it: a standard library that lacks their
// floating-point forms (the web build's) gives them on the C library instead.
#pragma once

#include <charconv>

namespace korvane {

// x as printf's %.*g, %.*e or %.*f writes it for the format (general, scientific, fixed) and
// precision; the end of the text, or nullptr where [first, last) is too short for it.
char *WriteDouble(char *first, char *last, double x, std::chars_format format, int precision);

// The shortest text that reads back as x: in the format given, or without one the shorter of
// fixed and scientific (fixed where they are as long). The end, or nullptr.
char *WriteShortestDouble(char *first, char *last, double x, std::chars_format format);
char *WriteShortestDouble(char *first, char *last, double x);

// from_chars' general form: the double that [first, last) begins with; the range and the
// value as from_chars leaves them (a number beyond a double's range: result_out_of_range).
std::from_chars_result ReadDouble(const char *first, const char *last, double &value);

} // namespace korvane
