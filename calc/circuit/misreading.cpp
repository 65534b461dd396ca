#include "calc/circuit/misreading.h"

#include "calc/circuit/chip.h"
#include "calc/circuit/circuit.h"
#include "calc/numbers/capacitorcode.h"
#include "calc/numbers/chars.h"
#include "calc/numbers/engineering.h"
#include "calc/numbers/numbertext.h"
#include "calc/numbers/units.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace korvane {

namespace {

std::u16string folded(std::u16string_view text) {
    std::u16string ascii(text);
    std::transform(ascii.begin(), ascii.end(), ascii.begin(), AsciiForm);
    return ascii;
}

// A typed unsigned decimal number: digits, a separator ('.' or separator) and digits, an
// exponent if any, beyond a double as infinity; nothing for any other text.
std::optional<double> numberOf(std::u16string_view text, char16_t separator) {
    const std::optional<DecimalText> parts = ScanDecimal(text, separator);
    if (!parts || parts->hasSign)
        return std::nullopt;
    const NumberReading reading = TextToNumber(text, separator);
    return reading.isNumber() ? reading.value : HUGE_VAL;
}

// A suggestion has the digits a part is chosen by, as the hints write values: six significant
// digits at most ("0.111…1" with 47 digits suggests 111.111). number × 10^power, so rounded.
constexpr int suggestedDigits = 6;

double suggested(double number, int power) {
    return RoundedToDigits(TimesPowerOfTen(number, power), suggestedDigits);
}

// The value in the unit of 10^power, as a box takes it: "4700", "3.3", "10".
std::u16string plainText(double value, int power, char16_t separator) {
    return SixDigits(TimesPowerOfTen(value, -power), separator);
}

// Three digits, nothing else: the form the code rule was made for.
bool isPlainCode(std::u16string_view code) {
    return code.size() == 3 && std::all_of(code.begin(), code.end(), IsDigit);
}

// The values a CT number may have meant, in pF, nF or μF: each unit where people write
// numbers of that size (4700 pF, 3.3 nF, 0.1 μF), kept when the value lies in the datasheet
// range, or named as outside it when it lies within ten times of it.
std::vector<MeantValue> meantCapacitances(double number, char16_t tolerance) {
    struct InUnit {
        int power;
        double smallest, beyond; // the numbers written in this unit
    };
    constexpr InUnit units[] = {{-12, 1.0, HUGE_VAL}, {-9, 1.0, 1e3}, {-6, 1e-3, 1e3}};
    std::vector<MeantValue> meant;
    number = suggested(number, 0);
    for (const InUnit &unit : units) {
        if (number < unit.smallest || number >= unit.beyond)
            continue;
        const double farads = suggested(number, unit.power);
        const bool within = WithinRange(farads, ctRange);
        if (!within && !WithinRange(farads, {ctRange.low / 10, ctRange.high * 10}))
            continue;
        meant.push_back({farads,
                         unit.power,
                         within,
                         CapacitorCodeFor(farads, tolerance),
                         EngineeringText(farads, Quantity::Capacitance),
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
        const double farads =
            suggested(*numberOf(rest.substr(0, 2), separator), rest[2] - u'0' - 12);
        found.meant.push_back({farads,
                               UnitPowerFor(farads, Unit::Farad),
                               WithinRange(farads, ctRange),
                               CapacitorCodeFor(farads, ct.tolerance),
                               EngineeringText(farads, Quantity::Capacitance),
                               {}});
    } else if (const std::optional<double> number = numberOf(rest, separator)) {
        found.meant = meantCapacitances(*number, ct.tolerance);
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

// The length of "ohm" or "ohms" at the text's end, in any case; 0 where it has neither.
std::size_t spelledOhmAt(std::u16string_view text) {
    for (const std::u16string_view unit : {u"ohms", u"ohm"}) {
        if (text.size() <= unit.size())
            continue;
        const std::u16string_view end = text.substr(text.size() - unit.size());
        if (std::equal(end.begin(), end.end(), unit.begin(),
                       [](char16_t a, char16_t b) { return (a | 0x20) == b; }))
            return unit.size();
    }
    return 0;
}

std::optional<Misreading> resistorMisreading(Box box, std::u16string_view text,
                                             const BoxReading &reading, char16_t separator,
                                             char16_t groupSeparator);

// RT or RD that does not read as its text stands, but reads with Ω for its "ohm": how to write
// the value so that it reads.
std::optional<Misreading> spelledUnit(Box box, std::u16string_view text, const BoxReading &reading,
                                      char16_t separator) {
    if (reading.fault() != Fault::NotANumber)
        return std::nullopt;
    const std::u16string typed = folded(TrimBlanks(text));
    const std::size_t unit = spelledOhmAt(typed);
    if (unit == 0)
        return std::nullopt;
    const std::u16string withSign =
        Join({std::u16string_view(typed).substr(0, typed.size() - unit), u"Ω"});
    const BoxReading meant = ReadResistorBox(box, withSign, separator);
    if (meant.fault() != Fault::None || meant.value <= 0)
        return std::nullopt;
    Misreading found;
    found.box = box;
    found.kind = MisreadingKind::UnitSpelledOut;
    found.typed = TrimBlanks(text);
    const int unitPower = box == Box::RT ? 3 : 0;
    const double ohms = suggested(meant.value, 0);
    // The number in the box's unit, and the text as typed with the sign the box reads; that
    // only where it reads as the number does, as a text with more digits than a suggestion
    // keeps reads as a value of its own.
    std::u16string plain = plainText(ohms, unitPower, separator);
    // A value that would be misread in its turn (RD 0.1 Ω) is said, but not offered as what to
    // write.
    const bool offered = WithinRange(ohms, box == Box::RT ? rtRange : rdRange) &&
                         !resistorMisreading(box, plain, ReadResistorBox(box, plain, separator),
                                             separator, u'\0');
    found.meant.push_back({ohms, unitPower, offered, {},
                           meant.value == ohms ? withSign : std::u16string(), std::move(plain)});
    return found;
}

// RT (unitPower 3) or RD (0) read as a plain number, tested against its range.
std::optional<Misreading> resistorMisreading(Box box, std::u16string_view text,
                                             const BoxReading &reading, char16_t separator,
                                             char16_t groupSeparator) {
    if (std::optional<Misreading> spelled = spelledUnit(box, text, reading, separator))
        return spelled;
    if (reading.form != BoxReading::Form::Number || reading.fault() != Fault::None)
        return std::nullopt;
    const int unitPower = box == Box::RT ? 3 : 0;
    const Range range = box == Box::RT ? rtRange : rdRange;
    std::u16string number = folded(TrimBlanks(text));
    if (number.starts_with(u'+'))
        number.erase(0, 1);
    const std::optional<double> typed = numberOf(number, separator);
    if (!typed)
        return std::nullopt; // negative: no thousandfold of it is inside a range
    Misreading found;
    found.box = box;
    found.typed = TrimBlanks(text);
    found.read = reading.value;
    const auto meantAt = [&](double value, int shift) {
        const double ohms = suggested(value, unitPower + shift);
        return MeantValue{ohms,
                          unitPower,
                          WithinRange(ohms, range),
                          {},
                          box == Box::RT ? EngineeringText(ohms, Quantity::Resistance)
                                         : std::u16string(),
                          plainText(ohms, unitPower, separator)};
    };
    if (groupSeparator == u'.' && isGroupedThousands(number)) {
        found.kind = MisreadingKind::GroupedDigits;
        std::u16string joined = number;
        std::erase(joined, u'.');
        found.meant.push_back(meantAt(*numberOf(joined, separator), 0));
        found.meant.back().engineering.clear();
        return found;
    }
    const double ohms = reading.value;
    if (box == Box::RT && ohms > 0 && !WithinRange(ohms, range)) {
        found.kind = MisreadingKind::RtThousandfold;
        for (const int shift : {-3, 3})
            if (const MeantValue meant = meantAt(*typed, shift); meant.withinRange)
                found.meant.push_back(meant);
        if (found.meant.empty())
            return std::nullopt;
        return found;
    }
    if (box == Box::RD && ohms > 0 && !WithinRange(ohms, range)) {
        found.kind = MisreadingKind::RdThousandfold;
        const MeantValue meant = meantAt(*typed, -3);
        if (!WithinRange(meant.value, {SmallestDischargeResistor, range.high}))
            return std::nullopt;
        found.meant.push_back(meant);
        return found;
    }
    if (box == Box::RD && ohms > 0 && ohms < SmallestDischargeResistor) {
        found.kind = MisreadingKind::RdBelowOneOhm;
        if (const MeantValue meant = meantAt(*typed, 3); meant.value >= SmallestDischargeResistor)
            found.meant.push_back(meant);
        return found;
    }
    return std::nullopt;
}

} // namespace

std::vector<Misreading> LikelyMisreadings(std::u16string_view ct, std::u16string_view rt,
                                          std::u16string_view rd, const OscillatorSteps &steps,
                                          char16_t decimalSeparator, char16_t groupSeparator) {
    std::vector<Misreading> found;
    for (std::optional<Misreading> misreading :
         {capacitorMisreading(ct, steps.ct, decimalSeparator),
          resistorMisreading(Box::RT, rt, steps.rt, decimalSeparator, groupSeparator),
          resistorMisreading(Box::RD, rd, steps.rd, decimalSeparator, groupSeparator)})
        if (misreading)
            found.push_back(std::move(*misreading));
    return found;
}

} // namespace korvane
