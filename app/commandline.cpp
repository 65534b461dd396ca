#include "app/commandline.h"

#include "app/console.h"
#include "app/identity.h"
#include "app/translations.h"
#include "calc/circuit/calculator.h"
#include "calc/circuit/oscillator.h"
#include "calc/design/designanswer.h"
#include "calc/design/series.h"
#include "calc/numbers/echo.h"
#include "calc/numbers/numbertext.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace korvane {

namespace {

constexpr int usageStatus = 2;

constexpr int unwrittenStatus = 1;

QString fromU16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Nothing the program writes steers the terminal: a control character that came in with an
// argument goes out as its picture.
QString visible(const QString &text) {
    return fromU16(VisibleControls(text.toStdU16String()));
}

void out(const QString &text) {
    writeText(stdout, visible(text));
}

void err(const QString &text) {
    writeText(stderr, visible(text));
}

// An argument repeated in a message: cut to a readable length, its control characters shown.
QString echo(const QString &text) {
    return fromU16(EchoOf(text.toStdU16String()));
}

// Every option the program takes; the defaults named are the design's own.
struct Options {
    const DesignTargets defaults{};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("显示本帮助")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("显示版本")};
    QCommandLineOption calc{QStringLiteral("calc"),
                            QStringLiteral("按 CT、RT、RD 计算，像窗口一样写出 F 和 T，各占一行")};
    QCommandLineOption explain{
        QStringLiteral("explain"),
        QStringLiteral("与 --calc 一起：在两行结果之后写出五个框的提示，与窗口的提示相同")};
    QCommandLineOption design{QStringLiteral("design"),
                              QStringLiteral("按 --frequency 和 --dead-time 选标准的 CT、RT、RD")};
    QCommandLineOption frequency{QStringLiteral("frequency"),
                                 QStringLiteral("目标振荡频率，如 100k、100kHz、0.1M"),
                                 QStringLiteral("f")};
    QCommandLineOption perOutput{QStringLiteral("per-output"),
                                 QStringLiteral("--frequency 是每路输出的频率（振荡频率的一半）")};
    QCommandLineOption deadTime{QStringLiteral("dead-time"),
                                QStringLiteral("目标死区时间，如 500n、0.5u、0.5μs"),
                                QStringLiteral("d")};
    QCommandLineOption deviation{
        QStringLiteral("deviation"),
        QStringLiteral("死区时间允许的偏差 ±%，默认 %1").arg(defaults.deviation),
        QStringLiteral("p")};
    QCommandLineOption resistorSeries{
        QStringLiteral("r-series"),
        QStringLiteral("RT 和 RD 的电阻系列：E12、E24 或 E96，默认 %1")
            .arg(fromU16(NameOf(defaults.resistorSeries))),
        QStringLiteral("E..")};
    QCommandLineOption capacitorSeries{QStringLiteral("c-series"),
                                       QStringLiteral("CT 的电容系列：E6、E12 或 E24，默认 %1")
                                           .arg(fromU16(NameOf(defaults.capacitorSeries))),
                                       QStringLiteral("E..")};
    QCommandLineOption count{QStringLiteral("count"),
                             QStringLiteral("列出几组，默认 %1").arg(defaults.count),
                             QStringLiteral("n")};
    QCommandLineOption ct{
        QStringLiteral("ct"),
        QStringLiteral("已有的 CT，写法与窗口的 CT 框相同（如 472、4n7）；不给则从电容系列中选"),
        QStringLiteral("CT")};

    [[nodiscard]] QList<const QCommandLineOption *> all() const {
        return {&help,      &version,  &calc,      &explain,        &design,          &frequency,
                &perOutput, &deadTime, &deviation, &resistorSeries, &capacitorSeries, &count,
                &ct};
    }

    void addTo(QCommandLineParser &parser) const {
        for (const QCommandLineOption *option : all())
            parser.addOption(*option);
    }

    // The options that only --design reads.
    [[nodiscard]] QList<const QCommandLineOption *> ofDesign() const {
        return {&frequency,      &perOutput,       &deadTime, &deviation,
                &resistorSeries, &capacitorSeries, &count,    &ct};
    }
};

