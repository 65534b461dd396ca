#include "calc/numbers/numbertext.h"

#include "calc/numbers/chars.h"
#include "calc/numbers/doubletext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace korvane {

namespace {

// A number text in the form from_chars reads: an optional '-', ASCII digits with at most
// one '.', then 'e' and the exponent if the text has one.
struct Scanned {
    std::string ascii;
    bool negative = false;
    bool allZero = true;
    // The power of ten of the leading nonzero digit, before the exponent.
    std::int64_t leadingPower = 0;
    std::size_t exponentStart = 0; // where the exponent's digits begin in ascii, 0 if none
};

// The parts in the form from_chars reads, with what tells a number too large for a double from
// one too small: the separator becomes '.', and a '+' goes, since from_chars takes no plus.
Scanned asciiOf(const DecimalText &parts) {
    Scanned out;
    out.ascii.reserve(parts.integerDigits.size() + parts.fractionDigits.size() +
                      parts.exponentDigits.size() + 4);
    out.negative = parts.negative;
    if (parts.negative)
        out.ascii.push_back('-');
    std::int64_t integerDigits = 0; // from the leading nonzero one on
    std::int64_t leadingZeros = 0;  // of the fraction, before its first nonzero digit
    for (const char16_t digit : parts.integerDigits) {
        const char16_t c = AsciiForm(digit);
        if (c != u'0')
            out.allZero = false;
        if (!out.allZero)
            ++integerDigits;
        out.ascii.push_back(static_cast<char>(c));
    }
    if (parts.hasSeparator)
        out.ascii.push_back('.');
    for (const char16_t digit : parts.fractionDigits) {
        const char16_t c = AsciiForm(digit);
        if (c != u'0')
            out.allZero = false;
        else if (out.allZero)
            ++leadingZeros;
        out.ascii.push_back(static_cast<char>(c));
    }
    out.leadingPower = integerDigits > 0 ? integerDigits - 1 : -(leadingZeros + 1);
    if (parts.hasExponent) {
        out.ascii.push_back('e');
        if (parts.negativeExponent)
            out.ascii.push_back('-');
        out.exponentStart = out.ascii.size();
        for (const char16_t digit : parts.exponentDigits)
            out.ascii.push_back(static_cast<char>(AsciiForm(digit)));
    }
    return out;
}

// Whether a number that from_chars finds beyond a double is too large rather than too small
// for one: its leading digit stands at a positive power of ten once the exponent is added.
bool tooLarge(const Scanned &s) {
    if (s.exponentStart == 0)
        return s.leadingPower > 0;
    const char *begin = s.ascii.data() + s.exponentStart;
    const bool negative = begin[-1] == '-';
    std::int64_t exponent = 0;
    const auto [end, error] = std::from_chars(begin, s.ascii.data() + s.ascii.size(), exponent);
    if (error == std::errc::result_out_of_range) // beyond any mantissa's length
        return !negative;
    // leadingPower + exponent > 0, written so that the sum cannot overflow.
    return negative ? s.leadingPower > exponent : exponent > -s.leadingPower;
}

NumberReading convertScanned(const Scanned &s) {
    using Kind = NumberReading::Kind;
    double value = 0.0;
    const char *last = s.ascii.data() + s.ascii.size();
    const auto [end, error] = ReadDouble(s.ascii.data(), last, value);
    if (error == std::errc::result_out_of_range)
        return tooLarge(s) ? NumberReading{Kind::OutOfRange, 0.0}
                           : NumberReading{Kind::Number, s.negative ? -0.0 : 0.0, true};
    if (error != std::errc() || end != last)
        return {Kind::NotANumber, 0.0};
    return {Kind::Number, value};
}

// A number's text while it is written: at most a sign, 15 digits, a separator, four zeros
// and an exponent.
struct NumberBuffer {
    char16_t data[32];
    std::size_t size = 0;

