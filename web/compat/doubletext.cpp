// The seam of the calculation's conversions of doubles, for the web build: its libc++ (13, in
// Emscripten 3.1.6) has no floating-point to_chars or from_chars. They are built on the C
// library's printf and strtod, which round correctly in Emscripten's musl, so they give what
// the standard's functions give: the same texts for the same precision, the shortest text that
// reads back for the forms without one. web/tests/library.cpp holds the two builds to that.
#include "calc/numbers/doubletext.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace korvane {

namespace {

// Reads a text that printf wrote back, in the C locale's notation that printf and strtod share.
double readBack(const char *text) {
    return std::strtod(text, nullptr);
}

// Copies [text, text + size) to [first, last), or tells that it does not fit.
std::to_chars_result copyOut(char *first, char *last, const char *text, std::size_t size) {
    if (static_cast<std::size_t>(last - first) < size)
        return {last, std::errc::value_too_large};
    std::memcpy(first, text, size);
    return {first + size, std::errc()};
}

// The longest text printf writes for a double with a precision up to 17, or for %.0f of the
// largest double (309 digits).
constexpr int bufferSize = 400;

// x with the smallest number of significant digits that reads back as x (1 to 17), in
// printf's %.*e form.
int shortestScientific(double x, char (&text)[bufferSize]) {
    for (int digits = 1; digits < 17; ++digits) {
        const int size = std::snprintf(text, bufferSize, "%.*e", digits - 1, x);
        if (readBack(text) == x)
            return size;
    }
    return std::snprintf(text, bufferSize, "%.16e", x);
}

// Splits printf's %e text of a positive x into its digits (the point dropped) and exponent.
struct Decimal {
    char digits[20];
    int count = 0;
    int exponent = 0;
};

Decimal decimalOf(const char *scientific) {
    Decimal d;
    const char *p = scientific;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits[d.count++] = *p;
    d.exponent = std::atoi(p + 1);
    return d;
}

// The digits of d in fixed notation: zeros where the digits end before the point, "0." and
// zeros where they start after it.
int writeFixed(const Decimal &d, bool negative, char (&text)[bufferSize]) {
    int size = 0;
    if (negative)
        text[size++] = '-';
    if (d.exponent < 0) {
        text[size++] = '0';
        text[size++] = '.';
        for (int i = -1; i > d.exponent; --i)
            text[size++] = '0';
        for (int i = 0; i < d.count; ++i)
            text[size++] = d.digits[i];
        return size;
    }
    for (int i = 0; i <= d.exponent; ++i)
        text[size++] = i < d.count ? d.digits[i] : '0';
    if (d.count > d.exponent + 1) {
        text[size++] = '.';
        for (int i = d.exponent + 1; i < d.count; ++i)
            text[size++] = d.digits[i];
    }
    return size;
}

bool isLargeInteger(double x) {
    return std::fabs(x) >= 9007199254740992.0; // 2^53: every such double is an integer
}

// The shortest fixed text that reads back, except that an integer beyond 2^53 is written
// with its exact digits, as the standard libraries write it.
int shortestFixed(double x, char (&text)[bufferSize]) {
    if (isLargeInteger(x))
        return std::snprintf(text, bufferSize, "%.0f", x);
    char scientific[bufferSize];
    shortestScientific(std::fabs(x), scientific);
    return writeFixed(decimalOf(scientific), std::signbit(x), text);
}

std::to_chars_result nonFinite(char *first, char *last, double x) {
    const char *text =
        std::isnan(x) ? (std::signbit(x) ? "-nan" : "nan") : (x < 0 ? "-inf" : "inf");
    return copyOut(first, last, text, std::strlen(text));
}

char *endOf(std::to_chars_result result) {
    return result.ec == std::errc() ? result.ptr : nullptr;
}

} // namespace

char *WriteShortestDouble(char *first, char *last, double x, std::chars_format format) {
    if (!std::isfinite(x))
        return endOf(nonFinite(first, last, x));
    char text[bufferSize];
    int size = 0;
    if (format == std::chars_format::scientific) {
        size = shortestScientific(x, text);
    } else if (format == std::chars_format::fixed) {
        size = shortestFixed(x, text);
    } else {
        // %g's choice at its default precision, with the shortest digits: fixed while
        // -4 <= exponent < 6.
        size = shortestScientific(x, text);
        const Decimal d = decimalOf(text[0] == '-' ? text + 1 : text);
        if (d.exponent >= -4 && d.exponent < 6)
            size = writeFixed(d, std::signbit(x), text);
    }
    return endOf(copyOut(first, last, text, static_cast<std::size_t>(size)));
}

