#include "numbertext.h"

#include "chars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace korvane {

namespace {

constexpr char16_t ideographicSpace = u'\u3000';

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == ideographicSpace;
}

// A Chinese input method often types full-width forms; they mean the ASCII ones.
char16_t toAsciiForm(char16_t c) {
    if (c >= u'\uFF10' && c <= u'\uFF19')
        return static_cast<char16_t>(u'0' + (c - u'\uFF10'));
    switch (c) {
    case u'\uFF0B':
        return u'+';
    case u'\uFF0D':
        return u'-';
    case u'\uFF0E':
        return u'.';
    case u'\uFF25':
        return u'E';
    case u'\uFF45':
        return u'e';
    default:
        return c;
    }
}

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// A number text taken apart, its mantissa in ASCII with '.' as separator.
struct Scanned {
    bool negative = false;
    std::string mantissa;
    std::int64_t firstNonzeroOrder = 0; // power of ten of the leading nonzero digit
    bool allZero = true;
    std::int64_t exponent = 0;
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
    bool atEnd() const { return pos_ == text_.size(); }
    char16_t peek() const { return toAsciiForm(text_[pos_]); }
    char16_t next() { return toAsciiForm(text_[pos_++]); }
    bool isSeparator(char16_t c) const { return c == u'.' || c == separator_; }

    bool scanMantissa(Scanned &out) {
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
                out.mantissa.push_back(static_cast<char>(c));
            } else if (isSeparator(c) && !seenSeparator) {
                seenSeparator = true;
                out.mantissa.push_back('.');
            } else {
                break;
            }
            ++pos_;
        }
        // The leading digit's order counts from the separator, not from the text's start.
        if (!out.allZero && out.firstNonzeroOrder >= 0)
            out.firstNonzeroOrder = integerDigits - 1 - out.firstNonzeroOrder;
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

std::u16string_view trimBlanks(std::u16string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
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
    std::string ascii = s.mantissa;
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

std::u16string widen(std::string_view ascii, char16_t separator) {
    std::u16string out;
    out.reserve(ascii.size());
    for (const char c : ascii) {
        if (c == '.')
            out.push_back(separator);
        else if (c == 'e')
            out.push_back(u'E');
        else
            out.push_back(static_cast<char16_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
    }
    return out;
}

// x in exponent form with 15 significant digits and no trailing zeros: "3.11516775178343E-04".
std::u16string exponentText(double x, char16_t separator) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
    std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    std::size_t mantissaEnd = e;
    while (mantissaEnd > 0 && text[mantissaEnd - 1] == '0')
        --mantissaEnd;
    if (mantissaEnd > 0 && text[mantissaEnd - 1] == '.')
        --mantissaEnd;
    text.erase(mantissaEnd, e - mantissaEnd);
    return widen(text, separator);
}

// Cuts a mantissa to n characters, but never into its sign and integer digits.
std::u16string cutMantissa(std::u16string_view mantissa, std::size_t n, char16_t separator) {
    const std::size_t integerEnd = std::min(mantissa.find(separator), mantissa.size());
    if (integerEnd > n)
        return std::u16string(mantissa.substr(0, integerEnd));
    return std::u16string(LeftChars(mantissa, n));
}

// Cuts a text with or without an exponent; the exponent is always kept whole.
std::u16string cutText(std::u16string_view text, std::size_t n, char16_t separator) {
    const std::size_t e = text.find(u'E');
    if (e == std::u16string_view::npos)
        return cutMantissa(text, n, separator);
    return cutMantissa(text.substr(0, e), n, separator) + std::u16string(text.substr(e));
}

bool hasNonzeroDigit(std::u16string_view text) {
    for (const char16_t c : text)
        if (c >= u'1' && c <= u'9')
            return true;
    return false;
}

} // namespace

NumberReading TextToNumber(std::u16string_view text, char16_t decimalSeparator) {
    Scanned scanned;
    if (!Scanner(trimBlanks(text), decimalSeparator).scan(scanned))
        return {NumberReading::Kind::NotANumber, 0.0};
    return convertScanned(scanned);
}

std::u16string NumberToText(double x, char16_t decimalSeparator) {
    if (x == 0.0)
        return u"0";
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
    return widen(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                 decimalSeparator);
}

std::u16string CutNumberText(double x, std::size_t n, char16_t decimalSeparator) {
    const std::u16string text = NumberToText(x, decimalSeparator);
    std::u16string cut = cutText(text, n, decimalSeparator);
    if (x != 0.0 && std::isfinite(x) && !hasNonzeroDigit(cut))
        cut = cutText(exponentText(x, decimalSeparator), n, decimalSeparator);
    return cut;
}

} // namespace korvane
