/*
 * Turns the texts typed for a design's targets into numbers, each paired with a fault that says
 * why a text did not read. ReadDesignTargets drives it: it runs the readers one after another and
 * collects values and faults in one TargetsReading, which readBoard shares, so a text that fails
 * does not stop the ones after it. Frequencies and times go through readMeasure, percentages
 * through PercentNumber, which the link functions use as well. Lists of parts are only split or
 * cut as text; no value in them is read as a number.
 */
#include "calc/design/designinput.h"

#include "calc/numbers/chars.h"
#include "calc/numbers/engineering.h"
#include "calc/numbers/numbertext.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

namespace korvane {

namespace {

// Whether text ends with the unit, letters in any case and any width.
bool endsWithUnit(std::u16string_view text, std::u16string_view unit) {
    // Sizes are unsigned: for a text shorter than the unit the subtraction below would wrap round
    // and substr would throw.
    if (text.size() < unit.size())
        return false;
    const std::u16string_view end = text.substr(text.size() - unit.size());
    // Only the text's letters are folded, so the unit has to be given in lower-case ASCII: "KHZ"
    // matches u"hz", but nothing would match u"Hz".
    return std::equal(end.begin(), end.end(), unit.begin(), [](char16_t a, char16_t b) {
        a = AsciiForm(a);
        return (a >= u'A' && a <= u'Z' ? static_cast<char16_t>(a - u'A' + u'a') : a) == b;
    });
}

// Carries a number's kind over to a fault. The value beside a fault is 0.0, a filler that callers
// must not take for a reading.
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

InputReading readMeasure(std::u16string_view text, Quantity quantity, char16_t separator) {
    text = TrimBlanks(text);
    if (text.empty())
        return {InputFault::Empty, 0.0};
    // Every quantity but Frequency is read with the unit of time.
    const bool frequency = quantity == Quantity::Frequency;
    const std::u16string_view unit = frequency ? u"hz" : u"s";
    const std::u16string_view otherUnit = frequency ? u"s" : u"hz";
    std::u16string_view number = text;
    if (endsWithUnit(number, unit))
        number = TrimBlanks(number.substr(0, number.size() - unit.size()));
    else if (endsWithUnit(number, otherUnit))
        return {InputFault::WrongUnit, 0.0};
    // The unit alone, such as "Hz", ends here: it is not Empty, since something was typed. The
    // check also keeps back() and size() - 1 below defined.
    if (number.empty())
        return {InputFault::NotANumber, 0.0};
    // A plain number is settled first, out of range included; only a text that is no number at all
    // goes on to the prefixes.
    if (const NumberReading plain = TextToNumber(number, separator);
        plain.kind != NumberReading::Kind::NotANumber)
        return fromNumber(plain);
    // A blank may stand between the number and its prefix, as in "100 kHz"; the rest is the
    // notation that Form1's boxes take.
    std::u16string compact(TrimBlanks(number.substr(0, number.size() - 1)));
    // The last character goes back on straight after the rest: "100 k" becomes "100k", while "4k7"
    // parts into "4k" and "7" and comes back unchanged.
    compact.push_back(number.back());
    return fromNumber(ReadEngineeringValue(compact, quantity, separator));
}

} // namespace

InputReading ReadFrequency(std::u16string_view text, char16_t decimalSeparator) {
    return readMeasure(text, Quantity::Frequency, decimalSeparator);
}

InputReading ReadTime(std::u16string_view text, char16_t decimalSeparator) {
    return readMeasure(text, Quantity::Time, decimalSeparator);
}

// Takes off at most one mark at each end, trimming after each step: "± 5 %" becomes "5 %", then
// "5". The result is a view, so the text behind it has to outlive it.
std::u16string_view PercentNumber(std::u16string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == u'±')
        text = TrimBlanks(text.substr(1));
    // Empty is tested again because a lone '±' has left nothing, and back() needs a character.
    if (!text.empty() && (text.back() == u'%' || text.back() == u'\uFF05')) // full-width %
        text = TrimBlanks(text.substr(0, text.size() - 1));
    return text;
}

// Blanks are told from marks before the marks come off: "  " is Empty, while "%" alone goes to
// TextToNumber as an empty text.
InputReading ReadPercent(std::u16string_view text, char16_t decimalSeparator) {
    if (TrimBlanks(text).empty())
        return {InputFault::Empty, 0.0};
    return fromNumber(TextToNumber(PercentNumber(text), decimalSeparator));
}

