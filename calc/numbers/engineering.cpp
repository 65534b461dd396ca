/*
 * Reads values typed with a prefix letter, such as 4k7, and writes them in that form.
 * ReadEngineeringValue trims the text and hands it to a scanner, which rewrites it as a decimal
 * with an exponent; TextToNumber then makes the double, so reading does no arithmetic of its own.
 * EngineeringText goes the other way. One prefix table serves both directions, and its order
 * matters for writing.
 */
#include "calc/numbers/engineering.h"

#include "calc/numbers/chars.h"
#include "calc/numbers/units.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>

namespace korvane {

namespace {

// Every prefix letter, with the quantities that take it.
struct PrefixLetter {
    // Upper and lower case are separate entries: N is nano for a time but nothing for a
    // capacitance, and m is milli where M is mega.
    char16_t letter;
    int power;
    std::initializer_list<Quantity> quantities;
};

// clang-format off
const PrefixLetter prefixLetters[] = {
    {u'p', -12, {Quantity::Capacitance, Quantity::Time}},
    {u'n', -9,  {Quantity::Capacitance, Quantity::Time}},
    {u'N', -9,  {Quantity::Time}},
    {u'u', -6,  {Quantity::Capacitance, Quantity::Time}},
    {u'U', -6,  {Quantity::Time}},
    {u'\u00B5', -6, {Quantity::Capacitance, Quantity::Time}}, // micro sign
    {u'\u03BC', -6, {Quantity::Capacitance, Quantity::Time}}, // Greek small mu
    {u'm', -3,  {Quantity::Time}},
    {u'R', 0,   {Quantity::Resistance}},
    {u'r', 0,   {Quantity::Resistance}},
    {u'k', 3,   {Quantity::Resistance, Quantity::Frequency}},
    {u'K', 3,   {Quantity::Resistance, Quantity::Frequency}},
    {u'M', 6,   {Quantity::Resistance, Quantity::Frequency}},
};
// clang-format on

bool isUnit(char16_t c, Quantity quantity) {
    // A frequency or a time has no unit character here, so a text that still ends in Hz or s does
    // not read.
    switch (quantity) {
    case Quantity::Capacitance:
        return c == u'F' || c == u'f';
    case Quantity::Resistance:
        return c == u'\u03A9' || c == u'\u2126'; // Greek capital omega, ohm sign
    case Quantity::Frequency:
    case Quantity::Time:
        break;
    }
    return false;
}

// Walks the folded characters of a text once, building the decimal text of its value.
class EngineeringScanner {
public:
    // A scanner serves one decimalText call, since position and output carry on from where they
    // stand. It keeps a view, so the text must outlive it.
    EngineeringScanner(std::u16string_view text, Quantity quantity, char16_t separator)
        : text_(text), quantity_(quantity), separator_(separator) {}

    // The value as a decimal text with an exponent, "-4.7e-9", or nothing.
    std::optional<std::u16string> decimalText() {
        if (!atEnd() && (peek() == u'+' || peek() == u'-'))
            decimal_.push_back(next());
        if (!digits())
            return std::nullopt;
        // Empty means no prefix was found. R yields a power of 0, which still counts as a prefix,
        // so 4R7 gives 4.7e0.
        std::optional<int> power;
        // The dot is taken whatever the separator is, and either is written as a dot.
        if (!atEnd() && (peek() == u'.' || peek() == separator_)) {
            ++pos_;
            decimal_.push_back(u'.');
            if (!digits())
                return std::nullopt;
            power = prefix();
        } else if ((power = prefix())) {
            // The prefix in place of the separator: "4k7".
            decimal_.push_back(u'.');
            // The result is ignored because digits after the prefix are optional: 4k7 gives 4.7e3
            // and 10k gives 10.e3.
            digits();
        }
        const bool unit = !atEnd() && isUnit(peek(), quantity_);
        if (unit)
            ++pos_;
        // A prefix is what makes a capacitance; a resistance may name only its unit.
        if (!atEnd() || (!power && !(unit && quantity_ == Quantity::Resistance)))
            return std::nullopt;
        decimal_.push_back(u'e');
        // Only a resistance with a bare unit lacks a power here: 100Ω gives 100e0.
        for (const char c : std::to_string(power.value_or(0)))
            decimal_.push_back(static_cast<char16_t>(c));
        return decimal_;
    }

private:
    [[nodiscard]] bool atEnd() const { return pos_ == text_.size(); }
    [[nodiscard]] char16_t peek() const { return AsciiForm(text_[pos_]); }
    char16_t next() { return AsciiForm(text_[pos_++]); }

    // One or more digits, copied to the decimal text.
    bool digits() {
        const std::size_t start = pos_;
        while (!atEnd() && IsDigit(peek()))
            decimal_.push_back(next());
        return pos_ > start;
    }

    std::optional<int> prefix() {
        if (atEnd())
            return std::nullopt;
        const std::optional<int> power = PrefixPower(peek(), quantity_);
        if (power)
            ++pos_;
        return power;
    }

    std::u16string_view text_;
    Quantity quantity_;
    char16_t separator_;
    std::size_t pos_ = 0;
    std::u16string decimal_;
};

} // namespace

std::optional<int> PrefixPower(char16_t letter, Quantity quantity) {
    for (const PrefixLetter &prefix : prefixLetters)
        if (prefix.letter == letter && std::find(prefix.quantities.begin(), prefix.quantities.end(),
                                                 quantity) != prefix.quantities.end())
            return prefix.power;
    return std::nullopt;
}

NumberReading ReadEngineeringValue(std::u16string_view text, Quantity quantity,
                                   char16_t decimalSeparator) {
    const std::optional<std::u16string> decimal =
        EngineeringScanner(TrimBlanks(text), quantity, decimalSeparator).decimalText();
    if (!decimal)
        return {NumberReading::Kind::NotANumber, 0.0};
    // The scanner wrote a dot for either separator, so the caller's one must not be passed on
    // here.
    return TextToNumber(*decimal, u'.');
}

std::u16string EngineeringText(double x, Quantity quantity) {
    const Unit unit = quantity == Quantity::Capacitance ? Unit::Farad : Unit::Ohm;
    const UnitStep &step = UnitStepFor(x, unit);
    const int power = UnitPowerFor(x, unit);
    // The first match wins, so u is written rather than µ, and k rather than K. The table must
    // hold a letter for whatever power the unit gives.
    const auto prefix = std::find_if(
        std::begin(prefixLetters), std::end(prefixLetters), [&](const PrefixLetter &p) {
            return p.power == power && std::find(p.quantities.begin(), p.quantities.end(),
                                                 quantity) != p.quantities.end();
        });
    std::u16string text = SixDigits(x / step.size, u'.');
    // The letter takes the point's place, or follows a whole number: 4.7 with n gives 4n7, 10 with
    // k gives 10k.
    if (const std::size_t point = text.find(u'.'); point != std::u16string::npos)
        text[point] = prefix->letter;
    else
        text.push_back(prefix->letter);
    return text;
}

} // namespace korvane