QString description() {
    return QStringLiteral(
        "SG3525A 振荡器计算器。不带参数时打开窗口；带选项时在终端上回答，不需要显示。\n"
        "数值的小数点随系统区域设置，与窗口相同；“.”总可以用。\n"
        "\n"
        "例：\n"
        "  korvane --calc 103 10 100          CT 103（10 nF）、RT 10 kΩ、RD 100 Ω\n"
        "  korvane --calc -- 103 -10 100      负数写在 -- 之后\n"
        "  korvane --design --frequency 100k --dead-time 500n\n"
        "                                     以 # 开头的行是说明，其余每行一组，用制表符分隔\n"
        "\n"
        "--design 在这些元件中找：CT 取电容系列（E6、E12 或 E24）在 1 nF–0.2 μF 之内的值，"
        "写作三位代码；\n"
        "RT 取电阻系列（E12、E24 或 E96）在 2–150 kΩ 之内的值；RD 取 0（直连）和电阻系列在 "
        "1–500 Ω 之内的值。\n"
        "振荡频率在数据手册的 100 Hz–400 kHz 之外的组合不列出。死区时间在目标 ± 偏差之内的"
        "组合（没有时取最接近的死区时间）\n"
        "按频率误差 |f − f*| / f* 排序，相同时按 |d − d*|，再按较小的 CT、RT、RD。");
}

// A minus sign before a digit, or before inf or nan: a negative value, or a value the
// parser took for options all the same.
bool looksNegative(const QString &argument) {
    if (argument.size() < 2 || argument.front() != u'-')
        return false;
    const QStringView rest = QStringView(argument).mid(1);
    return rest.front().isDigit() || rest.front() == u'.' || rest.front() == u',' ||
           rest.startsWith(u"inf", Qt::CaseInsensitive) ||
           rest.startsWith(u"nan", Qt::CaseInsensitive);
}

// A command line the program cannot use: the reason, then the usage, on stderr.
int usageError(const QCommandLineParser &parser, const QString &reason) {
    QString text = QStringLiteral("korvane: ") + reason + u'\n';
    const QStringList arguments = QCoreApplication::arguments();
    const auto dashes = std::find(arguments.cbegin(), arguments.cend(), QStringLiteral("--"));
    if (std::any_of(arguments.cbegin() + 1, dashes, looksNegative))
        text += QStringLiteral("korvane: 负数请写在 -- 之后，如 korvane --calc -- 103 -10 100\n");
    err(text + u'\n' + parser.helpText());
    return usageStatus;
}

// A reason the command line is well formed but cannot be answered, alone on stderr.
int refusal(const QString &reason) {
    err(QStringLiteral("korvane: ") + reason + u'\n');
    return usageStatus;
}

// The hints of the five boxes, each box's name before its first line and the other lines
// under it: "F   振荡频率 14.6413 kHz".
QString hintsText(const CircuitHints &hints) {
    QString text;
    for (const auto &[name, hint] : hintFields) {
        const QStringList lines = QString::fromStdU16String(hints.*hint).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            text += (i == 0 ? QString::fromLatin1(name) : QString()).leftJustified(4) +
                    lines.at(i) + u'\n';
    }
    return text;
}

// F and T as the window shows them for the three texts, typed exactly so: the fault texts
// ("无效", "非数字", "超出范围") are results like any other. With explain, the five boxes'
// hints follow. The warnings of texts most likely mistyped go to stderr, each line marked, so
// that stdout keeps its lines.
int calcMode(const QStringList &texts, bool explain) {
    const std::u16string ct = texts.at(0).toStdU16String(), rt = texts.at(1).toStdU16String(),
                         rd = texts.at(2).toStdU16String();
    const CalculatorAnswer answer =
        Calculate({ct, rt, rd}, LocaleDecimalSeparator(), LocaleGroupSeparator());
    QString text = QString::fromStdU16String(answer.display.frequency) + u'\n' +
                   QString::fromStdU16String(answer.display.deadTime) + u'\n';
    if (explain)
        text += hintsText(answer.hints);
    out(text);
    QString warnings;
    for (const std::u16string &lines : answer.warnings)
        if (!lines.empty())
            warnings += QString::fromStdU16String(lines) + u'\n';
    if (!warnings.isEmpty())
        err(warnings);
    return 0;
}

