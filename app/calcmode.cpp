#include "app/calcmode.h"

#include "app/codepage.h"
#include "app/input.h"
#include "app/json.h"
#include "app/outputerrors.h"
#include "app/say.h"
#include "app/usage.h"
#include "calc/answers/calculator.h"
#include "calc/numbers/lines.h"
#include "calc/numbers/locale.h"
#include "calc/numbers/numbertext.h"
#include "calc/sentences/hinttext.h"
#include "calc/sentences/misreadingtext.h"
#include "calc/sentences/sentence.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

namespace {

// Ends the batch for a stop signal, once what it wrote is out: as the signal would have, or
// with status 1 where the output could not be written.
int stopped(int signal) {
    output::flushChecked(stdout);
    return output::firstErrorMet() != 0 ? FailureStatus : endBySignal(signal);
}

// Three texts as the boxes hold them: cut to a box's length.
struct HeldTexts {
    std::array<std::u16string, 3> texts;
    std::array<bool, 3> cut{};

    explicit HeldTexts(const std::array<std::u16string_view, 3> &typed) {
        for (std::size_t i = 0; i < 3; ++i) {
            texts[i] = CutToBoxLength(typed[i]);
            cut[i] = texts[i].size() < typed[i].size();
        }
    }
    [[nodiscard]] CalcInput input() const { return {{texts[0], texts[1], texts[2]}, cut}; }
};

// JSON is read and written with '.' and no digit groups in every locale; the lines for people
// take the locale's separators, as the window does.
CalculatorAnswer answerFor(const CalcInput &input, bool json,
                           AnswerParts parts = AnswerParts::All) {
    return json ? Calculate(input.texts, u'.', 0, parts)
                : Calculate(input.texts, LocaleDecimalSeparator(), LocaleGroupSeparator(), parts);
}

// The hints of the five boxes, each box's name before its first line and the other lines
// under it: "F   振荡频率 14.6413 kHz".
QString hintsText(const CircuitHints &hints) {
    QString text;
    for (const HintField &box : hintFields) {
        const QStringList lines = FromU16(hints.*box.member).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            text += (i == 0 ? QString::fromLatin1(box.name) : QString()).leftJustified(4) +
                    lines.at(i) + u'\n';
    }
    return text;
}

// What stderr says of a calculation, each line marked: that a box's text was cut, then the
// box's warnings, box by box; before each line's text, where given, the line it is about.
QString warningsText(const HeldTexts &held, const CalculatorAnswer &answer,
                     const QString &where = {}) {
    QStringList lines;
    const QString mark = FromU16(warningMark);
    for (const Box box : AllBoxes) {
        if (held.cut[IndexOf(box)])
            lines += mark + FromU16(CutTextNote(Join({BoxNames[IndexOf(box)], u" 的文字"})));
        const std::u16string &warnings = answer.warningsOf(box);
        if (!warnings.empty())
            lines += FromU16(warnings).split(u'\n');
    }
    QString text;
    for (const QString &line : lines)
        text += (where.isEmpty() ? line : mark + where + line.mid(mark.size())) + u'\n';
    return text;
}

} // namespace

int CalcMode(const QStringList &texts, CalcChoices choices) {
    const std::u16string ct = texts.at(0).toStdU16String(), rt = texts.at(1).toStdU16String(),
                         rd = texts.at(2).toStdU16String();
    const HeldTexts held({ct, rt, rd});
    const CalcInput input = held.input();
    const CalculatorAnswer answer = answerFor(input, choices.json);
    if (choices.json) {
        SayJson(QJsonDocument(CalcJson(input, answer, choices.explain))
                    .toJson(QJsonDocument::Indented));
    } else {
        QString text =
            FromU16(answer.display.frequency) + u'\n' + FromU16(answer.display.deadTime) + u'\n';
        if (choices.explain)
            text += hintsText(answer.hints);
        SayOut(text);
    }
    if (const QString warnings = warningsText(held, answer); !warnings.isEmpty())
        SayErr(warnings);
    return SuccessStatus;
}

namespace {

// The answer to one line of the batch, in its place: F and T apart by a tab, or a JSON object;
// the warnings on stderr, after the line's number. Sets status where the line does not read.
// A line's text: UTF-8 as the reader read it, or where its bytes are not UTF-8, the system's
// code page's (codepage.h); none when they are text in neither.
std::optional<std::u16string> lineText(const TextLine &line) {
    if (line.notUtf8.empty())
        return line.text;
    if (const std::optional<QString> text = FromSystemCodePage(line.notUtf8))
        return text->toStdU16String();
    return std::nullopt;
}

// The answer to one line of the batch, in its place: F and T apart by a tab, or a JSON object;
// the warnings on stderr, after the line's number. Sets status where the line does not read.
void answerLine(const TextLine &line, long long number, bool json, int &status) {
    const std::optional<std::u16string> text = lineText(line);
    const std::vector<std::u16string_view> fields =
        text ? FieldsOf(*text) : std::vector<std::u16string_view>{};
    if (line.tooLong || !text || fields.size() != 3) {
        status = UsageStatus;
        const QString reason = line.tooLong ? LineTooLongText()
                               : !text      ? NotTextReason()
                                            : FieldCountText(fields.size());
        if (json)
            SayJson(JsonLine({{QStringLiteral("line"), double(number)},
                              {QStringLiteral("error"), reason}}));
        else
            SayOut(reason + u'\n');
        return;
    }
    const HeldTexts held({fields[0], fields[1], fields[2]});
    const CalculatorAnswer answer = answerFor(held.input(), json, AnswerParts::WithoutHints);
    if (json) {
        QJsonObject object = CalcJson(held.input(), answer, false);
        object.insert(QStringLiteral("line"), double(number));
        SayJson(JsonLine(object));
    } else {
        SayOut(FromU16(answer.display.frequency) + u'\t' + FromU16(answer.display.deadTime) +
               u'\n');
    }
    if (const QString warnings = warningsText(held, answer, QStringLiteral("第 %1 行 ").arg(number));
        !warnings.isEmpty())
        SayErr(warnings);
}

} // namespace

int CalcBatch(bool json) {
    StandardInput input;
    LineReader reader;
    std::vector<TextLine> lines;
    int status = SuccessStatus;
    long long number = 0;
    for (bool end = false; !end;) {
        const InputPiece piece = input.next();
        if (piece.stopSignal != 0)
            return stopped(piece.stopSignal);
        if (piece.error != 0) {
            SayErr(QStringLiteral("korvane: ") + UnreadText(piece.error) + u'\n');
            return FailureStatus;
        }
        end = piece.bytes.empty();
        lines.clear();
        if (end)
            reader.finish(lines);
        else
            reader.feed(piece.bytes, lines);
        if (reader.encoding() && *reader.encoding() != TextEncoding::Utf8) {
            SayErr(QStringLiteral("korvane: ") + ForeignEncodingText(*reader.encoding()) + u'\n');
            return UsageStatus;
        }
        for (const TextLine &line : lines) {
            answerLine(line, ++number, json, status);
            // A write that failed ends the batch at once; a stop signal once the line is out.
            if (output::firstErrorMet() != 0)
                return FailureStatus;
            if (const int signal = StandardInput::stopSignal(); signal != 0)
                return stopped(signal);
        }
    }
    return status;
}

} // namespace korvane