    void push_back(char16_t c) { data[size++] = c; }
};

// x as to_chars writes it in the given format and precision, which is what printf writes for
// the matching conversion ("%.15G" for general and 15), the exponent letter upper-cased and
// the decimal separator given.
NumberBuffer formatted(double x, std::chars_format format, int precision, char16_t separator) {
    char ascii[sizeof(NumberBuffer::data)];
    const char *end = WriteDouble(ascii, ascii + sizeof ascii, x, format, precision);
    NumberBuffer text;
    for (const char *p = ascii; p != end; ++p) {
        const char c = *p;
        text.push_back(c == '.'               ? separator
                       : c >= 'a' && c <= 'z' ? static_cast<char16_t>(c - 'a' + 'A')
                                              : static_cast<char16_t>(c));
    }
    return text;
}

// x in exponent form with 15 significant digits and no trailing zeros: "3.11516775178343E-04".
NumberBuffer exponentText(double x, char16_t separator) {
    NumberBuffer text = formatted(x, std::chars_format::scientific, 14, separator);
    const std::u16string_view whole(text.data, text.size);
    const std::size_t exponent = whole.find(u'E');
    std::size_t mantissaEnd = whole.find_last_not_of(u'0', exponent - 1) + 1;
    if (text.data[mantissaEnd - 1] == separator)
        --mantissaEnd;
    std::copy(text.data + exponent, text.data + text.size, text.data + mantissaEnd);
    text.size -= exponent - mantissaEnd;
    return text;
}

// printf's %.15G, with the separator given; zero of either sign is "0", any NaN "NAN".
NumberBuffer defaultText(double x, char16_t separator) {
    if (x == 0.0)
        x = 0.0;
    else if (std::isnan(x))
        x = std::fabs(x);
    return formatted(x, std::chars_format::general, 15, separator);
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

std::optional<DecimalText> ScanDecimal(std::u16string_view text, char16_t decimalSeparator) {
    DecimalText parts;
    std::size_t pos = 0;
    const auto at = [&text, &pos](auto... wanted) {
        return pos < text.size() && ((AsciiForm(text[pos]) == wanted) || ...);
    };
    const auto digits = [&text, &pos] {
        const std::size_t start = pos;
        while (pos < text.size() && IsDigit(AsciiForm(text[pos])))
            ++pos;
        return text.substr(start, pos - start);
    };
    if (at(u'+', u'-')) {
        parts.hasSign = true;
        parts.negative = at(u'-');
        ++pos;
    }
    parts.integerDigits = digits();
    if (at(u'.', decimalSeparator)) {
        parts.hasSeparator = true;
        ++pos;
        parts.fractionDigits = digits();
    }
    if (parts.integerDigits.empty() && parts.fractionDigits.empty())
        return std::nullopt;
    if (at(u'e', u'E')) {
        parts.hasExponent = true;
        ++pos;
        if (at(u'+', u'-')) {
            parts.negativeExponent = at(u'-');
            ++pos;
        }
        parts.exponentDigits = digits();
        if (parts.exponentDigits.empty())
            return std::nullopt;
    }
    if (pos != text.size())
        return std::nullopt;
    return parts;
}

NumberReading TextToNumber(std::u16string_view text, char16_t decimalSeparator) {
    const std::optional<DecimalText> parts = ScanDecimal(TrimBlanks(text), decimalSeparator);
    if (!parts)
        return {NumberReading::Kind::NotANumber, 0.0};
    return convertScanned(asciiOf(*parts));
}

std::u16string NumberToText(double x, char16_t decimalSeparator) {
    const NumberBuffer text = defaultText(x, decimalSeparator);
    return {text.data, text.size};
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

double RoundedToDigits(double x, int digits) {
    if (!std::isfinite(x) || x == 0.0)
        return x;
    char buffer[32];
    char *end = WriteDouble(buffer, buffer + sizeof buffer, x, std::chars_format::scientific,
                            std::clamp(digits, 1, 15) - 1);
    double rounded = 0.0;
    ReadDouble(buffer, end, rounded);
    return rounded;
}

std::u16string SignificantDigits(double x, int digits, char16_t decimalSeparator) {
    // Rounded once to the digits; the 15 digits of the default text then give them back.
    return NumberToText(RoundedToDigits(x, digits), decimalSeparator);
}

std::u16string SixDigits(double x, char16_t decimalSeparator) {
    return SignificantDigits(x, 6, decimalSeparator);
}

double PowerOfTen(int power) {
    // Each literal is the double nearest to its power; 10^22 is the last that a double holds
    // exactly, and each quotient 1 / 10^k is rounded once to the nearest.
    static constexpr double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int largest = static_cast<int>(std::size(exact)) - 1;
    if (power >= 0 && power <= largest)
        return exact[power];
    if (power < 0 && power >= -largest)
        return 1.0 / exact[-power];
    return std::pow(10.0, power);
}

double TimesPowerOfTen(double x, int power) {
    return power >= 0 ? x * PowerOfTen(power) : x / PowerOfTen(-power);
}

namespace {

// A text as the seam writes it, with the separator given. The largest double has 309 integer
// digits.
template <typename Write> std::u16string seamText(Write write, char16_t separator) {
    char buffer[340];
    char *end = write(buffer, buffer + sizeof buffer);
    std::u16string text(buffer, end);
    std::replace(text.begin(), text.end(), u'.', separator);
    return text;
}

std::u16string writtenText(double x, std::chars_format format, int precision, char16_t separator) {
    return seamText(
        [&](char *first, char *last) { return WriteDouble(first, last, x, format, precision); },
        separator);
}

} // namespace

std::u16string FixedText(double x, int decimals, char16_t decimalSeparator) {
    return writtenText(x, std::chars_format::fixed, std::clamp(decimals, 0, 20), decimalSeparator);
}

std::u16string ShortestFixedText(double x, char16_t decimalSeparator) {
    return seamText(
        [&](char *first, char *last) {
            return WriteShortestDouble(first, last, x, std::chars_format::fixed);
        },
        decimalSeparator);
}

std::u16string SignedFixedText(double x, int decimals, char16_t decimalSeparator, bool plus) {
    std::u16string digits = FixedText(std::fabs(x), decimals, decimalSeparator);
    if (digits.find_first_not_of(std::u16string{u'0', decimalSeparator}) == std::u16string::npos)
        return digits;
    if (x < 0.0)
        return u'-' + digits;
    return plus ? u'+' + digits : digits;
}

std::u16string GeneralText(double x, int precision, char16_t decimalSeparator) {
    return writtenText(x, std::chars_format::general, std::clamp(precision, 1, 17),
                       decimalSeparator);
}

} // namespace korvane