InputReading ReadCount(std::u16string_view text) {
    text = TrimBlanks(text);
    if (text.empty())
        return {InputFault::Empty, 0.0};
    // A count beyond a billion, a double's range too, is beyond every limit a count has: it
    // reads as a billion of its sign, for that limit to refuse like any other count too large.
    constexpr double beyondAnyCount = 1e9;
    const NumberReading number = TextToNumber(text, u'.');
    // An out-of-range number brings no value to take the sign from, so the sign comes from the
    // first character typed.
    if (number.kind == NumberReading::Kind::OutOfRange)
        return {InputFault::None,
                AsciiForm(text.front()) == u'-' ? -beyondAnyCount : beyondAnyCount};
    const InputReading reading = fromNumber(number);
    if (!reading.isValue())
        return reading;
    // This bound comes before the test for a whole number, so 3000000000.5 reads as 1e9 instead of
    // NotWhole.
    if (std::fabs(reading.value) > beyondAnyCount)
        return {InputFault::None, std::copysign(beyondAnyCount, reading.value)};
    // "2.5" differs from its floor, 2, and is refused; "-3" equals its floor and passes, for the
    // count's limits to judge.
    if (reading.value != std::floor(reading.value))
        return {InputFault::NotWhole, 0.0};
    return reading;
}

// LinkText and BoxTextOfLink both ask this, so one list decides where marks come off and where
// they are put back.
bool IsPercentage(DesignInput input) {
    switch (input) {
    case DesignInput::Deviation:
    case DesignInput::MaxFrequencyError:
    case DesignInput::CtTolerance:
    case DesignInput::ResistorTolerance:
        return true;
    default:
        return false;
    }
}

std::u16string_view LinkText(DesignInput input, std::u16string_view text) {
    return IsPercentage(input) ? PercentNumber(text) : text;
}

std::u16string BoxTextOfLink(DesignInput input, std::u16string_view text, char16_t decimalSeparator) {
    if (!IsPercentage(input))
        return std::u16string(text);
    const std::u16string_view number = PercentNumber(text);
    // The reading serves only as a test. What goes into the box is the number as typed, so its
    // digits and separator stay as they were.
    const InputReading reading = ReadPercent(number, decimalSeparator);
    // A text that fails the test, or a negative one such as "-5", goes back whole, with whatever
    // marks it had.
    if (!reading.isValue() || reading.value < 0.0)
        return std::u16string(text);
    return Join({u"±", number, u"%"});
}

InputReading ReadTolerance(std::u16string_view text, char16_t decimalSeparator) {
    InputReading reading = ReadPercent(text, decimalSeparator);
    // After a fault this holds the filler 0.0; isValue() is asked first below, so the fault from
    // ReadPercent passes through unchanged.
    const PercentTolerance tolerance{reading.value, reading.value};
    if (reading.isValue() && !TakesTolerance(tolerance))
        reading = {InputFault::OutOfRange, 0.0};
    return reading;
}

std::vector<std::u16string> SplitPartList(std::u16string_view text) {
    std::vector<std::u16string> values;
    const auto apart = [](char16_t c) { return IsBlank(c) || c == u';' || c == u'\uFF1B'; };
    for (auto at = text.begin(); at != text.end();) {
        // Each round skips separators, then takes the run up to the next one. In "472; " the
        // second round skips to the end of the text, where at equals end, so no empty value is
        // added.
        at = std::find_if_not(at, text.end(), apart);
        const auto end = std::find_if(at, text.end(), apart);
        if (at != end)
            values.emplace_back(at, end);
        at = end;
    }
    return values;
}

namespace {

// A board measured: every part and the frequency it ran at, or none of them.
void readBoard(const DesignTargetTexts &texts, char16_t separator, TargetsReading &read) {
    // Parts and inputs go by the same index: a fault for parts[i] is reported under inputs[i], so
    // both arrays must keep one order.
    const std::u16string_view parts[] = {texts.boardCt, texts.boardRt, texts.boardRd};
    const DesignInput inputs[] = {DesignInput::BoardCt, DesignInput::BoardRt, DesignInput::BoardRd};
    const bool any = std::any_of(std::begin(parts), std::end(parts),
                                 [](std::u16string_view t) { return !TrimBlanks(t).empty(); }) ||
                     !TrimBlanks(texts.measuredFrequency).empty() ||
                     !TrimBlanks(texts.measuredDeadTime).empty();
    // With all five texts blank there is no board and no fault. One filled text is enough to make
    // the three parts and the frequency compulsory.
    if (!any)
        return;
    for (std::size_t i = 0; i < 3; ++i)
        if (TrimBlanks(parts[i]).empty())
            read.faults.push_back({inputs[i], InputFault::Empty});
    BoardMeasurement board{std::u16string(TrimBlanks(texts.boardCt)),
                           std::u16string(TrimBlanks(texts.boardRt)),
                           std::u16string(TrimBlanks(texts.boardRd)),
                           0.0,
                           std::nullopt};
    const InputReading frequency = ReadFrequency(texts.measuredFrequency, separator);
    if (frequency.isValue())
        board.frequency = frequency.value;
    else
        read.faults.push_back({DesignInput::MeasuredFrequency, frequency.fault});
    // The dead time is optional: left blank it stays nullopt without a fault, whereas a blank
    // frequency above is reported as Empty.
    if (!TrimBlanks(texts.measuredDeadTime).empty()) {
        const InputReading deadTime = ReadTime(texts.measuredDeadTime, separator);
        if (deadTime.isValue())
            board.deadTime = deadTime.value;
        else
            read.faults.push_back({DesignInput::MeasuredDeadTime, deadTime.fault});
    }
    // The board is stored even when a part of it failed, with 0.0 for a frequency that did not
    // read; faults has to be checked before it is used.
    read.targets.board = std::move(board);
}

} // namespace

