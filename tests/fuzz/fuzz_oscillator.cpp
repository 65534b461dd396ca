// libFuzzer target: any three texts and either separator give one of the fault texts twice,
// or a frequency text and a dead-time text that read back as finite numbers with their units.
// The same texts typed in full width give the same results, and so does an engineering value
// with its unit written out, its letters in their other spelling, or as a plain number; the
// circuit's hints find a fault exactly when the results show one, and are written for any. The
// likely misreadings come at most one for each box, in order, only where the box's form can be
// misread, and each suggestion for a value in range, typed into its box, reads as that value
// and is no misreading.
#include "calc/numbers/capacitorcode.h"
#include "calc/numbers/chars.h"
#include "calc/circuit/circuit.h"
#include "calc/numbers/engineering.h"
#include "calc/sentences/hinttext.h"
#include "calc/circuit/misreading.h"
#include "calc/sentences/misreadingtext.h"
#include "calc/circuit/oscillator.h"
#include "calc/circuit/steps.h"
#include "fuzztext.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using korvane::fuzz::nextText;

bool isFault(std::u16string_view text) {
    return text == u"无效" || text == u"非数字" || text == u"超出范围";
}

// "number" + suffix, the number a finite one in the separator's notation.
bool isNumberWith(std::u16string_view text, std::u16string_view suffix, char16_t separator) {
    if (text.size() <= suffix.size() || text.substr(text.size() - suffix.size()) != suffix)
        return false;
    const std::u16string_view number = text.substr(0, text.size() - suffix.size());
    if (number.front() == u' ' || number.back() == u' ')
        return false;
    const korvane::NumberReading reading = korvane::TextToNumber(number, separator);
    return reading.isNumber() && std::isfinite(reading.value);
}

bool isDeadTime(std::u16string_view text, char16_t separator) {
    for (const std::u16string_view unit : {u" ns", u" μs", u" ms", u" s"})
        if (isNumberWith(text, unit, separator))
            return true;
    return false;
}

// The texts a Chinese input method types for the ASCII ones: full-width digits, letters and
// signs, the ideographic full stop or the full-width one, the ideographic space.
std::u16string fullWidth(std::u16string_view text) {
    std::u16string wide;
    bool ideographicStop = false;
    for (const char16_t c : text) {
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
            c == u'+' || c == u'-')
            wide.push_back(static_cast<char16_t>(c - u'!' + u'\uFF01'));
        else if (c == u'.')
            wide.push_back((ideographicStop = !ideographicStop) ? u'\u3002' : u'\uFF0E');
        else if (c == u' ')
            wide.push_back(u'\u3000');
        else
            wide.push_back(c);
    }
    return wide;
}

bool sameDisplay(const korvane::OscillatorDisplay &a, const korvane::OscillatorDisplay &b) {
    return a.frequency == b.frequency && a.deadTime == b.deadTime;
}

// A text that only the engineering rule reads.
bool isEngineering(std::u16string_view text, korvane::Quantity quantity, char16_t separator) {
    return korvane::TextToNumber(text, separator).kind ==
               korvane::NumberReading::Kind::NotANumber &&
           korvane::ReadEngineeringValue(text, quantity, separator).isNumber();
}

bool endsWithUnit(std::u16string_view text, korvane::Quantity quantity) {
    if (text.empty())
        return false;
    const char16_t last = text.back();
    return quantity == korvane::Quantity::Capacitance
               ? last == u'F' || last == u'f' || last == u'\uFF26' || last == u'\uFF46'
               : last == u'\u03A9' || last == u'\u2126';
}

// The text with each prefix letter and unit swapped for the other spelling of the same.
std::u16string otherSpelling(std::u16string_view text, korvane::Quantity quantity) {
    const std::u16string_view from =
        quantity == korvane::Quantity::Capacitance ? u"u\u00B5\u03BCFf" : u"RrkK\u03A9\u2126";
    const std::u16string_view to =
        quantity == korvane::Quantity::Capacitance ? u"\u00B5\u03BCufF" : u"rRKk\u2126\u03A9";
    std::u16string swapped(text);
    for (char16_t &c : swapped)
        if (const std::size_t i = from.find(c); i != std::u16string_view::npos)
            c = to[i];
    return swapped;
}

