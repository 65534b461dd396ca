/*
 * Reads a typed frequency, time, percentage or count into a value and a fault. For the first two,
 * readMeasure takes the unit off and then tries three forms in turn: a plain number, a number with
 * a prefix after it, and a prefix standing in for the decimal separator. Prefixes are not
 * multiplied in: they are written as an exponent behind the digits, and TextToNumber reads the
 * whole.
 */
#include "designinput.h"

#include "chars.h"
#include "numbertext.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace korvane {

namespace {

enum class Measure { Frequency, Time };

// Knows ASCII digits only, so full-width ones have to be folded before they get here.
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The power of ten that a prefix letter names, the character folded already.
std::optional<int> prefixPower(char16_t c, Measure measure) {
    // Case matters where two prefixes share a letter: 'M' is taken for a frequency only and 'm'
    // for a time only, so "5m" is no frequency. 'k' has no such twin and is taken in both cases.
    if (measure == Measure::Frequency) {
        switch (c) {
        case u'k':
        case u'K':
            return 3;
        case u'M':
            return 6;
        default:
            return std::nullopt;
        }
    }
    switch (c) {
    case u'm':
        return -3;
    case u'u':
    case u'U':
    // The two mu characters look alike but have different codes, and either may be typed or
    // pasted.
    case u'\u00B5': // micro sign
    case u'\u03BC': // Greek small mu
        return -6;
    case u'n':
    case u'N':
        return -9;
    case u'p':
        return -12;
    default:
        return std::nullopt;
    }
}

// Whether text ends with the unit, letters in any case and any width.
bool endsWithUnit(std::u16string_view text, std::u16string_view unit) {
    // Guards the unsigned subtraction below, which would wrap round for a text shorter than the
    // unit.
    if (text.size() < unit.size())
        return false;
    const std::u16string_view end = text.substr(text.size() - unit.size());
    // The unit is compared as given, so it must be lower-case ASCII; only the text's side is
    // folded.
    return std::equal(end.begin(), end.end(), unit.begin(), [](char16_t a, char16_t b) {
        a = AsciiForm(a);
        return (a >= u'A' && a <= u'Z' ? static_cast<char16_t>(a - u'A' + u'a') : a) == b;
    });
}

InputReading fromNumber(const NumberReading &number) {
    switch (number.kind) {
    case NumberReading::Kind::Number:
        return {InputFault::None, number.value};
    case NumberReading::Kind::OutOfRange:
        return {InputFault::OutOfRange, 0.0};
    case NumberReading::Kind::NotANumber:
        break;
    }
    return {InputFault::NotANumber, 0.0};
}

// The text in ASCII with '.' as its separator, so that an exponent can follow it.
std::u16string asciiDecimal(std::u16string_view text, char16_t separator) {
    // With ',' as separator "1,5" becomes "1.5", the form that withPower reads with a fixed '.'.
    std::u16string ascii;
    for (const char16_t c : text)
        ascii.push_back(c == separator ? u'.' : AsciiForm(c));
    return ascii;
}

// mantissa × 10^power, rounded once as the decimal text it stands for.
InputReading withPower(std::u16string decimal, int power) {
    // "0.1" with power 6 becomes "0.1e6" and is converted once. Multiplying 0.1 by a million would
    // round twice, first for 0.1 and again for the product. A result beyond a double comes back as
    // OutOfRange.
    decimal.push_back(u'e');
    for (const char c : std::to_string(power))
        decimal.push_back(static_cast<char16_t>(c));
    return fromNumber(TextToNumber(decimal, u'.'));
}

// "4k7": digits, a prefix, digits; a sign may lead.
std::optional<InputReading> prefixAsSeparator(std::u16string_view number, Measure measure) {
    // Passing '.' as the separator leaves only the folding of widths: this form has no separator
    // besides its prefix.
    const std::u16string ascii = asciiDecimal(number, u'.');
    const std::size_t start = !ascii.empty() && (ascii[0] == u'+' || ascii[0] == u'-') ? 1 : 0;
    const auto prefix =
        std::find_if_not(ascii.begin() + static_cast<std::ptrdiff_t>(start), ascii.end(), isDigit);
    // Digits are required on both sides, so "k7" and "4k" are turned away. The comparison with
    // end() comes first, because prefix + 1 must not be formed past the end.
    if (prefix == ascii.end() || prefix == ascii.begin() + static_cast<std::ptrdiff_t>(start) ||
        prefix + 1 == ascii.end() || !std::all_of(prefix + 1, ascii.end(), isDigit))
        return std::nullopt;
    const std::optional<int> power = prefixPower(*prefix, measure);
    if (!power)
        return std::nullopt;
    // "4k7" gives "4", then "4.7", and with power 3 "4.7e3", which is 4700. A leading sign is
    // copied along with the digits.
    std::u16string decimal(ascii.begin(), prefix);
    decimal.push_back(u'.');
    decimal.append(prefix + 1, ascii.end());
    return withPower(decimal, *power);
}

InputReading readMeasure(std::u16string_view text, Measure measure, char16_t separator) {
    text = TrimBlanks(text);
    if (text.empty())
        return {InputFault::Empty, 0.0};
    const std::u16string_view unit = measure == Measure::Frequency ? u"hz" : u"s";
    const std::u16string_view otherUnit = measure == Measure::Frequency ? u"s" : u"hz";
    std::u16string_view number = text;
    // Only the unit goes, the prefix stays: "0.5 us" becomes "0.5 u". A text that ends with the
    // other unit is refused before its number is looked at.
    if (endsWithUnit(number, unit))
        number = TrimBlanks(number.substr(0, number.size() - unit.size()));
    else if (endsWithUnit(number, otherUnit))
        return {InputFault::WrongUnit, 0.0};
    // A unit with nothing before it is NotANumber, not Empty; number.back() below also relies on
    // this check.
    if (number.empty())
        return {InputFault::NotANumber, 0.0};
    if (const NumberReading plain = TextToNumber(number, separator);
        plain.kind != NumberReading::Kind::NotANumber)
        return fromNumber(plain);
    // For "0.5u" the prefix gives -6 and the mantissa is "0.5", so "0.5e-6" is read. Blanks
    // between the two are trimmed off with the mantissa.
    if (const std::optional<int> power = prefixPower(AsciiForm(number.back()), measure)) {
        const std::u16string_view mantissa = TrimBlanks(number.substr(0, number.size() - 1));
        // A mantissa out of range still counts as a number here; the scaled text decides whether
        // the value fits.
        if (TextToNumber(mantissa, separator).kind != NumberReading::Kind::NotANumber)
            return withPower(asciiDecimal(mantissa, separator), *power);
    }
    // Reached when no number stands before a final prefix, as in "4k7". A text of another shape
    // becomes NotANumber, but an OutOfRange found inside is passed on.
    return prefixAsSeparator(number, measure).value_or(InputReading{InputFault::NotANumber, 0.0});
}

} // namespace

