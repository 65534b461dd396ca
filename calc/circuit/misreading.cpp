#include "calc/circuit/misreading.h"

#include "calc/numbers/capacitorcode.h"
#include "calc/numbers/chars.h"
#include "calc/circuit/circuit.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

// The web build's libc++ has no <cuchar>; its C library has the C header.
#if __has_include(<cuchar>)
#include <cuchar>
#else
#include <uchar.h>
#endif

namespace korvane {

namespace {

std::u16string folded(std::u16string_view text) {
    std::u16string ascii(text);
    std::transform(ascii.begin(), ascii.end(), ascii.begin(), AsciiForm);
    return ascii;
}

// A typed number as its significant digits and the power of ten of the last one: "4700" is
// 47 × 10², "3.3" is 33 × 10⁻¹. Kept in decimal, so that the same number in another unit
// is written and read without a rounding on the way.
struct Decimal {
    std::u16string digits; // no leading or trailing zeros; empty for zero
    std::int64_t exponent = 0;
};

// Exponents far beyond any value a box can hold are all alike.
constexpr std::int64_t exponentCap = 100'000;

// An unsigned decimal number: digits, a separator ('.' or separator) and digits, an exponent
// if any; nothing for any other text.
std::optional<Decimal> decimalOf(std::u16string_view text, char16_t separator) {
    const std::optional<DecimalText> parts = ScanDecimal(text, separator);
    if (!parts || parts->hasSign)
        return std::nullopt;
    Decimal d;
    for (const std::u16string_view run : {parts->integerDigits, parts->fractionDigits})
        for (const char16_t digit : run)
            if (const char16_t c = AsciiForm(digit); !d.digits.empty() || c != u'0')
                d.digits.push_back(c);
    std::int64_t exponent = 0;
    for (const char16_t digit : parts->exponentDigits)
        exponent = std::min(exponentCap, exponent * 10 + (AsciiForm(digit) - u'0'));
    if (parts->negativeExponent)
        exponent = -exponent;
    // Leading zeros of the fraction were never kept; trailing zeros move into the exponent.
    std::int64_t trailing = 0;
    while (!d.digits.empty() && d.digits.back() == u'0') {
        d.digits.pop_back();
        ++trailing;
    }
    d.exponent = exponent - static_cast<std::int64_t>(parts->fractionDigits.size()) + trailing;
    return d;
}

// A suggestion has the digits a part is chosen by, as the hints write values: six significant
// digits at most, the rest rounded half up ("0.111…1" with 47 digits suggests 111.111).
constexpr std::size_t suggestedDigits = 6;

Decimal suggested(Decimal d) {
    if (d.digits.size() <= suggestedDigits)
        return d;
    const bool up = d.digits[suggestedDigits] >= u'5';
    d.exponent += static_cast<std::int64_t>(d.digits.size() - suggestedDigits);
    d.digits.resize(suggestedDigits);
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == u'9')
            d.digits[--i] = u'0';
        if (i == 0)
            d.digits.insert(d.digits.begin(), u'1');
        else
            ++d.digits[i - 1];
    }
    while (d.digits.back() == u'0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

// d × 10^power, rounded once from its decimal form.
double valueOf(const Decimal &d, std::int64_t power) {
    if (d.digits.empty())
        return 0.0;
    std::u16string text = d.digits + u'e';
    for (const char c : std::to_string(d.exponent + power))
        text.push_back(static_cast<char16_t>(c));
    const NumberReading reading = TextToNumber(text, u'.');
    return reading.isNumber() ? reading.value : HUGE_VAL;
}

// d × 10^power in fixed notation, the separator (or the prefix letter of an engineering
// value) between the integer digits and the fraction: "4700", "3.3", "4n7", "100n".
std::u16string fixedText(const Decimal &d, std::int64_t power, char16_t separator,
                         bool separatorAtEnd = false) {
    if (d.digits.empty())
        return separatorAtEnd ? std::u16string{u'0', separator} : u"0";
    const std::int64_t exponent = d.exponent + power;
    const auto count = static_cast<std::int64_t>(d.digits.size());
    std::u16string text;
    if (exponent >= 0) {
        text = d.digits + std::u16string(static_cast<std::size_t>(exponent), u'0');
        if (separatorAtEnd)
            text.push_back(separator);
    } else if (count + exponent > 0) {
        const auto integer = static_cast<std::size_t>(count + exponent);
        text = d.digits.substr(0, integer) + separator + d.digits.substr(integer);
    } else {
        text = std::u16string{u'0', separator} +
               std::u16string(static_cast<std::size_t>(-(count + exponent)), u'0') + d.digits;
    }
    return text;
}

// The power of ten of the prefix that leaves 1 to 999 before it: −12 (p), −9 (n) or −6 (μ).
int engineeringPower(double farads) {
    return farads < 1e-9 ? -12 : farads < 1e-6 ? -9 : -6;
}

// The engineering form of d × 10^power farads (power −12 for pF) as parts lists print it:
// "4n7", "100n", "47p".
std::u16string capacitanceEngineering(const Decimal &d, std::int64_t power) {
    const int prefixPower = engineeringPower(valueOf(d, power));
    const char16_t prefix = prefixPower == -12 ? u'p' : prefixPower == -9 ? u'n' : u'u';
    return fixedText(d, power - prefixPower, prefix, true);
}

// The capacitor code of d × 10^power farads: two digits and the power of ten of the
// picofarads, where a code holds the value exactly.
std::u16string capacitorCode(const Decimal &d, std::int64_t power, char16_t tolerance) {
    if (d.digits.empty() || d.digits.size() > 2)
        return {};
    std::u16string code = d.digits;
    std::int64_t exponent = d.exponent + power + 12;
    if (code.size() == 1) {
        code.push_back(u'0');
        --exponent;
    }
    if (exponent < 0 || exponent > 9)
        return {};
    code.push_back(static_cast<char16_t>(u'0' + exponent));
    if (tolerance != 0)
        code.push_back(tolerance);
    return code;
}

// Three digits, nothing else: the form the code rule was made for.
bool isPlainCode(std::u16string_view code) {
    return code.size() == 3 && std::all_of(code.begin(), code.end(), IsDigit);
}

// The values a CT number may have meant, in pF, nF or μF: each unit where people write
// numbers of that size (4700 pF, 3.3 nF, 0.1 μF), kept when the value lies in the datasheet
// range, or named as outside it when it lies within ten times of it.
std::vector<MeantValue> meantCapacitances(const Decimal &d, char16_t tolerance) {
    struct Unit {
        std::int64_t power;
        double smallest, beyond; // the numbers written in this unit
    };
    constexpr Unit units[] = {{-12, 1.0, HUGE_VAL}, {-9, 1.0, 1e3}, {-6, 1e-3, 1e3}};
    std::vector<MeantValue> meant;
    const double number = valueOf(d, 0);
    for (const Unit &unit : units) {
        if (number < unit.smallest || number >= unit.beyond)
            continue;
        const double farads = valueOf(d, unit.power);
        const bool within = WithinRange(farads, ctRange);
        if (!within && !WithinRange(farads, {ctRange.low / 10, ctRange.high * 10}))
            continue;
        meant.push_back({farads,
                         static_cast<int>(unit.power),
                         within,
                         capacitorCode(d, unit.power, tolerance),
                         capacitanceEngineering(d, unit.power),
                         {}});
    }
    std::stable_partition(meant.begin(), meant.end(),
                          [](const MeantValue &m) { return m.withinRange; });
    return meant;
}

std::optional<Misreading> capacitorMisreading(std::u16string_view text, const BoxReading &ct,
                                              char16_t separator) {
    if (ct.form != BoxReading::Form::Code || ct.validation != Fault::None)
        return std::nullopt;
    const std::u16string code = folded(CapacitorCodeIn(text, separator).code);
    if (isPlainCode(code))
        return std::nullopt;
    Misreading found;
    found.box = Box::CT;
    found.typed = TrimBlanks(text);
    if (ct.conversion == Fault::None)
        found.read = ct.value;
    if (code.size() == 1 && IsDigit(code[0])) {
        found.kind = MisreadingKind::OneCharacterCode;
        found.severity = MisreadingSeverity::Note;
        return found;
    }
    const bool hasSign = code[0] == u'+' || code[0] == u'-';
    const std::u16string_view rest = hasSign ? std::u16string_view(code).substr(1) : code;
    found.kind = hasSign ? MisreadingKind::CodeWithSign : MisreadingKind::CodeNotPlain;
    if (hasSign && isPlainCode(rest)) {
        // The code as it would be read without its sign.
        const Decimal digits = *decimalOf(rest.substr(0, 2), separator);
        const Decimal value{digits.digits, digits.exponent + (rest[2] - u'0')};
        const double farads = valueOf(value, -12);
        found.meant.push_back({farads,
                               engineeringPower(farads),
                               WithinRange(farads, ctRange),
                               capacitorCode(value, -12, ct.tolerance),
                               capacitanceEngineering(value, -12),
                               {}});
    } else if (const std::optional<Decimal> number = decimalOf(rest, separator)) {
        found.meant = meantCapacitances(suggested(*number), ct.tolerance);
    }
    return found;
}

// "1.000" where the locale writes a thousand so: one group of three digits after a leading
// group of one to three, the first not zero.
bool isGroupedThousands(std::u16string_view text) {
    const std::size_t point = text.find(u'.');
    return point >= 1 && point <= 3 && text.size() == point + 4 && text[0] != u'0' &&
           std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(point), IsDigit) &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(point) + 1, text.end(), IsDigit);
}