// The shortest decimal text that reads back as x: "4.7", "1e-300".
std::u16string shortestText(double x) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    return {buffer, end};
}

// The promises of the engineering notation for one box (0 CT, 1 RT, 2 RD).
bool keepsEngineeringPromises(std::u16string (&texts)[3], int box, char16_t separator,
                              const korvane::OscillatorDisplay &shown) {
    const korvane::Quantity quantity =
        box == 0 ? korvane::Quantity::Capacitance : korvane::Quantity::Resistance;
    std::u16string &text = texts[box];
    if (!isEngineering(text, quantity, separator))
        return true;
    const std::u16string original = text;
    bool kept = true;
    const std::u16string_view trimmed = korvane::TrimBlanks(text);
    if (!endsWithUnit(trimmed, quantity)) {
        text = std::u16string(trimmed) + (box == 0 ? u"F" : u"\u2126");
        kept =
            sameDisplay(korvane::ComputeOscillator(texts[0], texts[1], texts[2], separator), shown);
    }
    if (kept) {
        text = otherSpelling(original, quantity);
        kept =
            sameDisplay(korvane::ComputeOscillator(texts[0], texts[1], texts[2], separator), shown);
    }
    // A resistance as a plain number in the box's unit, where one reads back as the same
    // ohms: RD's box is in ohms, RT's in kilo-ohms.
    const double ohms = korvane::ReadEngineeringValue(original, quantity, separator).value;
    const double unit = box == 1 ? 1000.0 : 1.0;
    const std::u16string plain = shortestText(ohms / unit);
    if (kept && box != 0 && std::isfinite(ohms) &&
        korvane::TextToNumber(plain, u'.').value * unit == ohms) {
        text = plain;
        kept =
            sameDisplay(korvane::ComputeOscillator(texts[0], texts[1], texts[2], separator), shown);
    }
    text = original;
    return kept;
}

// The result text of the first fault in the order of the steps.
std::u16string_view faultTextOf(const korvane::OscillatorSteps &steps) {
    switch (korvane::ReadingOf(steps, korvane::BoxesInStepOrder(steps)[0]).fault()) {
    case korvane::Fault::Empty:
    case korvane::Fault::Zero:
    case korvane::Fault::TooSmall:
        return u"无效";
    case korvane::Fault::NotANumber:
    case korvane::Fault::CodeUnreadable:
        return u"非数字";
    default: // beyond a double, or the arithmetic failed
        break;
    }
    return u"超出范围";
}

// The CT text as the code rule reads it: three digits, nothing else.
bool isPlainCode(std::u16string_view ct, char16_t separator) {
    const std::u16string_view code = korvane::CapacitorCodeIn(ct, separator).code;
    if (code.size() != 3)
        return false;
    for (const char16_t c : code)
        if (korvane::AsciiForm(c) < u'0' || korvane::AsciiForm(c) > u'9')
            return false;
    return true;
}

// A box that can be misread: a CT read as a code, not plain, that passed the first step's
// tests; an RT or RD read as a plain number without a fault.
bool mayBeMisread(const korvane::Misreading &m, std::u16string_view text,
                  const korvane::BoxReading &reading, char16_t separator) {
    const korvane::Box box = m.box;
    // A unit in letters ("10kohm") is what makes the text no number at all.
    if (m.kind == korvane::MisreadingKind::UnitSpelledOut)
        return box != korvane::Box::CT && reading.fault() == korvane::Fault::NotANumber;
    if (box == korvane::Box::CT)
        return reading.form == korvane::BoxReading::Form::Code &&
               reading.validation == korvane::Fault::None && !isPlainCode(text, separator);
    return reading.form == korvane::BoxReading::Form::Number &&
           reading.fault() == korvane::Fault::None;
}

