/*
 * Builds the JSON objects for a calculation and for a design, and turns an object into one line of
 * bytes. CalcJson and DesignJson assemble the top level from small helpers, each of which converts
 * one part of an answer. A value that does not exist is written as null instead of being left out,
 * so the keys stay the same whatever the input. CalcJsonKeys and DesignRowJsonKeys rely on that:
 * they build a sample object and read its keys. QJsonObject sorts its keys, so the order of the
 * insertions does not show in the output.
 */
#include "app/json.h"

#include "app/say.h"
#include "calc/answers/designquestion.h"
#include "calc/numbers/chars.h"
#include "calc/sentences/designcolumns.h"
#include "calc/sentences/designtext.h"
#include "calc/sentences/hinttext.h"
#include "calc/sentences/misreadingtext.h"
#include "calc/sentences/sentence.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>
#include <span>
#include <variant>

namespace korvane {

namespace {

// JSON has no infinity and no NaN: a value that is none is null.
QJsonValue number(double x) {
    return std::isfinite(x) ? QJsonValue(x) : QJsonValue();
}

QString boxName(Box box) {
    return FromU16(BoxNames[IndexOf(box)]);
}

// The names by which programs know the faults; each is the code's own name.
QString faultName(Fault fault) {
    // No default case, so a compiler that warns about unhandled enumerators can point at a Fault
    // added without a name here.
    switch (fault) {
    case Fault::None:
        return QStringLiteral("none");
    case Fault::Empty:
        return QStringLiteral("empty");
    case Fault::NotANumber:
        return QStringLiteral("notANumber");
    case Fault::OutOfRange:
        return QStringLiteral("outOfRange");
    case Fault::Zero:
        return QStringLiteral("zero");
    case Fault::TooSmall:
        return QStringLiteral("tooSmall");
    case Fault::CodeUnreadable:
        return QStringLiteral("codeUnreadable");
    case Fault::CodeOutOfRange:
        return QStringLiteral("codeOutOfRange");
    case Fault::WeightedDischarge:
        return QStringLiteral("weightedDischarge");
    case Fault::ZeroCapacitance:
        return QStringLiteral("zeroCapacitance");
    case Fault::ZeroDenominator:
        return QStringLiteral("zeroDenominator");
    case Fault::DenominatorOutOfRange:
        return QStringLiteral("denominatorOutOfRange");
    case Fault::Frequency:
        return QStringLiteral("frequency");
    case Fault::DeadTime:
        return QStringLiteral("deadTime");
    }
    // Reached for a value outside the enumerators above; the null QString becomes an empty JSON
    // string, not null.
    return {};
}

// The names are spelled out as literals, so renaming an enumerator leaves the JSON that programs
// read unchanged.
QString kindName(MisreadingKind kind) {
    switch (kind) {
    case MisreadingKind::CodeNotPlain:
        return QStringLiteral("codeNotPlain");
    case MisreadingKind::CodeWithSign:
        return QStringLiteral("codeWithSign");
    case MisreadingKind::OneCharacterCode:
        return QStringLiteral("oneCharacterCode");
    case MisreadingKind::RtThousandfold:
        return QStringLiteral("rtThousandfold");
    case MisreadingKind::RdThousandfold:
        return QStringLiteral("rdThousandfold");
    case MisreadingKind::RdBelowOneOhm:
        return QStringLiteral("rdBelowOneOhm");
    case MisreadingKind::GroupedDigits:
        return QStringLiteral("groupedDigits");
    case MisreadingKind::UnitSpelledOut:
        return QStringLiteral("unitSpelledOut");
    }
    return {};
}

// The "meant" array is there even when it is empty, while "read" is null when the misreading
// carries no value. The text is asked for with '.' so that it does not follow the locale.
QJsonObject misreadingJson(const Misreading &m) {
    QJsonArray meant;
    for (const MeantValue &value : m.meant)
        meant.append(number(value.value));
    // Severity has two names here: whatever is not Warning is written as "note".
    return {{QStringLiteral("box"), boxName(m.box)},
            {QStringLiteral("kind"), kindName(m.kind)},
            {QStringLiteral("severity"), m.severity == MisreadingSeverity::Warning
                                             ? QStringLiteral("warning")
                                             : QStringLiteral("note")},
            {QStringLiteral("read"), m.read ? number(*m.read) : QJsonValue()},
            {QStringLiteral("meant"), meant},
            {QStringLiteral("text"), FromU16(MisreadingText(m, u'.'))}};
}

// Reports the first entry of the circuit's faults and leaves out the rest: with two faults, the
// second does not appear. No faults gives null, and a fault that belongs to no single box has a
// null "box".
QJsonValue faultJson(const Circuit &circuit) {
    if (circuit.faults.empty())
        return {};
    const CircuitFault &fault = circuit.faults.front();
    return QJsonObject{
        {QStringLiteral("name"), faultName(fault.reason)},
        {QStringLiteral("box"), fault.box ? QJsonValue(boxName(*fault.box)) : QJsonValue()}};
}

// The hints under their boxes' names.
QJsonObject hintsJson(const CircuitHints &hints) {
    QJsonObject object;
    // Each entry of hintFields pairs a key with a pointer to a member of CircuitHints, so a hint
    // added to that table appears here without a change.
    for (const HintField &box : hintFields)
        object.insert(QString::fromLatin1(box.name), FromU16(hints.*box.member));
    return object;
}

QJsonArray texts(const std::vector<std::u16string> &lines) {
    QJsonArray array;
    for (const std::u16string &line : lines)
        array.append(FromU16(line));
    return array;
}

// None is null: the text read, and the design refused what it says.
QJsonValue readingName(InputFault fault) {
    return fault == InputFault::None ? QJsonValue() : QJsonValue(FromU16(NameOf(fault)));
}

// Keeps the order of the faults; none gives an empty array, not null, so a reader can loop over
// the result without a test.
QJsonArray faultsJson(const std::vector<DesignFault> &faults) {
    QJsonArray array;
    for (const DesignFault &fault : faults)
        array.append(QJsonObject{{QStringLiteral("box"), FromU16(NameOf(fault.box))},
                                 {QStringLiteral("reading"), readingName(fault.reading)},
                                 {QStringLiteral("text"), FromU16(fault.text)}});
    return array;
}

// The question, an input a key: what the request holds of it, null where it is not read.
QJsonObject questionJson(const DesignRequest &request) {
    QJsonObject question;
    // Driven by the same table as the command line's options, so an input added there also gets
    // its key here. A text that is stated but empty is written as "", which differs from the null
    // of an input that is not read.
    for (const QuestionInput &input : DesignQuestion) {
        const std::optional<std::u16string> text = StatedText(request, input.id);
        question.insert(FromU16(NameOf(input.id)),
                        text ? QJsonValue(FromU16(*text)) : QJsonValue());
    }
    return question;
}

// Tries the alternatives of the variant in turn. Bool comes last through std::get, which throws
// std::bad_variant_access on any other type, so a new alternative in ColumnValue needs its own
// branch before that line.
QJsonValue valueJson(const ColumnValue &value) {
    if (const auto *text = std::get_if<std::u16string>(&value))
        return FromU16(*text);
    if (const auto *x = std::get_if<double>(&value))
        return number(*x);
    if (const auto *named = std::get_if<NamedNumbers>(&value)) {
        QJsonObject object;
        // Several numbers in one column become a nested object under the column's key, each with
        // the same null rule for values that are not finite.
        for (const auto &[name, x] : *named)
            object.insert(QString::fromLatin1(name), number(x));
        return object;
    }
    return std::get<bool>(value);
}

// A row's values under their columns' keys, with its cells, note, spread and notes.
QJsonObject rowJson(const DesignRow &row, std::span<const DesignColumn *const> columns) {
    QJsonObject object;
    // Columns without a key are skipped here. The fixed keys are inserted afterwards, and insert
    // replaces an existing entry, so a column must not use "cells", "note", "spread" or "notes" as
    // its key.
    for (const DesignColumn *column : columns)
        if (column->keyed())
            object.insert(QString::fromLatin1(column->key), valueJson(column->value(row.parts)));
    object.insert(QStringLiteral("cells"), texts(row.cells));
    // A missing note is null, whereas a row without spread or notes has empty arrays.
    object.insert(QStringLiteral("note"), row.note.empty() ? QJsonValue() : FromU16(row.note));
    object.insert(QStringLiteral("spread"), texts(row.spread));
    object.insert(QStringLiteral("notes"), texts(row.notes));
    return object;
}

// The sign-off's verdict on one circuit given; null for a list.
QJsonValue verdictJson(const DesignAnswer &answer) {
    if (!answer.verdict)
        return {};
    const Verdict &v = *answer.verdict;
    return QJsonObject{{QStringLiteral("meets"), v.meets},
                       {QStringLiteral("deadTimeMargin"), number(v.deadTimeMargin)},
                       {QStringLiteral("frequencyMargin"), number(v.frequencyMargin)}};
}

// The factors of a board measured; null without one.
QJsonValue calibrationJson(const DesignRequest &request, const DesignAnswer &answer) {
    // The measured frequency's text decides, not the factors: a text with nothing left after
    // trimming gives null whatever the answer's calibration holds.
    if (TrimBlanks(request.targets.measuredFrequency).empty())
        return {};
    return QJsonObject{
        {QStringLiteral("frequencyFactor"), number(answer.calibration.frequency)},
        {QStringLiteral("deadTimeFactor"), number(answer.calibration.deadTime)}};
}

} // namespace

// Three conditions decide which numbers appear. A box's value needs a reading without fault,
// frequency and dead time need a computed circuit, and the output values also need a circuit
// without a negative part. F and T are the display's texts, so they are strings even where there
// is no result.
QJsonObject CalcJson(const CalcInput &input, const CalculatorAnswer &answer, bool hints) {
    const Circuit &c = answer.circuit;
    const OscillatorSteps &steps = c.steps;
    const bool computed = c.computed;
    // A circuit with a negative part does not run: it has no outputs, as its hints say.
    const bool runs = computed && !AnyNegativePart(c.ranges);
    // Without a computed circuit the fields of the steps hold no result, so they must go through
    // this guard instead of being passed to number directly.
    const auto value = [computed](double x) { return computed ? number(x) : QJsonValue(); };
    // Looks at the box's own fault and not at the circuit's: when RT cannot be read,
    // timingResistance is null, but the capacitance read from CT is still given.
    const auto reading = [](const BoxReading &r) {
        return r.fault() == Fault::None ? number(r.value) : QJsonValue();
    };
    QJsonArray cut, misreadings;
    // Lists the boxes whose flag is set, by name and in the order of AllBoxes; with no text cut
    // the array is empty.
    for (const Box box : AllBoxes)
        if (input.cut[IndexOf(box)])
            cut.append(boxName(box));
    for (const Misreading &m : answer.misreadings)
        misreadings.append(misreadingJson(m));
    QJsonObject object{
        {QStringLiteral("ct"), FromU16(input.texts.ct)},
        {QStringLiteral("rt"), FromU16(input.texts.rt)},
        {QStringLiteral("rd"), FromU16(input.texts.rd)},
        {QStringLiteral("cut"), cut},
        {QStringLiteral("F"), FromU16(answer.display.frequency)},
        {QStringLiteral("T"), FromU16(answer.display.deadTime)},
        {QStringLiteral("capacitance"), reading(steps.ct)},
        {QStringLiteral("timingResistance"), reading(steps.rt)},
        {QStringLiteral("dischargeResistance"), reading(steps.rd)},
        {QStringLiteral("frequency"), value(steps.frequency)},
        {QStringLiteral("deadTime"), value(steps.deadTime)},
        {QStringLiteral("period"), value(c.period)},
        {QStringLiteral("outputFrequency"), runs ? number(c.outputFrequency) : QJsonValue()},
        {QStringLiteral("maxDuty"), runs ? number(c.maxDuty) : QJsonValue()},
        {QStringLiteral("datasheetFrequency"), value(c.datasheetFrequency)},
        {QStringLiteral("fault"), faultJson(c)},
        {QStringLiteral("misreadings"), misreadings}};
    // The one key that can be missing: it is absent, not null, when hints were not asked for.
    if (hints)
        object.insert(QStringLiteral("hints"), hintsJson(answer.hints));
    return object;
}

// Calculates a sample, CT 103, RT 10 and RD 100, and returns the keys of its object. Hints are
// switched on so that their key is listed too; the values do not influence the list.
QStringList CalcJsonKeys() {
    const CalcInput input{{u"103", u"10", u"100"}, {}};
    return CalcJson(input, Calculate(input.texts, u'.', 0), true).keys();
}

// Works for a default request and answer as well, which HelpText relies on through Outputs to list
// the top-level keys. Every row is written with the answer's own columns, so the keys of a row
// depend on the design asked for.
QJsonObject DesignJson(const DesignRequest &request, const DesignAnswer &answer) {
    QJsonArray rows;
    for (const DesignRow &row : answer.rows)
        rows.append(rowJson(row, answer.columns));
    return {{QStringLiteral("question"), questionJson(request)},
            {QStringLiteral("faults"), faultsJson(answer.faults)},
            {QStringLiteral("toleranceFaults"), faultsJson(answer.toleranceFaults)},
            {QStringLiteral("notes"), texts(LinesOf(answer.notes))},
            {QStringLiteral("verdict"), verdictJson(answer)},
            {QStringLiteral("calibration"), calibrationJson(request, answer)},
            {QStringLiteral("rows"), rows}};
}

// Converts a default row with the complete set of columns, so each keyed column's value function
// must cope with the parts of an empty DesignRow. The list can hold keys that the rows of a
// particular design lack.
QStringList DesignRowJsonKeys() {
    return rowJson(DesignRow{}, AllDesignColumns()).keys();
}

QByteArray JsonLine(const QJsonObject &object) {
    // Compact output has no line breaks of its own, and a newline inside a string is escaped, so
    // the one added here is the only one and a reader can split the stream at newlines. An empty
    // object gives "{}" and a newline.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace korvane
