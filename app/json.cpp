#include "app/json.h"

#include "calc/numbers/chars.h"
#include "calc/sentences/designtext.h"
#include "calc/sentences/misreadingtext.h"
#include "calc/sentences/sentence.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

namespace korvane {

namespace {

QString fromU16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// JSON has no infinity and no NaN: a value that is none is null.
QJsonValue number(double x) {
    return std::isfinite(x) ? QJsonValue(x) : QJsonValue();
}

QString boxName(Box box) {
    return fromU16(BoxNames[IndexOf(box)]);
}

// The names by which programs know the faults; each is the code's own name.
QString faultName(Fault fault) {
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
    return {};
}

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
    }
    return {};
}

QJsonObject misreadingJson(const Misreading &m) {
    QJsonArray meant;
    for (const MeantValue &value : m.meant)
        meant.append(number(value.value));
    return {{QStringLiteral("box"), boxName(m.box)},
            {QStringLiteral("kind"), kindName(m.kind)},
            {QStringLiteral("severity"), m.severity == MisreadingSeverity::Warning
                                             ? QStringLiteral("warning")
                                             : QStringLiteral("note")},
            {QStringLiteral("read"), m.read ? number(*m.read) : QJsonValue()},
            {QStringLiteral("meant"), meant},
            {QStringLiteral("text"), fromU16(MisreadingText(m, u'.'))}};
}

QJsonValue faultJson(const Circuit &circuit) {
    if (circuit.faults.empty())
        return {};
    const CircuitFault &fault = circuit.faults.front();
    return QJsonObject{
        {QStringLiteral("name"), faultName(fault.reason)},
        {QStringLiteral("box"), fault.box ? QJsonValue(boxName(*fault.box)) : QJsonValue()}};
}

QJsonObject boxesJson(const std::u16string &ct, const std::u16string &rt, const std::u16string &rd,
                      const std::u16string &f, const std::u16string &t) {
    return {{QStringLiteral("CT"), fromU16(ct)},
            {QStringLiteral("RT"), fromU16(rt)},
            {QStringLiteral("RD"), fromU16(rd)},
            {QStringLiteral("F"), fromU16(f)},
            {QStringLiteral("T"), fromU16(t)}};
}

QJsonArray texts(const std::vector<std::u16string> &lines) {
    QJsonArray array;
    for (const std::u16string &line : lines)
        array.append(fromU16(line));
    return array;
}

QString inputName(DesignInput box) {
    switch (box) {
    case DesignInput::Frequency:
        return QStringLiteral("frequency");
    case DesignInput::DeadTime:
        return QStringLiteral("deadTime");
    case DesignInput::Deviation:
        return QStringLiteral("deviation");
    case DesignInput::Count:
        return QStringLiteral("count");
    case DesignInput::CtTolerance:
        return QStringLiteral("ctTolerance");
    case DesignInput::ResistorTolerance:
        return QStringLiteral("resistorTolerance");
    case DesignInput::FixedCt:
        return QStringLiteral("fixedCt");
    }
    return {};
}

QJsonValue readingName(InputFault fault) {
    switch (fault) {
    case InputFault::None:
        return {}; // the text read, and the design refused what it says
    case InputFault::Empty:
        return QStringLiteral("empty");
    case InputFault::NotANumber:
        return QStringLiteral("notANumber");
    case InputFault::WrongUnit:
        return QStringLiteral("wrongUnit");
    case InputFault::OutOfRange:
        return QStringLiteral("outOfRange");
    case InputFault::NotWhole:
        return QStringLiteral("notWhole");
    }
    return {};
}

QJsonArray faultsJson(const std::vector<DesignFault> &faults) {
    QJsonArray array;
    for (const DesignFault &fault : faults)
        array.append(QJsonObject{{QStringLiteral("box"), inputName(fault.box)},
                                 {QStringLiteral("reading"), readingName(fault.reading)},
                                 {QStringLiteral("text"), fromU16(fault.text)}});
    return array;
}

QJsonObject questionJson(const DesignRequest &request) {
    const DesignTargetTexts &t = request.targets;
    const DesignDefaultTexts defaults = DefaultDesignTexts(u'.');
    return {{QStringLiteral("frequency"), fromU16(t.frequency)},
            {QStringLiteral("frequencyOf"), t.frequencyOf == FrequencyTarget::EachOutput
                                                ? QStringLiteral("eachOutput")
                                                : QStringLiteral("oscillator")},
            {QStringLiteral("deadTime"), fromU16(t.deadTime)},
            {QStringLiteral("deviation"), fromU16(t.deviation.value_or(defaults.deviation))},
            {QStringLiteral("count"),
             t.count ? fromU16(*t.count) : QString::number(DesignTargets{}.count)},
            {QStringLiteral("formula"), fromU16(ProgramFormula())},
            {QStringLiteral("capacitorSeries"), fromU16(NameOf(t.capacitorSeries))},
            {QStringLiteral("resistorSeries"), fromU16(NameOf(t.resistorSeries))},
            {QStringLiteral("ctTolerance"),
             fromU16(request.ctTolerance.value_or(defaults.ctTolerance))},
            {QStringLiteral("resistorTolerance"),
             fromU16(request.resistorTolerance.value_or(defaults.resistorTolerance))},
            {QStringLiteral("fixedCt"),
             TrimBlanks(t.fixedCt).empty() ? QJsonValue() : QJsonValue(fromU16(t.fixedCt))}};
}

