// The parts of C++20 that an older libc++ (Emscripten 3.1.6 ships libc++ 13) lacks, for the
// web build only: floating-point to_chars and from_chars, bit_cast and ranges::sort. Each part
// drops out with a library that has it.
//
// The conversions are built on the C library's printf and strtod, which round correctly in
// Emscripten's musl, so they give what the standard's functions give: the same texts for the
// same precision, the shortest text that reads back for the forms without one.
#pragma once

#include <version>

#if defined(_LIBCPP_VERSION)

#include <charconv>
#include <cstdint>
#include <cstring>
#include <type_traits>

// libc++ 14 brought bit_cast and floating-point to_chars, libc++ 15 the ranges algorithms and
// libc++ 20 floating-point from_chars.
#define KORVANE_COMPAT_BIT_CAST (_LIBCPP_VERSION < 14000)
#define KORVANE_COMPAT_TO_CHARS (_LIBCPP_VERSION < 14000)
#define KORVANE_COMPAT_RANGES_SORT (_LIBCPP_VERSION < 15000)
#define KORVANE_COMPAT_FROM_CHARS (_LIBCPP_VERSION < 200000)

#if KORVANE_COMPAT_RANGES_SORT
#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>
#endif

#if KORVANE_COMPAT_TO_CHARS || KORVANE_COMPAT_FROM_CHARS
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#endif

namespace std {

#if KORVANE_COMPAT_BIT_CAST
// clang-format 14 breaks a requires clause apart.
// clang-format off
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
             is_trivially_copyable_v<From> && is_trivially_constructible_v<To>)
To bit_cast(const From &from) noexcept {
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}
// clang-format on
#endif

#if KORVANE_COMPAT_RANGES_SORT
namespace ranges {
namespace korvane_compat {

// A stable sort: ties keep their order, as they do in libstdc++'s sort of the short ranges
// (up to 16 elements, which it sorts by insertion) that the calculation sorts.
struct SortFunction {
    template <random_access_iterator I, sentinel_for<I> S, class Comp = ranges::less,
              class Proj = identity>
    I operator()(I first, S last, Comp comp = {}, Proj proj = {}) const {
        const I end = ranges::next(first, last);
        std::stable_sort(first, end, [&comp, &proj](auto &&a, auto &&b) {
            return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
        });
        return end;
    }

    template <random_access_range R, class Comp = ranges::less, class Proj = identity>
    borrowed_iterator_t<R> operator()(R &&range, Comp comp = {}, Proj proj = {}) const {
        return (*this)(ranges::begin(range), ranges::end(range), std::move(comp), std::move(proj));
    }
};

} // namespace korvane_compat

inline constexpr korvane_compat::SortFunction sort{};
} // namespace ranges
#endif

} // namespace std