CutList CutPartList(std::u16string_view text) {
    const std::u16string_view whole = CutToBoxLength(text);
    // An equal length means that nothing was cut, and the text is kept exactly as typed,
    // separators included.
    if (whole.size() == text.size())
        return {std::u16string(text), {}};
    // These must stay the separators of SplitPartList: this test places the cut, and that function
    // splits what lies beyond it.
    const auto apart = [](char16_t c) { return IsBlank(c) || c == u';' || c == u'\uFF1B'; };
    // The cut falls between two values where a separator stands on either side of it.
    std::size_t end = whole.size();
    // A value straddles the cut when neither neighbour is a separator; end then moves back to its
    // start. Were the limit 6, "472 103" would be cut before the '3': end goes from 6 to 4, "472"
    // is kept and "103" left out.
    if (!apart(text[end]) && (end == 0 || !apart(text[end - 1]))) {
        while (end > 0 && !apart(text[end - 1]))
            --end;
    }
    // Drops the separators before the cut from the kept text. If the first value alone is too
    // long, end reaches 0 and every value is left out.
    while (end > 0 && apart(text[end - 1]))
        --end;
    return {std::u16string(text.substr(0, end)), SplitPartList(text.substr(end))};
}

TargetsReading ReadDesignTargets(const DesignTargetTexts &texts, char16_t decimalSeparator) {
    TargetsReading read;
    DesignTargets &targets = read.targets;
    targets.decimalSeparator = decimalSeparator;
    // On a fault the target keeps what it held before, and the fault is filed under its input.
    const auto take = [&read](DesignInput input, const InputReading &reading, double &value) {
        if (reading.isValue())
            value = reading.value;
        else
            read.faults.push_back({input, reading.fault});
    };
    take(DesignInput::Frequency, ReadFrequency(texts.frequency, decimalSeparator),
         targets.frequency);
    targets.frequencyOf = texts.frequencyOf;
    targets.deadTimeMode = texts.deadTimeMode;
    take(DesignInput::DeadTime, ReadTime(texts.deadTime, decimalSeparator), targets.deadTime);
    // No text at all keeps the default without a fault, but a text that is present and blank is
    // reported as Empty.
    if (texts.deviation)
        take(DesignInput::Deviation, ReadPercent(*texts.deviation, decimalSeparator),
             targets.deviation);
    if (texts.count) {
        double count = 0.0;
        take(DesignInput::Count, ReadCount(*texts.count), count);
        // Beyond the design's limits either way is refused by the design itself.
        targets.count = static_cast<int>(std::clamp(count, 0.0, MaxDesignCount + 1.0));
    }
    if (texts.maxFrequencyError)
        take(DesignInput::MaxFrequencyError,
             ReadPercent(*texts.maxFrequencyError, decimalSeparator), targets.maxFrequencyError);
    targets.formula = texts.formula;
    targets.capacitorSeries = texts.capacitorSeries;
    targets.resistorSeries = texts.resistorSeries;
    if (!TrimBlanks(texts.fixedCt).empty())
        targets.fixedCt = texts.fixedCt;
    if (!TrimBlanks(texts.fixedRt).empty())
        targets.fixedRt = texts.fixedRt;
    if (!TrimBlanks(texts.fixedRd).empty())
        targets.fixedRd = texts.fixedRd;
    targets.rank = texts.rank;
    targets.trim = texts.trim;
    // The tolerance is read only with the trimmer chosen, so a bad text left in its box does no
    // harm while trim is off.
    if (texts.trim && texts.trimTolerance)
        take(DesignInput::TrimTolerance, ReadTolerance(*texts.trimTolerance, decimalSeparator),
             targets.trimTolerance);
    readBoard(texts, decimalSeparator, read);
    return read;
}

} // namespace korvane
