#include "numbertext.h"

#include "chars.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace korvane {

namespace {

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// A number text taken apart; the mantissa stays in the text, as digits and one separator.
struct Scanned {
    bool negative = false;
    std::u16string_view mantissa;
    std::int64_t firstNonzeroOrder = 0; // power of ten of the leading nonzero digit
    bool allZero = true;
    std::int64_t exponent = 0;
    // The digits from the leading nonzero one on, as an integer while there are at most 15.
    std::uint64_t significand = 0;
    std::int64_t significantDigits = 0;
    std::int64_t fractionDigits = 0;
};

// Exponents far beyond a double's range are all alike; saturating keeps the sums exact.
constexpr std::int64_t exponentCap = 1'000'000'000'000'000LL;

class Scanner {
public:
    Scanner(std::u16string_view text, char16_t separator) : text_(text), separator_(separator) {}

    bool scan(Scanned &out) {
        if (!atEnd() && (peek() == u'+' || peek() == u'-'))
            out.negative = next() == u'-';
        if (!scanMantissa(out) || !scanExponent(out))
            return false;
        return atEnd();
    }

private:
    [[nodiscard]] bool atEnd() const { return pos_ == text_.size(); }
    [[nodiscard]] char16_t peek() const { return AsciiForm(text_[pos_]); }
    char16_t next() { return AsciiForm(text_[pos_++]); }
    [[nodiscard]] bool isSeparator(char16_t c) const { return c == u'.' || c == separator_; }

    bool scanMantissa(Scanned &out) {
        const std::size_t start = pos_;
        std::int64_t integerDigits = 0;
        std::int64_t fractionDigits = 0;
        bool seenSeparator = false;
        while (!atEnd()) {
            const char16_t c = peek();
            if (isDigit(c)) {
                if (c != u'0' && out.allZero) {
                    out.allZero = false;
                    out.firstNonzeroOrder = seenSeparator ? -(fractionDigits + 1) : integerDigits;
                }
                (seenSeparator ? fractionDigits : integerDigits) += 1;
                if (!out.allZero && ++out.significantDigits <= 15)
                    out.significand = out.significand * 10 + static_cast<unsigned>(c - u'0');
            } else if (isSeparator(c) && !seenSeparator) {
                seenSeparator = true;
            } else {
                break;
            }
            ++pos_;
        }
        // The leading digit's order counts from the separator, not from the text's start.
        if (!out.allZero && out.firstNonzeroOrder >= 0)
            out.firstNonzeroOrder = integerDigits - 1 - out.firstNonzeroOrder;
        out.fractionDigits = fractionDigits;
        out.mantissa = text_.substr(start, pos_ - start);
        return integerDigits + fractionDigits > 0;
    }

    bool scanExponent(Scanned &out) {
        if (atEnd() || (peek() != u'e' && peek() != u'E'))
            return true;
        ++pos_;
        bool negative = false;
        if (!atEnd() && (peek() == u'+' || peek() == u'-'))
            negative = next() == u'-';
        bool anyDigit = false;
        while (!atEnd() && isDigit(peek())) {
            out.exponent = std::min(exponentCap, out.exponent * 10 + (next() - u'0'));
            anyDigit = true;
        }
        if (negative)
            out.exponent = -out.exponent;
        return anyDigit;
    }

    std::u16string_view text_;
    char16_t separator_;
    std::size_t pos_ = 0;
};

// Powers of ten that a double holds exactly.
constexpr double exactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Most typed numbers have few digits: an exact integer times or over an exact power of ten
// is rounded once, so it is the correctly rounded value, as from_chars would give it.
bool readExactly(const Scanned &s, double &value) {
    if (s.significantDigits > 15)
        return false;
    const std::int64_t power = s.exponent - s.fractionDigits;
    if (power < -22 || power > 22)
        return false;
    const auto m = static_cast<double>(s.significand);
    value = power >= 0 ? m * exactPowersOfTen[power] : m / exactPowersOfTen[-power];
    return true;
}

NumberReading convertScanned(const Scanned &s) {
    using Kind = NumberReading::Kind;
    const double signedZero = s.negative ? -0.0 : 0.0;
    if (s.allZero)
        return {Kind::Number, signedZero};
    const std::int64_t order = s.firstNonzeroOrder + s.exponent;
    if (order > 400)
        return {Kind::OutOfRange, 0.0};
    if (order < -400)
        return {Kind::Number, signedZero};
    if (double exact = 0.0; readExactly(s, exact))
        return {Kind::Number, s.negative ? -exact : exact};
    // Many digits, or a power beyond the exact ones: from_chars rounds them correctly.
    std::string ascii;
    ascii.reserve(s.mantissa.size() + 24);
    for (const char16_t c : s.mantissa) {
        const char16_t ascii16 = AsciiForm(c);
        ascii.push_back(isDigit(ascii16) ? static_cast<char>(ascii16) : '.');
    }
    ascii += 'e';
    ascii += std::to_string(s.exponent);
    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range)
        return order > 0 ? NumberReading{Kind::OutOfRange, 0.0}
                         : NumberReading{Kind::Number, signedZero};
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return {Kind::NotANumber, 0.0};
    return {Kind::Number, s.negative ? -value : value};
}

