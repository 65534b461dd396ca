// Conversions between doubles and the texts the calculator reads and shows.
#pragma once

#include "calc/numbers/echo.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The longest text a box holds, in UTF-16 code units: any double written out in full fits, all
// its digits and zeros (the smallest takes 342), with room for blanks and a unit.
inline constexpr int MaxTextLength = 400;

// What a box keeps of a longer text: its first MaxTextLength code units, one fewer where the
// cut would part a surrogate pair.
inline std::u16string_view CutToBoxLength(std::u16string_view text) {
    return CutWhole(text, static_cast<std::size_t>(MaxTextLength));
}

// What reading a text as a number gave.
struct NumberReading {
    enum class Kind { Number, NotANumber, OutOfRange };
    Kind kind = Kind::NotANumber;
    double value = 0.0;    // meaningful only for Kind::Number
    bool tooSmall = false; // a number other than zero, too small for a double: read as 0

    [[nodiscard]] bool isNumber() const { return kind == Kind::Number; }
};

// The parts of a decimal number's text: a sign, digits with at most one separator ('.' or the
// one given) among them, then if at all 'e' or 'E', a sign and digits. Full-width forms count
// as their ASCII ones (AsciiForm): the digits' views, into the text scanned, may hold them.
struct DecimalText {
    bool hasSign = false;
    bool negative = false;
    std::u16string_view integerDigits; // before the separator; may be empty, as in ".5"
    bool hasSeparator = false;
    std::u16string_view fractionDigits; // after it; may be empty, as in "5."
    bool hasExponent = false;
    bool negativeExponent = false;
    std::u16string_view exponentDigits; // not empty where there is an exponent
};

// The one scanner of decimal numbers, which every reading of one takes: the parts of the whole
// text, or nothing where it is not a number (no digit, or anything else in it, blanks too).
std::optional<DecimalText> ScanDecimal(std::u16string_view text, char16_t decimalSeparator);

// Reads a decimal number such as "103", " -4.7 ", "1,5" (with separator ',') or "２．２E3".
// Blanks (space, tab, ideographic space) may surround it; full-width digits, signs, full stop,
// the ideographic full stop and E count as their ASCII forms (AsciiForm); '.' is a decimal
// separator whatever decimalSeparator is. A magnitude beyond a double is OutOfRange; one too small
// for a double reads as 0, marked tooSmall.
NumberReading TextToNumber(std::u16string_view text, char16_t decimalSeparator);

// The default text of a double: 15 significant digits at most, as printf's "%.15G" writes
// them, with decimalSeparator in place of '.', and negative zero written "0".
std::u16string NumberToText(double x, char16_t decimalSeparator);

// NumberToText(x) cut to about n characters without misstating the number: integer digits
// and an exponent are never cut off, and a value whose cut would keep no nonzero digit is
// written in exponent form first. The suffix, a unit, follows the cut text.
std::u16string CutNumberText(double x, std::size_t n, char16_t decimalSeparator,
                             std::u16string_view suffix = {});

// A finite x with 0 to 20 decimals, as printf's "%.*f" writes it, with decimalSeparator:
// "0.341", "-12.000".
std::u16string FixedText(double x, int decimals, char16_t decimalSeparator);

// A finite x as FixedText writes it, with its sign ('-', or with plus '+' too) unless it rounds
// to zero at these decimals: "+0.341", "-12.000", and "0.000" for -0.0001, never "-0.000".
std::u16string SignedFixedText(double x, int decimals, char16_t decimalSeparator, bool plus);

// x as printf's "%.*g" writes it to 1 to 17 significant digits, with decimalSeparator:
// "4.71939e-07", "90734.5".
std::u16string GeneralText(double x, int precision, char16_t decimalSeparator);

// The shortest fixed text that reads back as a finite x, with decimalSeparator: "4.87", "150".
std::u16string ShortestFixedText(double x, char16_t decimalSeparator);

// x to 1 to 15 significant digits, trailing zeros dropped: "14641.3", "0.047", "1.5E+20".
std::u16string SignificantDigits(double x, int digits, char16_t decimalSeparator);
// The same to six digits, as the hints write values.
std::u16string SixDigits(double x, char16_t decimalSeparator);
// x rounded once to 1 to 15 significant digits: the double nearest to the decimal that
// SignificantDigits writes for it (4.7 for 4.69999999 and six digits).
double RoundedToDigits(double x, int digits);

// 10^power for -22 <= power <= 22, the double nearest to it (a product or quotient of doubles
// may miss it by a bit); std::pow beyond.
double PowerOfTen(int power);
// x × 10^power, rounded once: a product by PowerOfTen(power), or for a negative power a quotient
// by PowerOfTen(-power), which is the nearer where 10^power has no double.
double TimesPowerOfTen(double x, int power);

} // namespace korvane
