/*
 * Wraps <charconv> so that callers of the writers get the end of the text, or nullptr when it did
 * not fit.
 */
#include "calc/numbers/doubletext.h"

#include <system_error>

namespace korvane {

namespace {

char *endOf(std::to_chars_result result) {
    // to_chars writes no terminating zero, so the returned end is the only mark of where the text
    // stops.
    return result.ec == std::errc() ? result.ptr : nullptr;
}

} // namespace

char *WriteDouble(char *first, char *last, double x, std::chars_format format, int precision) {
    return endOf(std::to_chars(first, last, x, format, precision));
}

char *WriteShortestDouble(char *first, char *last, double x, std::chars_format format) {
    return endOf(std::to_chars(first, last, x, format));
}

char *WriteShortestDouble(char *first, char *last, double x) {
    return endOf(std::to_chars(first, last, x));
}

std::from_chars_result ReadDouble(const char *first, const char *last, double &value) {
    return std::from_chars(first, last, value);
}

} // namespace korvane