std::vector<korvane::Misreading> misreadingsOf(std::span<const std::u16string, 3> texts,
                                               char16_t separator, char16_t group) {
    const korvane::OscillatorSteps steps =
        korvane::RunOscillatorSteps(texts[0], texts[1], texts[2], separator);
    return korvane::LikelyMisreadings(texts[0], texts[1], texts[2], steps, separator, group);
}

bool keepsMisreadingPromises(std::u16string (&texts)[3], char16_t separator, char16_t group) {
    const korvane::OscillatorSteps steps =
        korvane::RunOscillatorSteps(texts[0], texts[1], texts[2], separator);
    const std::vector<korvane::Misreading> found = misreadingsOf(texts, separator, group);
    int previous = -1;
    for (const korvane::Misreading &m : found) {
        const auto box = static_cast<int>(korvane::IndexOf(m.box));
        if (box <= previous ||
            !mayBeMisread(m, texts[box], korvane::ReadingOf(steps, m.box), separator) ||
            korvane::MisreadingText(m, separator).empty())
            return false;
        previous = box;
        for (const korvane::MeantValue &meant : m.meant) {
            if (!meant.withinRange)
                continue;
            for (const std::u16string &suggestion : {meant.code, meant.engineering, meant.plain}) {
                if (suggestion.empty())
                    continue;
                std::u16string typed[3] = {texts[0], texts[1], texts[2]};
                typed[box] = suggestion;
                const korvane::OscillatorSteps again =
                    korvane::RunOscillatorSteps(typed[0], typed[1], typed[2], separator);
                const korvane::BoxReading &reading = korvane::ReadingOf(again, m.box);
                if (reading.fault() != korvane::Fault::None ||
                    std::fabs(reading.value - meant.value) > std::fabs(meant.value) * 1e-15)
                    return false;
                for (const korvane::Misreading &other : misreadingsOf(typed, separator, group))
                    if (other.box == m.box)
                        return false;
            }
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t *end = data + size;
    const char16_t separator = (*data & 1) ? u',' : u'.';
    // A comma locale may group thousands with '.'.
    const char16_t group = separator == u',' && (*data & 2) ? u'.' : u'\0';
    ++data;
    std::u16string texts[3];
    for (std::u16string &text : texts)
        text = nextText(data, end);
    const korvane::OscillatorDisplay shown =
        korvane::ComputeOscillator(texts[0], texts[1], texts[2], separator);
    const bool faultTwice = isFault(shown.frequency) && shown.frequency == shown.deadTime;
    const bool results =
        isNumberWith(shown.frequency, u" KHZ", separator) && isDeadTime(shown.deadTime, separator);
    if (!faultTwice && !results)
        std::abort();
    // The hints tell of a fault exactly when the results show one, and the first they tell
    // of is the one shown.
    const korvane::Circuit circuit = korvane::DescribeCircuit(
        korvane::RunOscillatorSteps(texts[0], texts[1], texts[2], separator));
    if (circuit.computed == faultTwice ||
        (faultTwice && shown.frequency != faultTextOf(circuit.steps)))
        std::abort();
    const korvane::CircuitHints hints = korvane::HintsFor(circuit, separator);
    for (const std::u16string *hint :
         {&hints.ct, &hints.rt, &hints.rd, &hints.frequency, &hints.deadTime})
        if (hint->empty())
            std::abort();
    const korvane::OscillatorDisplay wide = korvane::ComputeOscillator(
        fullWidth(texts[0]), fullWidth(texts[1]), fullWidth(texts[2]), separator);
    if (!sameDisplay(wide, shown))
        std::abort();
    for (int box = 0; box < 3; ++box)
        if (!keepsEngineeringPromises(texts, box, separator, shown))
            std::abort();
    if (!keepsMisreadingPromises(texts, separator, group))
        std::abort();
    return 0;
}
