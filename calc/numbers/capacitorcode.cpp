/*
 * Splits a typed CT text into code and tolerance letter, decodes a code to farads, and writes a
 * capacitance back as a code. The code that CapacitorCodeIn returns suits DecodeCode, which takes
 * the last character as the power. CapacitorCodeFor searches for digits and a power and leaves the
 * writing to CapacitorCodeOf. The view in a CapacitorCode points into the caller's text, which
 * must outlive it.
 */
#include "calc/numbers/capacitorcode.h"

#include "calc/numbers/chars.h"
#include "calc/numbers/numbertext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane {

namespace {

// 10^e; the powers a code can name, its last digit, are exact in the table, as pow would
// give them.
double powerOf(double e) {
    // The bound also keeps the cast to int in range; a NaN or a fraction fails the first test and
    // goes to pow.
    if (e == std::floor(e) && std::fabs(e) <= 22)
        return PowerOfTen(static_cast<int>(e));
    return std::pow(10.0, e);
}

} // namespace

Tolerance::Kind Tolerance::kindFor(double farads) const {
    // 10 pF as a code (100) or a value (10p) decodes to the nearest double of 1e-11; the
    // margin keeps a last-bit rounding on the side it stands for.
    constexpr double tenPicofarads = 10e-12 * (1 - 4 * std::numeric_limits<double>::epsilon());
    // The sign is ignored, and a NaN compares false and so counts as from10pF.
    return std::fabs(farads) < tenPicofarads ? below10pF : from10pF;
}

const Tolerance *ToleranceOfLetter(char16_t letter) {
    // Width is folded before case, since the range test below knows only ASCII: a full-width ｊ
    // becomes j, then J.
    letter = AsciiForm(letter);
    if (letter >= u'a' && letter <= u'z')
        letter = static_cast<char16_t>(letter - u'a' + u'A');
    const auto found = std::find_if(toleranceLetters.begin(), toleranceLetters.end(),
                                    [letter](const Tolerance &t) { return t.letter == letter; });
    return found == toleranceLetters.end() ? nullptr : &*found;
}

CapacitorCode CapacitorCodeIn(std::u16string_view ct, char16_t decimalSeparator) {
    const std::u16string_view trimmed = TrimBlanks(ct);
    const NumberReading number = TextToNumber(trimmed, decimalSeparator);
    // A text that reads by itself, or is a number out of range, keeps all its characters. The
    // empty test must come before back(), which needs a character.
    if (number.kind != NumberReading::Kind::NotANumber || trimmed.empty() ||
        ToleranceOfLetter(trimmed.back()) == nullptr)
        return {trimmed, number};
    const std::u16string_view digits = TrimBlanks(trimmed.substr(0, trimmed.size() - 1));
    const NumberReading withoutLetter = TextToNumber(digits, decimalSeparator);
    if (withoutLetter.kind == NumberReading::Kind::NotANumber)
        return {trimmed, number};
    return {digits, withoutLetter, AsciiForm(trimmed.back())};
}

DecodedCode DecodeCode(std::u16string_view code, char16_t decimalSeparator) {
    DecodedCode decoded;
    const NumberReading digits = TextToNumber(LeftChars(code, 2), decimalSeparator);
    if (!digits.isNumber()) {
        decoded.farads = digits;
        return decoded;
    }
    decoded.digits = digits.value;
    const NumberReading power = TextToNumber(RightChars(code, 1), decimalSeparator);
    if (!power.isNumber()) {
        decoded.farads = power;
        return decoded;
    }
    decoded.power = power.value;
    // 103 gives 10 × 1000 / 1e12 = 1e-8 F. A double holds 1e12 exactly but not 1e-12, so
    // multiplying by the latter would bring in a second rounding.
    const double farads = (digits.value * powerOf(power.value)) / 1e12;
    decoded.farads = std::isfinite(farads) ? NumberReading{NumberReading::Kind::Number, farads}
                                           : NumberReading{NumberReading::Kind::OutOfRange, 0.0};
    return decoded;
}

std::u16string CapacitorCodeOf(int digits, int power, char16_t tolerance) {
    if (digits < 10 || digits > 99 || power < 0 || power > 9)
        return {};
    std::u16string code = {static_cast<char16_t>(u'0' + digits / 10),
                           static_cast<char16_t>(u'0' + digits % 10),
                           static_cast<char16_t>(u'0' + power)};
    if (tolerance != 0)
        code.push_back(tolerance);
    return code;
}

std::u16string CapacitorCodeFor(double farads, char16_t tolerance) {
    // Two digits and a value of a double differ by far more than its last bits unless equal.
    constexpr double lastBits = 1e-9;
    const double picofarads = farads * 1e12;
    for (int power = 0; power <= 9; ++power) {
        const double digits = picofarads / PowerOfTen(power);
        const double rounded = std::round(digits);
        // 4.7 nF is 4700 pF: powers 0 and 1 leave 4700 and 470, too large, and power 2 leaves 47,
        // so the code is 472. 4.75 nF leaves 47.5 there, half a unit from 48, and matches no
        // power.
        if (rounded >= 10 && rounded <= 99 && std::fabs(digits - rounded) <= lastBits * digits)
            return CapacitorCodeOf(static_cast<int>(rounded), power, tolerance);
    }
    return {};
}

} // namespace korvane