#if KORVANE_COMPAT_TO_CHARS || KORVANE_COMPAT_FROM_CHARS
namespace korvane_compat {

// Reads a text that printf wrote back, in the C locale's notation that printf and strtod share.
inline double readBack(const char *text) {
    return std::strtod(text, nullptr);
}

// Copies [text, text + size) to [first, last), or tells that it does not fit.
inline std::to_chars_result copyOut(char *first, char *last, const char *text, std::size_t size) {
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
inline int shortestScientific(double x, char (&text)[bufferSize]) {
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

inline Decimal decimalOf(const char *scientific) {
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
inline int writeFixed(const Decimal &d, bool negative, char (&text)[bufferSize]) {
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

inline bool isLargeInteger(double x) {
    return std::fabs(x) >= 9007199254740992.0; // 2^53: every such double is an integer
}

// The shortest fixed text that reads back, except that an integer beyond 2^53 is written
// with its exact digits, as the standard libraries write it.
inline int shortestFixed(double x, char (&text)[bufferSize]) {
    if (isLargeInteger(x))
        return std::snprintf(text, bufferSize, "%.0f", x);
    char scientific[bufferSize];
    shortestScientific(std::fabs(x), scientific);
    return writeFixed(decimalOf(scientific), std::signbit(x), text);
}

inline std::to_chars_result nonFinite(char *first, char *last, double x) {
    const char *text =
        std::isnan(x) ? (std::signbit(x) ? "-nan" : "nan") : (x < 0 ? "-inf" : "inf");
    return copyOut(first, last, text, std::strlen(text));
}

// A hexadecimal form of printf without its "0x".
inline std::to_chars_result hexOut(char *first, char *last, const char *text, int size) {
    char unprefixed[bufferSize];
    int n = 0;
    for (int i = 0; i < size; ++i) {
        if (text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            ++i;
            continue;
        }
        unprefixed[n++] = text[i];
    }
    return copyOut(first, last, unprefixed, static_cast<std::size_t>(n));
}

// A subnormal x in the hexadecimal form of the standard libraries, which keep the exponent
// -1022 and a leading 0 where the C library normalises ("0.0000000000001p-1022", not
// "1p-1074"): its 13 fraction digits, rounded to precision digits (half to even) unless
// precision is negative, which keeps them without trailing zeros.
inline std::to_chars_result subnormalHex(char *first, char *last, double x, int precision) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    int lead = 0;
    int digits = 13;
    if (precision < 0) {
        while (fraction % 16 == 0) {
            fraction /= 16;
            --digits;
        }
    } else if (precision < 13) {
        const int shift = 4 * (13 - precision);
        const std::uint64_t rest = fraction & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        fraction >>= shift;
        if (rest > half || (rest == half && fraction % 2 == 1))
            ++fraction;
        digits = precision;
        if (fraction >> (4 * digits) != 0) { // rounded up to 1.000…
            lead = 1;
            fraction = 0;
        }
    }
    char text[bufferSize];
    int size = 0;
    if (std::signbit(x))
        text[size++] = '-';
    text[size++] = static_cast<char>('0' + lead);
    const int shown = precision < 0 ? digits : precision;
    if (shown > 0)
        text[size++] = '.';
    for (int i = 0; i < shown; ++i) {
        const int shift = 4 * (digits - 1 - i);
        text[size++] = i < digits ? "0123456789abcdef"[(fraction >> shift) & 15] : '0';
    }
    std::memcpy(text + size, "p-1022", 6);
    return copyOut(first, last, text, static_cast<std::size_t>(size + 6));
}

inline bool isSubnormal(double x) {
    return x != 0.0 && std::fabs(x) < 2.2250738585072014e-308;
}

} // namespace korvane_compat
#endif

namespace std {

#if KORVANE_COMPAT_TO_CHARS
// The shortest text in the format given that reads back as value.
inline to_chars_result to_chars(char *first, char *last, double value, chars_format fmt) {
    using namespace korvane_compat;
    if (!std::isfinite(value))
        return nonFinite(first, last, value);
    char text[bufferSize];
    int size = 0;
    switch (fmt) {
    case chars_format::scientific:
        size = shortestScientific(value, text);
        break;
    case chars_format::fixed:
        size = shortestFixed(value, text);
        break;
    case chars_format::hex:
        if (isSubnormal(value))
            return subnormalHex(first, last, value, -1);
        size = std::snprintf(text, bufferSize, "%a", value);
        return hexOut(first, last, text, size);
    case chars_format::general:
    default: {
        // %g's choice at its default precision, with the shortest digits: fixed while
        // -4 <= exponent < 6.
        size = shortestScientific(value, text);
        const Decimal d = decimalOf(text[0] == '-' ? text + 1 : text);
        if (d.exponent >= -4 && d.exponent < 6)
            size = writeFixed(d, std::signbit(value), text);
        break;
    }
    }
    return copyOut(first, last, text, static_cast<std::size_t>(size));
}

// The shortest text that reads back as value, fixed or scientific, fixed when they are as long.
inline to_chars_result to_chars(char *first, char *last, double value) {
    using namespace korvane_compat;
    if (!std::isfinite(value))
        return nonFinite(first, last, value);
    char scientific[bufferSize];
    const int scientificSize = shortestScientific(value, scientific);
    const Decimal d = decimalOf(scientific[0] == '-' ? scientific + 1 : scientific);
    char fixed[bufferSize];
    const int fixedSize = isLargeInteger(value) ? std::snprintf(fixed, bufferSize, "%.0f", value)
                                                : writeFixed(d, std::signbit(value), fixed);
    return fixedSize <= scientificSize
               ? copyOut(first, last, fixed, static_cast<std::size_t>(fixedSize))
               : copyOut(first, last, scientific, static_cast<std::size_t>(scientificSize));
}

// printf's %.*e, %.*f, %.*g or %.*a.
inline to_chars_result to_chars(char *first, char *last, double value, chars_format fmt,
                                int precision) {
    using namespace korvane_compat;
    if (!std::isfinite(value))
        return nonFinite(first, last, value);
    if (precision < 0)
        return to_chars(first, last, value, fmt);
    if (fmt == chars_format::hex && isSubnormal(value))
        return subnormalHex(first, last, value, precision);
    const char *format = fmt == chars_format::scientific ? "%.*e"
                       : fmt == chars_format::fixed    ? "%.*f"
                       : fmt == chars_format::hex      ? "%.*a"
                                                       : "%.*g";
    const int size = std::snprintf(nullptr, 0, format, precision, value);
    if (size >= last - first)
        return {last, errc::value_too_large};
    // snprintf writes a terminating zero that the range may not hold: write into a copy.
    char *text = static_cast<char *>(std::malloc(static_cast<std::size_t>(size) + 1));
    if (text == nullptr)
        return {last, errc::value_too_large};
    std::snprintf(text, static_cast<std::size_t>(size) + 1, format, precision, value);
    const to_chars_result result = fmt == chars_format::hex
                                       ? hexOut(first, last, text, size)
                                       : copyOut(first, last, text, static_cast<std::size_t>(size));
    std::free(text);
    return result;
}
#endif

#if KORVANE_COMPAT_FROM_CHARS
// The double nearest to the decimal (or, with chars_format::hex, hexadecimal) number at the
// start of [first, last): an optional minus sign, digits with an optional point, an exponent
// where the format allows one; no leading blanks or plus sign, "inf" and "nan" as strtod reads
// them. A number beyond a double's range gives result_out_of_range and leaves value unchanged.
inline from_chars_result from_chars(const char *first, const char *last, double &value,
                                    chars_format fmt = chars_format::general) {
    const char *p = first;
    if (p != last && *p == '-')
        ++p;
    const auto isDigit = [fmt](char c) {
        if (c >= '0' && c <= '9')
            return true;
        return fmt == chars_format::hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
    };
    // The longest piece that has the form; strtod reads exactly that piece.
    const char *mantissa = p;
    bool anyDigit = false;
    while (p != last && isDigit(*p)) {
        ++p;
        anyDigit = true;
    }
    if (p != last && *p == '.') {
        ++p;
        while (p != last && isDigit(*p)) {
            ++p;
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        // inf, infinity, nan, nan(...), whatever the case of their letters.
        const std::size_t size = static_cast<std::size_t>(last - mantissa);
        char word[16] = {};
        std::memcpy(word, mantissa, size < 15 ? size : 15);
        char *end = nullptr;
        const double special = std::strtod(word, &end);
        if (end == word || (word[0] != 'i' && word[0] != 'I' && word[0] != 'n' && word[0] != 'N'))
            return {first, errc::invalid_argument};
        // "nan(...)" longer than the copy: only "nan" is read.
        value = (mantissa != first) ? -special : special;
        return {mantissa + (end - word), errc()};
    }
    const bool exponentAllowed = fmt != chars_format::fixed;
    const bool exponentRequired = fmt == chars_format::scientific;
    const char exponentLetter = fmt == chars_format::hex ? 'p' : 'e';
    const char *beforeExponent = p;
    bool exponent = false;
    if (exponentAllowed && p != last && (*p == exponentLetter || *p == exponentLetter - 32)) {
        const char *q = p + 1;
        if (q != last && (*q == '+' || *q == '-'))
            ++q;
        if (q != last && *q >= '0' && *q <= '9') {
            while (q != last && *q >= '0' && *q <= '9')
                ++q;
            p = q;
            exponent = true;
        }
    }
    if (exponentRequired && !exponent)
        return {first, errc::invalid_argument};
    if (!exponent)
        p = beforeExponent;
    // strtod wants a terminated text, and "0x" before hexadecimal digits.
    const std::size_t size = static_cast<std::size_t>(p - first);
    char *text = static_cast<char *>(std::malloc(size + 3));
    if (text == nullptr)
        return {first, errc::not_enough_memory};
    char *out = text;
    const char *in = first;
    if (*in == '-')
        *out++ = *in++;
    if (fmt == chars_format::hex) {
        *out++ = '0';
        *out++ = 'x';
    }
    std::memcpy(out, in, static_cast<std::size_t>(p - in));
    out[p - in] = '\0';
    errno = 0;
    const double read = std::strtod(text, nullptr);
    // strtod also says ERANGE for a subnormal result, which from_chars gives as it is; only
    // a result of zero or infinity from digits that are not all zeros is out of range.
    const bool outOfRange = errno == ERANGE && (read == 0.0 || std::isinf(read));
    std::free(text);
    if (outOfRange)
        return {p, errc::result_out_of_range};
    value = read;
    return {p, errc()};
}
#endif

} // namespace std

#endif // _LIBCPP_VERSION