QJsonObject rowJson(const DesignRow &row) {
    const DesignCandidate &c = row.parts;
    const CandidateTexts &t = row.texts;
    return {{QStringLiteral("ct"), fromU16(c.ct)},
            {QStringLiteral("rt"), fromU16(c.rt)},
            {QStringLiteral("rd"), fromU16(c.rd)},
            {QStringLiteral("F"), fromU16(c.frequencyText)},
            {QStringLiteral("T"), fromU16(c.deadTimeText)},
            {QStringLiteral("capacitance"), number(c.capacitance)},
            {QStringLiteral("timingResistance"), number(c.timingResistance)},
            {QStringLiteral("dischargeResistance"), number(c.dischargeResistance)},
            {QStringLiteral("frequency"), number(c.frequency)},
            {QStringLiteral("deadTime"), number(c.deadTime)},
            {QStringLiteral("frequencyError"), number(c.frequencyError)},
            {QStringLiteral("outputFrequency"), number(c.outputFrequency)},
            {QStringLiteral("maxDuty"), number(c.maxDuty)},
            {QStringLiteral("datasheetFrequency"), number(c.datasheetFrequency)},
            {QStringLiteral("cells"), texts(CandidateCells(t))},
            {QStringLiteral("note"), row.note.empty() ? QJsonValue() : fromU16(row.note)},
            {QStringLiteral("spread"), texts(row.spread)},
            {QStringLiteral("notes"), texts(row.notes)}};
}

} // namespace

QJsonObject CalcJson(const CalcInput &input, const CalculatorAnswer &answer, bool hints) {
    const Circuit &c = answer.circuit;
    const OscillatorSteps &steps = c.steps;
    const bool computed = c.computed;
    // A circuit with a negative part does not run: it has no outputs, as its hints say.
    const bool runs = computed && c.ranges.ct != RangeCheck::Negative &&
                      c.ranges.rt != RangeCheck::Negative && c.ranges.rd != RangeCheck::Negative;
    const auto value = [computed](double x) { return computed ? number(x) : QJsonValue(); };
    const auto reading = [](const BoxReading &r) {
        return r.fault() == Fault::None ? number(r.value) : QJsonValue();
    };
    QJsonArray cut, misreadings;
    for (const Box box : AllBoxes)
        if (input.cut[IndexOf(box)])
            cut.append(boxName(box));
    for (const Misreading &m : answer.misreadings)
        misreadings.append(misreadingJson(m));
    QJsonObject object{
        {QStringLiteral("ct"), fromU16(input.texts.ct)},
        {QStringLiteral("rt"), fromU16(input.texts.rt)},
        {QStringLiteral("rd"), fromU16(input.texts.rd)},
        {QStringLiteral("cut"), cut},
        {QStringLiteral("F"), fromU16(answer.display.frequency)},
        {QStringLiteral("T"), fromU16(answer.display.deadTime)},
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
    if (hints)
        object.insert(QStringLiteral("hints"),
                      boxesJson(answer.hints.ct, answer.hints.rt, answer.hints.rd,
                                answer.hints.frequency, answer.hints.deadTime));
    return object;
}

QStringList CalcJsonKeys() {
    const CalcInput input{{u"103", u"10", u"100"}, {}};
    return CalcJson(input, Calculate(input.texts, u'.', 0), true).keys();
}

QJsonObject DesignJson(const DesignRequest &request, const DesignAnswer &answer) {
    QJsonArray rows;
    for (const DesignRow &row : answer.rows)
        rows.append(rowJson(row));
    return {{QStringLiteral("question"), questionJson(request)},
            {QStringLiteral("faults"), faultsJson(answer.faults)},
            {QStringLiteral("toleranceFaults"), faultsJson(answer.toleranceFaults)},
            {QStringLiteral("notes"), texts(answer.notes)},
            {QStringLiteral("rows"), rows}};
}

QStringList DesignRowJsonKeys() {
    return rowJson(DesignRow{}).keys();
}

QByteArray JsonLine(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace korvane