// The significant digits of |x| rounded to at most 15, without trailing zeros, and the power
// of ten of the first.
struct Digits {
    char digits[17];
    int count = 0;
    int exponent = 0;
};

Digits digitsOf(const char *begin, const char *end) {
    Digits d;
    const char *e = std::find(begin, end, 'e');
    for (const char *p = begin; p != e; ++p)
        if (*p >= '0' && *p <= '9' && d.count < 17)
            d.digits[d.count++] = *p;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, d.exponent);
    return d;
}

// An exact product of two doubles as the rounded product and its error (Dekker's method,
// which needs the build not to fuse multiply and add).
struct Exact {
    double high;
    double low;
};

Exact split(double a) {
    const double c = 134217729.0 * a; // 2^27 + 1
    const double high = c - (c - a);
    return {high, a - high};
}

Exact exactProduct(double a, double b) {
    const double p = a * b;
    const Exact x = split(a);
    const Exact y = split(b);
    return {p, ((x.high * y.high - p) + x.high * y.low + x.low * y.high) + x.low * y.low};
}

// magnitude × 10^power as a sum of two doubles, near enough to the exact value for the
// 15-digit rounding: the exact product, or the quotient and its exact remainder over 10^-power.
Exact scaleByPowerOfTen(double magnitude, int power) {
    if (power >= 0)
        return exactProduct(magnitude, exactPowersOfTen[power]);
    const double divisor = exactPowersOfTen[-power];
    const double q = magnitude / divisor;
    const Exact back = exactProduct(q, divisor);
    return {q, ((magnitude - back.high) - back.low) / divisor};
}

// Most values have a 15-digit rounding that the scaled value settles at once: it is off by
// far less than 1e-9 from the exact one, so the rounding is certain unless it lies that
// close to a tie; those, and magnitudes beyond exact powers of ten, take the slow road.
bool fifteenDigitsQuickly(double magnitude, Digits &d) {
    constexpr double margin = 1e-9;
    if (!(magnitude >= 1e-8 && magnitude < 1e36))
        return false;
    const int binaryExponent =
        static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
    // floor(log10(magnitude)), or one less: 78913 / 2^18 is just below log10(2).
    int exponent = (binaryExponent * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int power = 14 - exponent;
        if (power < -22 || power > 22)
            return false;
        const Exact scaled = scaleByPowerOfTen(magnitude, power);
        if (scaled.high >= 1e15 || scaled.high < 1e14) { // the estimate was one off
            exponent += scaled.high >= 1e15 ? 1 : -1;
            continue;
        }
        auto whole = static_cast<std::uint64_t>(scaled.high); // positive: truncation is floor
        double fraction = (scaled.high - static_cast<double>(whole)) + scaled.low;
        if (fraction < 0) {
            --whole;
            fraction += 1.0;
        }
        if (fraction > 0.5 - margin && fraction < 0.5 + margin)
            return false;
        std::uint64_t n = whole + (fraction > 0.5 ? 1 : 0);
        if (n == 1'000'000'000'000'000ULL) {
            n /= 10;
            ++exponent;
        }
        // Two halves in 32 bits each are cheaper to take apart than one in 64.
        auto low = static_cast<std::uint32_t>(n % 100'000'000);
        auto high = static_cast<std::uint32_t>(n / 100'000'000);
        for (int i = 14; i >= 7; --i, low /= 10)
            d.digits[i] = static_cast<char>('0' + low % 10);
        for (int i = 6; i >= 0; --i, high /= 10)
            d.digits[i] = static_cast<char>('0' + high % 10);
        d.count = 15;
        d.exponent = exponent;
        return true;
    }
    return false;
}