char *WriteShortestDouble(char *first, char *last, double x) {
    if (!std::isfinite(x))
        return endOf(nonFinite(first, last, x));
    char scientific[bufferSize];
    const int scientificSize = shortestScientific(x, scientific);
    const Decimal d = decimalOf(scientific[0] == '-' ? scientific + 1 : scientific);
    char fixed[bufferSize];
    const int fixedSize = isLargeInteger(x) ? std::snprintf(fixed, bufferSize, "%.0f", x)
                                            : writeFixed(d, std::signbit(x), fixed);
    return fixedSize <= scientificSize
               ? endOf(copyOut(first, last, fixed, static_cast<std::size_t>(fixedSize)))
               : endOf(copyOut(first, last, scientific, static_cast<std::size_t>(scientificSize)));
}

char *WriteDouble(char *first, char *last, double x, std::chars_format format, int precision) {
    if (!std::isfinite(x))
        return endOf(nonFinite(first, last, x));
    if (precision < 0)
        return WriteShortestDouble(first, last, x, format);
    const char *pattern = format == std::chars_format::scientific ? "%.*e"
                          : format == std::chars_format::fixed    ? "%.*f"
                                                                  : "%.*g";
    const int size = std::snprintf(nullptr, 0, pattern, precision, x);
    if (size >= last - first)
        return nullptr;
    // snprintf writes a terminating zero that the range may not hold: write into a copy.
    char *text = static_cast<char *>(std::malloc(static_cast<std::size_t>(size) + 1));
    if (text == nullptr)
        return nullptr;
    std::snprintf(text, static_cast<std::size_t>(size) + 1, pattern, precision, x);
    char *const end = endOf(copyOut(first, last, text, static_cast<std::size_t>(size)));
    std::free(text);
    return end;
}

// The double nearest to the decimal number at the start of [first, last): an optional minus
// sign, digits with an optional point, an exponent; no leading blanks or plus sign, "inf" and
// "nan" as strtod reads them. A number beyond a double's range gives result_out_of_range and
// leaves value unchanged.
std::from_chars_result ReadDouble(const char *first, const char *last, double &value) {
    const char *p = first;
    if (p != last && *p == '-')
        ++p;
    const auto decimalDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The longest piece that has the form; strtod reads exactly that piece.
    const char *mantissa = p;
    bool anyDigit = false;
    while (p != last && decimalDigit(*p)) {
        ++p;
        anyDigit = true;
    }
    if (p != last && *p == '.') {
        ++p;
        while (p != last && decimalDigit(*p)) {
            ++p;
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        // inf, infinity, nan, nan(...), whatever the case of their letters.
        const auto size = static_cast<std::size_t>(last - mantissa);
        char word[16] = {};
        std::memcpy(word, mantissa, size < 15 ? size : 15);
        char *end = nullptr;
        const double special = std::strtod(word, &end);
        if (end == word || (word[0] != 'i' && word[0] != 'I' && word[0] != 'n' && word[0] != 'N'))
            return {first, std::errc::invalid_argument};
        // "nan(...)" longer than the copy: only "nan" is read.
        value = (mantissa != first) ? -special : special;
        return {mantissa + (end - word), std::errc()};
    }
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char *q = p + 1;
        if (q != last && (*q == '+' || *q == '-'))
            ++q;
        if (q != last && decimalDigit(*q)) {
            while (q != last && decimalDigit(*q))
                ++q;
            p = q;
        }
    }
    // strtod wants a terminated text.
    const auto size = static_cast<std::size_t>(p - first);
    char *text = static_cast<char *>(std::malloc(size + 1));
    if (text == nullptr)
        return {first, std::errc::not_enough_memory};
    std::memcpy(text, first, size);
    text[size] = '\0';
    errno = 0;
    const double read = std::strtod(text, nullptr);
    // strtod also says ERANGE for a subnormal result, which from_chars gives as it is; only
    // a result of zero or infinity from digits that are not all zeros is out of range.
    const bool outOfRange = errno == ERANGE && (read == 0.0 || std::isinf(read));
    std::free(text);
    if (outOfRange)
        return {p, std::errc::result_out_of_range};
    value = read;
    return {p, std::errc()};
}

} // namespace korvane