// The option that holds a box's text; none for the boxes the command line has not.
const QCommandLineOption *optionOf(DesignInput box, const Options &o) {
    switch (box) {
    case DesignInput::Frequency:
        return &o.frequency;
    case DesignInput::DeadTime:
        return &o.deadTime;
    case DesignInput::Deviation:
        return &o.deviation;
    case DesignInput::Count:
        return &o.count;
    case DesignInput::FixedCt:
        return &o.ct;
    case DesignInput::CtTolerance:
    case DesignInput::ResistorTolerance:
        break;
    }
    return nullptr;
}

// Why the options get no list, the first reason in the order of the options' help: a target
// that does not read, a series that is none, or the design's refusal.
std::optional<QString> refusalOf(const DesignAnswer &answer, const QCommandLineParser &parser,
                                 const Options &o, bool seriesRead) {
    if (!answer.faults.empty() && answer.faults.front().reading != InputFault::None) {
        const DesignFault &fault = answer.faults.front();
        const QCommandLineOption *option = optionOf(fault.box, o);
        if (option)
            return QStringLiteral("--%1 “%2”：%3")
                .arg(option->names().constFirst(), echo(parser.value(*option)),
                     fromU16(fault.text));
        return fromU16(fault.text);
    }
    if (!seriesRead) {
        if (parser.isSet(o.resistorSeries) &&
            !ResistorSeriesNamed(parser.value(o.resistorSeries).toStdU16String()))
            return QStringLiteral("--r-series 只能是 E12、E24 或 E96");
        return QStringLiteral("--c-series 只能是 E6、E12 或 E24");
    }
    if (!answer.faults.empty())
        return fromU16(answer.faults.front().text);
    return std::nullopt;
}

// A number for a program that reads the list, in the C library's form but for the separator.
QString number(double value, int precision, char16_t separator) {
    return fromU16(GeneralText(value, precision, separator));
}

// One row, its fields apart by tabs: the three texts for the window's boxes, F and T as the
// window shows them, the frequency error in % and the dead time in seconds.
QString rowLine(const DesignRow &row, char16_t separator) {
    const DesignCandidate &c = row.parts;
    return QStringList{fromU16(c.ct),
                       fromU16(c.rt),
                       fromU16(c.rd),
                       fromU16(c.frequencyText),
                       fromU16(c.deadTimeText),
                       fromU16(SignedFixedText(c.frequencyError * 100.0, 3, separator, false)),
                       number(c.deadTime, 6, separator),
                       number(c.datasheetFrequency, 6, separator)}
               .join(u'\t') +
           u'\n';
}

int designMode(const QCommandLineParser &parser, const Options &o) {
    const char16_t s = LocaleDecimalSeparator();
    const auto valueOf = [&parser](const QCommandLineOption &option) {
        return parser.value(option).toStdU16String();
    };
    const std::u16string frequency = valueOf(o.frequency), deadTime = valueOf(o.deadTime),
                         deviation = valueOf(o.deviation), count = valueOf(o.count),
                         ct = valueOf(o.ct);
    DesignTargetTexts texts;
    texts.frequency = frequency;
    if (parser.isSet(o.perOutput))
        texts.frequencyOf = FrequencyTarget::EachOutput;
    texts.deadTime = deadTime;
    if (parser.isSet(o.deviation))
        texts.deviation = deviation;
    if (parser.isSet(o.count))
        texts.count = count;
    const auto resistors = ResistorSeriesNamed(valueOf(o.resistorSeries));
    const auto capacitors = CapacitorSeriesNamed(valueOf(o.capacitorSeries));
    texts.resistorSeries = resistors.value_or(texts.resistorSeries);
    texts.capacitorSeries = capacitors.value_or(texts.capacitorSeries);
    texts.fixedCt = ct;
    const bool seriesRead = (!parser.isSet(o.resistorSeries) || resistors) &&
                            (!parser.isSet(o.capacitorSeries) || capacitors);
    DesignRequest request;
    request.targets = texts;
    // The command line prints no spread and no waveforms: the rows need not carry them.
    const DesignAnswer answer = AnswerDesign(request, s, RowDetail::Listed);
    if (const auto reason = refusalOf(answer, parser, o, seriesRead))
        return refusal(*reason);
    QString text;
    for (const std::u16string &line : answer.notes)
        text += QStringLiteral("# ") + fromU16(line) + u'\n';
    // A row's note goes with the other '#' lines, which come before every row: each note once.
    QStringList rowNotes;
    for (const DesignRow &row : answer.rows)
        if (!row.note.empty() && !rowNotes.contains(fromU16(row.note)))
            rowNotes.append(fromU16(row.note));
    for (const QString &note : rowNotes)
        text += QStringLiteral("# ") + note + u'\n';
    text +=
        QStringLiteral("# CT\tRT/kΩ\tRD/Ω\tF\tT\t频率误差/%\t死区时间/s\t数据手册近似式频率/Hz\n");
    for (const DesignRow &row : answer.rows)
        text += rowLine(row, s);
    out(text);
    return 0;
}

