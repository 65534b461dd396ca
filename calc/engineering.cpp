#include "engineering.h"

#include "chars.h"

#include <optional>
#include <string>

namespace korvane {

namespace {

// The power of ten that a prefix letter names.
std::optional<int> prefixPower(char16_t c, Quantity quantity) {
    if (quantity == Quantity::Capacitance) {
        switch (c) {
        case u'p':
            return -12;
        case u'n':
            return -9;
        case u'u':
        case u'\u00B5': // micro sign
        case u'\u03BC': // Greek small mu
            return -6;
        default:
            return std::nullopt;
        }
    }
    switch (c) {
    case u'R':
    case u'r':
        return 0;
    case u'k':
    case u'K':
        return 3;
    case u'M':
        return 6;
    default:
        return std::nullopt;
    }
}

bool isUnit(char16_t c, Quantity quantity) {
    if (quantity == Quantity::Capacitance)
        return c == u'F' || c == u'f';
    return c == u'\u03A9' || c == u'\u2126'; // Greek capital omega, ohm sign
}

// Walks the folded characters of a text once, building the decimal text of its value.
class EngineeringScanner {
public:
    EngineeringScanner(std::u16string_view text, Quantity quantity, char16_t separator)
        : text_(text), quantity_(quantity), separator_(separator) {}

    // The value as a decimal text with an exponent, "-4.7e-9", or nothing.
    std::optional<std::u16string> decimalText() {
        if (!atEnd() && (peek() == u'+' || peek() == u'-'))
            decimal_.push_back(next());
        if (!digits())
            return std::nullopt;
        std::optional<int> power;
        if (!atEnd() && (peek() == u'.' || peek() == separator_)) {
            ++pos_;
            decimal_.push_back(u'.');
            if (!digits())
                return std::nullopt;
            power = prefix();
        } else if ((power = prefix())) {
            // The prefix in place of the separator: "4k7".
            decimal_.push_back(u'.');
            digits();
        }
        const bool unit = !atEnd() && isUnit(peek(), quantity_);
        if (unit)
            ++pos_;
        // A prefix is what makes a capacitance; a resistance may name only its unit.
        if (!atEnd() || (!power && !(unit && quantity_ == Quantity::Resistance)))
            return std::nullopt;
        decimal_.push_back(u'e');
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
        const std::optional<int> power = prefixPower(peek(), quantity_);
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

NumberReading ReadEngineeringValue(std::u16string_view text, Quantity quantity,
                                   char16_t decimalSeparator) {
    const std::optional<std::u16string> decimal =
        EngineeringScanner(TrimBlanks(text), quantity, decimalSeparator).decimalText();
    if (!decimal)
        return {NumberReading::Kind::NotANumber, 0.0};
    return TextToNumber(*decimal, u'.');
}

} // namespace korvane