Digits fifteenDigits(double x) {
    const double magnitude = std::fabs(x);
    Digits d;
    if (!fifteenDigitsQuickly(magnitude, d)) {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, 14)
                             .ptr;
        d = digitsOf(buffer, end);
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

// A number's text while it is written: at most a sign, 15 digits, a separator, four zeros
// and an exponent.
struct NumberBuffer {
    char16_t data[32];
    std::size_t size = 0;

    void push_back(char16_t c) { data[size++] = c; }
    void append(std::size_t n, char16_t c) {
        while (n-- > 0)
            push_back(c);
    }
    [[nodiscard]] std::u16string text() const { return {data, size}; }
};

void writeExponentForm(NumberBuffer &text, const Digits &d, char16_t separator) {
    text.push_back(static_cast<char16_t>(d.digits[0]));
    if (d.count > 1) {
        text.push_back(separator);
        for (int i = 1; i < d.count; ++i)
            text.push_back(static_cast<char16_t>(d.digits[i]));
    }
    text.push_back(u'E');
    text.push_back(d.exponent < 0 ? u'-' : u'+');
    const int power = std::abs(d.exponent);
    if (power < 10)
        text.push_back(u'0');
    char buffer[8];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, power).ptr;
    for (const char *p = buffer; p != end; ++p)
        text.push_back(static_cast<char16_t>(*p));
}

void writeFixedForm(NumberBuffer &text, const Digits &d, char16_t separator) {
    if (d.exponent < 0) {
        text.push_back(u'0');
        text.push_back(separator);
        text.append(static_cast<std::size_t>(-d.exponent - 1), u'0');
        for (int i = 0; i < d.count; ++i)
            text.push_back(static_cast<char16_t>(d.digits[i]));
        return;
    }
    for (int i = 0; i <= d.exponent; ++i)
        text.push_back(i < d.count ? static_cast<char16_t>(d.digits[i]) : u'0');
    if (d.count > d.exponent + 1) {
        text.push_back(separator);
        for (int i = d.exponent + 1; i < d.count; ++i)
            text.push_back(static_cast<char16_t>(d.digits[i]));
    }
}

// x in exponent form with 15 significant digits and no trailing zeros: "3.11516775178343E-04".
NumberBuffer exponentText(double x, char16_t separator) {
    NumberBuffer text;
    if (x < 0)
        text.push_back(u'-');
    writeExponentForm(text, fifteenDigits(x), separator);
    return text;
}

// printf's %.15G, with the separator given.
NumberBuffer defaultText(double x, char16_t separator) {
    NumberBuffer text;
    if (x == 0.0) {
        text.push_back(u'0');
        return text;
    }
    if (!std::isfinite(x)) {
        for (const char16_t c : std::u16string_view(std::isnan(x) ? u"NAN"
                                                    : x < 0       ? u"-INF"
                                                                  : u"INF"))
            text.push_back(c);
        return text;
    }
    const Digits digits = fifteenDigits(x);
    if (x < 0)
        text.push_back(u'-');
    // Fixed notation while the exponent lies in [-4, 15), else exponent form.
    if (digits.exponent < -4 || digits.exponent >= 15)
        writeExponentForm(text, digits, separator);
    else
        writeFixedForm(text, digits, separator);
    return text;
}

// Cuts the mantissa to n characters, but never into its sign and integer digits; an
// exponent is kept whole.
void cutText(NumberBuffer &text, std::size_t n, char16_t separator) {
    const std::u16string_view whole(text.data, text.size);
    const std::size_t mantissaEnd = std::min(whole.find(u'E'), whole.size());
    const std::size_t integerEnd = std::min(whole.find(separator), mantissaEnd);
    const std::size_t kept = integerEnd > n ? integerEnd : std::min(n, mantissaEnd);
    std::copy(text.data + mantissaEnd, text.data + text.size, text.data + kept);
    text.size -= mantissaEnd - kept;
}

bool hasNonzeroDigit(const NumberBuffer &text) {
    return std::any_of(text.data, text.data + text.size,
                       [](char16_t c) { return c >= u'1' && c <= u'9'; });
}

} // namespace

NumberReading TextToNumber(std::u16string_view text, char16_t decimalSeparator) {
    Scanned scanned;
    if (!Scanner(TrimBlanks(text), decimalSeparator).scan(scanned))
        return {NumberReading::Kind::NotANumber, 0.0};
    return convertScanned(scanned);
}

std::u16string NumberToText(double x, char16_t decimalSeparator) {
    return defaultText(x, decimalSeparator).text();
}

std::u16string CutNumberText(double x, std::size_t n, char16_t decimalSeparator,
                             std::u16string_view suffix) {
    NumberBuffer cut = defaultText(x, decimalSeparator);
    cutText(cut, n, decimalSeparator);
    if (x != 0.0 && std::isfinite(x) && !hasNonzeroDigit(cut)) {
        cut = exponentText(x, decimalSeparator);
        cutText(cut, n, decimalSeparator);
    }
    std::u16string text;
    text.reserve(cut.size + suffix.size());
    text.append(cut.data, cut.size).append(suffix);
    return text;
}

} // namespace korvane