// The mode the options ask for, once they parse and are neither --help nor --version.
int runMode(const QCommandLineParser &parser, const Options &o) {
    const QStringList values = parser.positionalArguments();
    const bool calc = parser.isSet(o.calc);
    const bool design = parser.isSet(o.design);
    if (calc && design)
        return usageError(parser, QStringLiteral("--calc 和 --design 只能选一个"));
    if (calc) {
        for (const QCommandLineOption *option : o.ofDesign()) {
            if (parser.isSet(*option))
                return usageError(
                    parser,
                    QStringLiteral("--%1 只与 --design 一起用").arg(option->names().constFirst()));
        }
        if (values.size() != 3)
            return usageError(
                parser,
                QStringLiteral("--calc 需要三个值：CT RT RD（得到 %1 个）").arg(values.size()));
        return calcMode(values, parser.isSet(o.explain));
    }
    if (parser.isSet(o.explain))
        return usageError(parser, QStringLiteral("--explain 只与 --calc 一起用"));
    if (!values.isEmpty())
        return usageError(parser, QStringLiteral("多余的参数“%1”").arg(echo(values.front())));
    if (!design)
        return usageError(parser, QStringLiteral("请选 --calc 或 --design"));
    if (!parser.isSet(o.frequency) || !parser.isSet(o.deadTime))
        return usageError(parser, QStringLiteral("--design 须有 --frequency 和 --dead-time"));
    return designMode(parser, o);
}

// The first option given more than once, if any: each is meant once, and which of two
// values counts would be a guess.
const QCommandLineOption *repeatedOption(const QCommandLineParser &parser, const Options &o) {
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption *option : o.all()) {
        const auto times =
            std::count_if(given.cbegin(), given.cend(),
                          [option](const QString &name) { return option->names().contains(name); });
        if (times > 1)
            return option;
    }
    return nullptr;
}

int runCommandLineModes(int argc, char *argv[]) {
    attachParentConsole();
    const QCoreApplication app(argc, argv);
    nameApplication();
    translateToolkitTexts(*QCoreApplication::instance()); // the parser's own words

    const Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    options.addTo(parser);
    parser.addPositionalArgument(
        QStringLiteral("CT RT RD"),
        QStringLiteral(
            "与 --calc 一起：电容代码（如 103）、RT（kΩ）、RD（Ω），写法与窗口的三个框相同"),
        QStringLiteral("[CT RT RD]"));
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser, parser.errorText());
    if (const QCommandLineOption *repeated = repeatedOption(parser, options))
        return usageError(parser,
                          QStringLiteral("--%1 只能给一次").arg(repeated->names().constLast()));
    if (parser.isSet(options.help)) {
        out(parser.helpText());
        return 0;
    }
    if (parser.isSet(options.version)) {
        out(QStringLiteral("korvane ") + QCoreApplication::applicationVersion() + u'\n');
        return 0;
    }
    return runMode(parser, options);
}

// Output that could not be written is a failure, as in coreutils: said on stderr if that can
// still be written, and exit status 1. A reader that closes the pipe early ends the program
// by SIGPIPE before this, quietly, as it ends other programs.
int withOutputChecked(int status) {
    const QString reason = unwrittenReason();
    if (reason.isEmpty())
        return status;
    writeText(stderr, QStringLiteral("korvane: 无法写出输出：") + visible(reason) + u'\n');
    std::fflush(stderr);
    return unwrittenStatus;
}

} // namespace

int runCommandLine(int argc, char *argv[]) {
    return withOutputChecked(runCommandLineModes(argc, argv));
}

} // namespace korvane