InputReading ReadFrequency(std::u16string_view text, char16_t decimalSeparator) {
    return readMeasure(text, Measure::Frequency, decimalSeparator);
}

InputReading ReadTime(std::u16string_view text, char16_t decimalSeparator) {
    return readMeasure(text, Measure::Time, decimalSeparator);
}

InputReading ReadPercent(std::u16string_view text, char16_t decimalSeparator) {
    text = TrimBlanks(text);
    if (text.empty())
        return {InputFault::Empty, 0.0};
    if (text.front() == u'±')
        text = TrimBlanks(text.substr(1));
    // After a lone '±' the text is empty by now, so it is tested again before back().
    if (!text.empty() && (text.back() == u'%' || text.back() == u'\uFF05')) // full-width %
        text = TrimBlanks(text.substr(0, text.size() - 1));
    return fromNumber(TextToNumber(text, decimalSeparator));
}

InputReading ReadCount(std::u16string_view text) {
    text = TrimBlanks(text);
    if (text.empty())
        return {InputFault::Empty, 0.0};
    const InputReading reading = fromNumber(TextToNumber(text, u'.'));
    if (!reading.isValue())
        return reading;
    // Exactly 1e9 still passes. The size is judged before the fraction, so a large number with a
    // fraction is OutOfRange, not NotWhole.
    if (std::fabs(reading.value) > 1e9)
        return {InputFault::OutOfRange, 0.0};
    // "10.5" differs from its floor, 10, and is refused; negative whole numbers pass.
    if (reading.value != std::floor(reading.value))
        return {InputFault::NotWhole, 0.0};
    return reading;
}

} // namespace korvane