// RT (unitPower 3) or RD (0) read as a plain number, tested against its range.
std::optional<Misreading> resistorMisreading(Box box, std::u16string_view text,
                                             const BoxReading &reading, char16_t separator,
                                             char16_t groupSeparator) {
    if (reading.form != BoxReading::Form::Number || reading.fault() != Fault::None)
        return std::nullopt;
    const int unitPower = box == Box::RT ? 3 : 0;
    const Range range = box == Box::RT ? rtRange : rdRange;
    std::u16string number = folded(TrimBlanks(text));
    if (number.starts_with(u'+'))
        number.erase(0, 1);
    std::optional<Decimal> d = decimalOf(number, separator);
    if (!d)
        return std::nullopt; // negative: no thousandfold of it is inside a range
    d = suggested(*d);
    Misreading found;
    found.box = box;
    found.typed = TrimBlanks(text);
    found.read = reading.value;
    const auto meantAt = [&](const Decimal &value, std::int64_t shift) {
        const double ohms = valueOf(value, unitPower + shift);
        return MeantValue{ohms,
                          unitPower,
                          WithinRange(ohms, range),
                          {},
                          box == Box::RT ? fixedText(value, shift, u'k', true) : std::u16string(),
                          fixedText(value, shift, separator)};
    };
    if (groupSeparator == u'.' && isGroupedThousands(number)) {
        found.kind = MisreadingKind::GroupedDigits;
        std::u16string joined = number;
        std::erase(joined, u'.');
        found.meant.push_back(meantAt(*decimalOf(joined, separator), 0));
        found.meant.back().engineering.clear();
        return found;
    }
    const double ohms = reading.value;
    if (box == Box::RT && ohms > 0 && !WithinRange(ohms, range)) {
        found.kind = MisreadingKind::RtThousandfold;
        for (const int shift : {-3, 3})
            if (const MeantValue meant = meantAt(*d, shift); meant.withinRange)
                found.meant.push_back(meant);
        if (found.meant.empty())
            return std::nullopt;
        return found;
    }
    if (box == Box::RD && ohms > 0 && !WithinRange(ohms, range)) {
        found.kind = MisreadingKind::RdThousandfold;
        const MeantValue meant = meantAt(*d, -3);
        if (!WithinRange(meant.value, {1.0, range.high}))
            return std::nullopt;
        found.meant.push_back(meant);
        return found;
    }
    if (box == Box::RD && ohms > 0 && ohms < 1) {
        found.kind = MisreadingKind::RdBelowOneOhm;
        if (const MeantValue meant = meantAt(*d, 3); meant.value >= 1)
            found.meant.push_back(meant);
        return found;
    }
    return std::nullopt;
}

} // namespace

std::vector<Misreading> LikelyMisreadings(const BoxTexts &texts, const OscillatorSteps &steps,
                                          char16_t decimalSeparator, char16_t groupSeparator) {
    std::vector<Misreading> found;
    for (std::optional<Misreading> misreading :
         {capacitorMisreading(texts.ct, steps.ct, decimalSeparator),
          resistorMisreading(Box::RT, texts.rt, steps.rt, decimalSeparator, groupSeparator),
          resistorMisreading(Box::RD, texts.rd, steps.rd, decimalSeparator, groupSeparator)})
        if (misreading)
            found.push_back(std::move(*misreading));
    return found;
}

char16_t LocaleGroupSeparator() {
    const std::lconv *conventions = std::localeconv();
    if (conventions == nullptr || conventions->thousands_sep == nullptr)
        return 0;
    // One character in the locale's own encoding (the narrow no-break space takes three bytes
    // in UTF-8), decoded by the C library as that locale says.
    const char *separator = conventions->thousands_sep;
    const std::size_t length = std::strlen(separator);
    std::mbstate_t state{};
    char16_t character = 0;
    const std::size_t used = mbrtoc16(&character, separator, length, &state);
    return used >= 1 && used <= length ? character : 0;
}

} // namespace korvane
