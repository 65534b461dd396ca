#include "app/calcmode.h"

#include "app/codepage.h"
#include "app/json.h"
#include "app/say.h"
#include "app/usage.h"
#include "calc/answers/calculator.h"
#include "calc/numbers/locale.h"
#include "calc/numbers/numbertext.h"
#include "calc/sentences/hinttext.h"
#include "calc/sentences/misreadingtext.h"
#include "calc/sentences/sentence.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

namespace {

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
        const QStringList lines = QString::fromStdU16String(hints.*box.member).split(u'\n');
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

// The texts of a line of input: apart by blanks or tabs.
QStringList fieldsOf(const QString &line) {
    QStringList fields;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i)
        if (i == line.size() || line[i] == u' ' || line[i] == u'\t') {
            if (i > start)
                fields += line.mid(start, i - start);
            start = i + 1;
        }
    return fields;
}

// A line's text: UTF-8, or where its bytes are not, the system's code page (codepage.h); none
// when they are text in neither. A byte-order mark stays as it came.
std::optional<QString> lineText(std::string_view bytes) {
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (utf8.hasError())
        return FromSystemCodePage(bytes);
    return text;
}

// The answer to a line that cannot be answered: its reason in the place of its results.
void sayLineFault(long number, const QString &reason, bool json) {
    SayOut(json ? QString::fromUtf8(JsonLine({{QStringLiteral("line"), double(number)},
                                              {QStringLiteral("error"), reason}}))
                : reason + u'\n');
}

} // namespace

int CalcMode(const QStringList &texts, CalcChoices choices) {
    const std::u16string ct = texts.at(0).toStdU16String(), rt = texts.at(1).toStdU16String(),
                         rd = texts.at(2).toStdU16String();
    const HeldTexts held({ct, rt, rd});
    const CalcInput input = held.input();
    const CalculatorAnswer answer = answerFor(input, choices.json);
    if (choices.json) {
        SayOut(QString::fromUtf8(QJsonDocument(CalcJson(input, answer, choices.explain))
                                     .toJson(QJsonDocument::Indented)));
        return SuccessStatus;
    }
    QString text =
        FromU16(answer.display.frequency) + u'\n' + FromU16(answer.display.deadTime) + u'\n';
    if (choices.explain)
        text += hintsText(answer.hints);
    SayOut(text);
    if (const QString warnings = warningsText(held, answer); !warnings.isEmpty())
        SayErr(warnings);
    return SuccessStatus;
}

int CalcBatch(std::FILE *input, bool json) {
    int status = SuccessStatus;
    std::string bytes;
    long number = 0;
    for (int c = 0; c != EOF;) {
        bytes.clear();
        while ((c = std::getc(input)) != EOF && c != '\n')
            bytes.push_back(static_cast<char>(c));
        if (c == EOF && bytes.empty())
            break;
        ++number;
        if (!bytes.empty() && bytes.back() == '\r')
            bytes.pop_back();
        const std::optional<QString> text = lineText(bytes);
        if (!text) {
            status = UsageStatus;
            sayLineFault(number, NotTextReason(), json);
            continue;
        }
        const QStringList fields = fieldsOf(*text);
        if (fields.size() != 3) {
            status = UsageStatus;
            sayLineFault(number, QStringLiteral("需要三个值 CT RT RD，这一行有 %1 个").arg(fields.size()),
                         json);
            continue;
        }
        const std::u16string ct = fields[0].toStdU16String(), rt = fields[1].toStdU16String(),
                             rd = fields[2].toStdU16String();
        const HeldTexts held({ct, rt, rd});
        const CalculatorAnswer answer = answerFor(held.input(), json, AnswerParts::WithoutHints);
        if (json) {
            QJsonObject object = CalcJson(held.input(), answer, false);
            object.insert(QStringLiteral("line"), double(number));
            SayOut(QString::fromUtf8(JsonLine(object)));
            continue;
        }
        SayOut(FromU16(answer.display.frequency) + u'\t' + FromU16(answer.display.deadTime) +
               u'\n');
        if (const QString warnings =
                warningsText(held, answer, QStringLiteral("第 %1 行 ").arg(number));
            !warnings.isEmpty())
            SayErr(warnings);
    }
    return status;
}

} // namespace korvane
