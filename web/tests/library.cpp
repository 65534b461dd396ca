// Writes what the calculation's conversions of doubles (calc/numbers/doubletext.h) give for a fixed
// table of doubles and texts, one conversion a line. Built natively on the desktop's standard
// library and for the web on its C library, the two outputs must be the same byte for byte.
#include "calc/numbers/doubletext.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Text for the outcome of a reading, so that the error is compared by name and not by the
// platform's own error number.
std::string errorName(std::errc error) {
    // Success is the value-initialised errc, which has no enumerator to name in a case label, so
    // it is tested before the switch.
    if (error == std::errc())
        return "ok";
    switch (error) {
    case std::errc::invalid_argument:
        return "invalid";
    case std::errc::result_out_of_range:
        return "range";
    case std::errc::value_too_large:
        return "too large";
    default:
        return "other";
    }
}

const char *formatName(std::chars_format fmt) {
    switch (fmt) {
    case std::chars_format::scientific:
        return "scientific";
    case std::chars_format::fixed:
        return "fixed";
    default:
        return "general";
    }
}

constexpr std::chars_format formats[] = {std::chars_format::general, std::chars_format::scientific,
                                         std::chars_format::fixed};

// The bit pattern tells apart what a printed number may not: 0.0 from -0.0, one NaN from another,
// and neighbouring doubles.
std::uint64_t bitsOf(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double fromBits(std::uint64_t bits) {
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// A null end means that the text did not fit. The length is then 0, so printf reads nothing from a
// buffer that may hold the text of an earlier call. Otherwise the length comes from end, because
// the text needs no closing zero.
void printText(const char *what, double x, const char *begin, const char *end) {
    std::printf("%016" PRIx64 " %s %s %.*s\n", bitsOf(x), what, end ? "ok" : "too large",
                end ? static_cast<int>(end - begin) : 0, begin);
}

// Prints 35 lines for a double: the plain shortest form, the shortest in 3 formats, 3 formats at
// 10 precisions, and the range that is too short. The longest fixed text, 309 digits, a point and
// 25 decimals, is far below the buffer's 2000 characters.
void writeDouble(double x) {
    static char buffer[2000];
    char *const end = buffer + sizeof buffer;
    printText("shortest", x, buffer, korvane::WriteShortestDouble(buffer, end, x));
    for (const std::chars_format fmt : formats)
        printText(formatName(fmt), x, buffer, korvane::WriteShortestDouble(buffer, end, x, fmt));
    for (const std::chars_format fmt : formats)
        for (const int precision : {0, 1, 2, 5, 6, 14, 15, 16, 17, 25}) {
            const std::string what = std::string(formatName(fmt)) + "." + std::to_string(precision);
            printText(what.c_str(), x, buffer,
                      korvane::WriteDouble(buffer, end, x, fmt, precision));
        }
    // A range too short for the text.
    char small[3];
    // A finite double with 14 decimals takes at least 20 characters, as 1.00000000000000e+00 does,
    // so three characters reach the path for a text that does not fit.
    printText(
        "short range", x, small,
        korvane::WriteDouble(small, small + sizeof small, x, std::chars_format::scientific, 14));
}

void readText(const std::string &text) {
    double value = 7.0; // stays where the reading fails
    const auto [ptr, ec] = korvane::ReadDouble(text.data(), text.data() + text.size(), value);
    // The offset shows how much of the text was taken, and the bits show the value exactly. A
    // reading that leaves value alone prints 401c000000000000, the bits of 7.0.
    std::printf("[%s] %s %td %016" PRIx64 "\n", text.c_str(), errorName(ec).c_str(),
                ptr - text.data(), bitsOf(value));
}

std::vector<double> doubles() {
    using limits = std::numeric_limits<double>;
    // clang-format off
    std::vector<double> xs = {0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 2.5, 1e15, 1e16, 1e21, 1e22, 1e23,
                              123456789012345680.0, 9007199254740992.0, 9007199254740994.0,
                              1152921504606846976.0, 12499.999999999998, 14641.288433382138,
                              14.6412884, 3115.16775, 149253.731, 1.3e-6, 0.29, 1e-5, 1.5e-5,
                              9.5, 0.95, 99999.5, 1e100, 1.7976931348623157e308, limits::min(),
                              limits::denorm_min(), 4.9e-324, 2.2250738585072009e-308,
                              limits::infinity(), -limits::infinity(), limits::quiet_NaN()};
    // clang-format on
    std::mt19937_64 bits(20261222);
    for (int i = 0; i < 600; ++i) {
        const auto x = fromBits(bits());
        if (std::isfinite(x))
            xs.push_back(x);
    }
    for (int i = 0; i < 40; ++i) // subnormals
        xs.push_back(fromBits(bits() >> 12) * (i % 2 == 1 ? 1 : -1));
    // Values of few digits at every scale, as the calculation's results are.
    for (int i = 0; i < 600; ++i) {
        const auto digits = static_cast<double>(bits() % 10'000'000);
        const int power = static_cast<int>(bits() % 60) - 30;
        // The scale by products of exact doubles, the same in every build: a library's pow
        // may differ from another's in the last bit.
        double scale = 1.0;
        for (int k = 0; k < std::abs(power); ++k)
            scale *= 10.0;
        xs.push_back((power < 0 ? digits / scale : digits * scale) * (bits() % 2 == 1 ? 1 : -1));
    }
    return xs;
}

std::vector<std::string> texts() {
    // clang-format off
    std::vector<std::string> ts = {
        "", "-", ".", "-.", "0", "-0", "1", "1.", ".5", "-.5", "1e", "1e+", "1e5", "1E-5", "+1",
        " 1", "1x", "inf", "-inf", "INFINITY", "infinit", "nan", "NaN", "nan(123)", "-nan",
        "0x1p3", "1p3", "ff", "1.8p+1", "0.29", "149253731.", "14641.2884", "4.7e-9", "1e308",
        "1.7976931348623157e308", "1.7976931348623159e308", "2e308", "1e-320", "4.9e-324",
        "2.4703282292062327e-324", "2.4703282292062328e-324", "1e-400", "-1e-400", "1e400",
        "0.000000000000000000000000000000000000000000001", "123456789012345678901234567890",
        "9007199254740993", "9007199254740993.0000000000000001",
        "2.2250738585072011e-308", "2.2250738585072012e-308", "0e999999999", "1e-999999999"};
    // clang-format on
    std::mt19937_64 bits(1525);
    const char alphabet[] = "0123456789.eE+-";
    for (int i = 0; i < 800; ++i) {
        std::string t;
        const int length = 1 + static_cast<int>(bits() % 24);
        const bool wellFormed = i % 2 == 0;
        if (wellFormed) {
            // Digits, maybe a point, maybe an exponent: the forms the calculation reads.
            if (bits() % 3 == 0)
                t += '-';
            for (int k = 0; k < length; ++k)
                t += static_cast<char>('0' + bits() % 10);
            // The point goes 0 to length - 1 places before the end, so at least one digit stays in
            // front of it. With "-123" and a draw of 1 it is inserted at 3, giving "-12.3".
            if (bits() % 2 == 1)
                t.insert(t.size() - bits() % length, 1, '.');
            if (bits() % 2 == 1)
                t.append(1, 'e').append(std::to_string(static_cast<int>(bits() % 700) - 350));
        } else {
            // Any order of the characters a number can hold, mostly malformed, to compare where
            // reading stops. The - 1 leaves out the closing zero of the array.
            for (int k = 0; k < length; ++k)
                t += alphabet[bits() % (sizeof alphabet - 1)];
        }
        ts.push_back(t);
    }
    // Texts of doubles and of the midpoints between neighbours, which must round to even.
    std::mt19937_64 more(3525);
    for (int i = 0; i < 300; ++i) {
        // Shifting by 2 clears the sign and the top exponent bit, so x is finite, not negative and
        // below 2.
        const auto x = fromBits(more() >> 2);
        char buffer[64];
        // 17 significant digits are enough to tell any double from its neighbours.
        std::snprintf(buffer, sizeof buffer, "%.17g", x);
        ts.emplace_back(buffer);
        std::snprintf(buffer, sizeof buffer, "%.40e",
                      x + (std::nextafter(x, INFINITY) - x) / 2); // not exact: near a midpoint
        ts.emplace_back(buffer);
    }
    return ts;
}

} // namespace

int main() {
    for (const double x : doubles())
        writeDouble(x);
    for (const std::string &t : texts())
        readText(t);
    return 0;
}
