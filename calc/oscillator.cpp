#include "oscillator.h"

#include "chars.h"

#include <clocale>
#include <cmath>
#include <cstring>
#include <optional>

namespace korvane {

namespace {

// Why the steps stopped: a missing value or a zero CT or RT, a text that is not a number,
// or a value beyond what a double holds.
enum class Fault { Invalid, NotANumber, OutOfRange };

OscillatorDisplay faultDisplay(Fault fault) {
    switch (fault) {
    case Fault::Invalid:
        return {u"无效", u"无效"};
    case Fault::NotANumber:
        return {u"非数字", u"非数字"};
    case Fault::OutOfRange:
        break;
    }
    return {u"超出范围", u"超出范围"};
}

std::optional<Fault> faultOf(const NumberReading &reading) {
    switch (reading.kind) {
    case NumberReading::Kind::Number:
        return std::nullopt;
    case NumberReading::Kind::NotANumber:
        return Fault::NotANumber;
    case NumberReading::Kind::OutOfRange:
        break;
    }
    return Fault::OutOfRange;
}

bool isToleranceLetter(char16_t c) {
    for (const char16_t letter : std::u16string_view(u"BCDFGJKMZbcdfgjkmz"))
        if (c == letter)
            return true;
    return false;
}

// The dead time in the unit that suits its size, cut to four characters: "1.3 μs".
std::u16string deadTimeText(double d, char16_t separator) {
    const double magnitude = std::fabs(d);
    if (magnitude >= 1.0)
        return CutNumberText(d, 4, separator, u" s");
    if (magnitude >= 1e-3)
        return CutNumberText(d * 1e3, 4, separator, u" ms");
    if (magnitude >= 1e-6)
        return CutNumberText(d * 1e6, 4, separator, u" μs");
    return CutNumberText(d * 1e9, 4, separator, u" ns");
}

// The frequency in kHz: the text of f is cut to ten characters before it is divided, and
// the quotient is cut again to five.
std::optional<std::u16string> frequencyText(double f, char16_t separator) {
    const NumberReading shown = TextToNumber(CutNumberText(f, 10, separator), separator);
    if (!shown.isNumber())
        return std::nullopt;
    const double k = shown.value / 1000.0;
    if (!std::isfinite(k))
        return std::nullopt;
    return CutNumberText(k, 5, separator, u" KHZ");
}

bool usable(double x) {
    return std::isfinite(x);
}

// The capacitor code inside a CT text, and what it reads as.
struct Code {
    std::u16string_view text;
    NumberReading number;
};

Code codeOf(std::u16string_view ct, char16_t separator) {
    const std::u16string_view trimmed = TrimBlanks(ct);
    const NumberReading number = TextToNumber(trimmed, separator);
    if (number.kind != NumberReading::Kind::NotANumber || trimmed.empty() ||
        !isToleranceLetter(trimmed.back()))
        return {trimmed, number};
    const std::u16string_view digits = TrimBlanks(trimmed.substr(0, trimmed.size() - 1));
    const NumberReading withoutLetter = TextToNumber(digits, separator);
    if (withoutLetter.kind == NumberReading::Kind::NotANumber)
        return {trimmed, number};
    return {digits, withoutLetter};
}

// 10^e; the powers a code can name are exact in a table, as pow would give them.
double powerOfTen(double e) {
    constexpr double exact[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (e >= 0 && e <= 9 && e == std::floor(e))
        return exact[static_cast<int>(e)];
    return std::pow(10.0, e);
}

NumberReading decodeCode(std::u16string_view code, char16_t separator) {
    const NumberReading digits = TextToNumber(LeftChars(code, 2), separator);
    if (!digits.isNumber())
        return digits;
    const NumberReading power = TextToNumber(RightChars(code, 1), separator);
    if (!power.isNumber())
        return power;
    const double farads = (digits.value * powerOfTen(power.value)) / 1e12;
    if (!usable(farads))
        return {NumberReading::Kind::OutOfRange, 0.0};
    return {NumberReading::Kind::Number, farads};
}

} // namespace

std::u16string_view CapacitorCodeOf(std::u16string_view ct, char16_t decimalSeparator) {
    return codeOf(ct, decimalSeparator).text;
}

NumberReading DecodeCapacitorCode(std::u16string_view ct, char16_t decimalSeparator) {
    return decodeCode(codeOf(ct, decimalSeparator).text, decimalSeparator);
}

OscillatorDisplay ComputeOscillator(std::u16string_view ct, std::u16string_view rt,
                                    std::u16string_view rd, char16_t decimalSeparator) {
    if (ct.empty() || rt.empty() || rd.empty())
        return faultDisplay(Fault::Invalid);
    const auto [code, ctNumber] = codeOf(ct, decimalSeparator);
    if (const auto fault = faultOf(ctNumber))
        return faultDisplay(*fault);
    if (ctNumber.value == 0.0)
        return faultDisplay(Fault::Invalid);
    const NumberReading rtNumber = TextToNumber(rt, decimalSeparator);
    if (const auto fault = faultOf(rtNumber))
        return faultDisplay(*fault);
    if (rtNumber.value == 0.0)
        return faultDisplay(Fault::Invalid);

    const NumberReading capacitance = decodeCode(code, decimalSeparator);
    if (const auto fault = faultOf(capacitance))
        return faultDisplay(*fault);
    const double C = capacitance.value;
    const double R = rtNumber.value * 1000.0;
    if (!usable(R))
        return faultDisplay(Fault::OutOfRange);
    const NumberReading rdNumber = TextToNumber(rd, decimalSeparator);
    if (const auto fault = faultOf(rdNumber))
        return faultDisplay(*fault);
    const double W = rdNumber.value * 1.3;
    if (!usable(W))
        return faultDisplay(Fault::OutOfRange);

    const double denominator = (0.67 * R) * C + W * C;
    if (!usable(denominator) || denominator == 0.0)
        return faultDisplay(Fault::OutOfRange);
    const double f = 1.0 / denominator;
    if (!usable(f))
        return faultDisplay(Fault::OutOfRange);
    const std::optional<std::u16string> frequency = frequencyText(f, decimalSeparator);
    if (!frequency)
        return faultDisplay(Fault::OutOfRange);
    const double d = W * C;
    if (!usable(d))
        return faultDisplay(Fault::OutOfRange);
    return {*frequency, deadTimeText(d, decimalSeparator)};
}

OscillatorDisplay ComputeOscillator(std::u16string_view ct, std::u16string_view rt,
                                    std::u16string_view rd) {
    return ComputeOscillator(ct, rt, rd, LocaleDecimalSeparator());
}

char16_t LocaleDecimalSeparator() {
    const std::lconv *conventions = std::localeconv();
    const bool comma = conventions != nullptr && conventions->decimal_point != nullptr &&
                       std::strcmp(conventions->decimal_point, ",") == 0;
    return comma ? u',' : u'.';
}

} // namespace korvane
