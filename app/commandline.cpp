#include "app/commandline.h"

#include "app/calcmode.h"
#include "app/console.h"
#include "app/say.h"
#include "app/usage.h"
#include "calc/circuit/calculator.h"
#include "calc/circuit/oscillator.h"
#include "calc/design/design.h"
#include "calc/design/designinput.h"
#include "calc/design/series.h"
#include "calc/numbers/echo.h"
#include "calc/sentences/designtext.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace korvane {

namespace {

QString fromU16(std::u16string_view text) {
    return FromU16(text);
}

void out(const QString &text) {
    SayOut(text);
}

void err(const QString &text) {
    SayErr(text);
}

QString echo(const QString &text) {
    return EchoArgument(text);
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

// A command line the program cannot use: the reason, and where the usage is told, on stderr.
int usageError(const QCommandLineParser &, const QString &reason) {
    const QStringList arguments = QCoreApplication::arguments();
    const auto dashes = std::find(arguments.cbegin(), arguments.cend(), QStringLiteral("--"));
    err(UsageErrorText(reason, std::any_of(arguments.cbegin() + 1, dashes, looksNegative)));
    return UsageStatus;
}

// A reason the command line is well formed but cannot be answered, alone on stderr.
int refusal(const QString &reason) {
    err(QStringLiteral("korvane: ") + reason + u'\n');
    return UsageStatus;
}

// The targets that the design's options give; the reason when one of them does not read, the
// first in the order of the options' help.
std::optional<QString> readTargets(const QCommandLineParser &parser, const Options &o,
                                   DesignTargets &targets) {
    DesignTargetTexts texts;
    const auto valueOf = [&parser](const QCommandLineOption &option) {
        return parser.value(option).toStdU16String();
    };
    const std::u16string frequency = valueOf(o.frequency), deadTime = valueOf(o.deadTime),
                         deviation = valueOf(o.deviation), count = valueOf(o.count),
                         ct = valueOf(o.ct);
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
    const TargetsReading read = ReadDesignTargets(texts, targets.decimalSeparator);
    if (!read.faults.empty()) {
        const TargetFault &fault = read.faults.front();
        const QCommandLineOption &option = fault.input == DesignInput::Frequency   ? o.frequency
                                           : fault.input == DesignInput::DeadTime  ? o.deadTime
                                           : fault.input == DesignInput::Deviation ? o.deviation
                                                                                   : o.count;
        return QStringLiteral("--%1 “%2”：%3")
            .arg(option.names().constFirst(), echo(parser.value(option)),
                 fromU16(InputFaultText(fault.fault, fault.input)));
    }
    if (parser.isSet(o.resistorSeries) && !resistors)
        return QStringLiteral("--r-series 只能是 %1").arg(ResistorSeriesChoices());
    if (parser.isSet(o.capacitorSeries) && !capacitors)
        return QStringLiteral("--c-series 只能是 %1").arg(CapacitorSeriesChoices());
    targets = read.targets;
    return std::nullopt;
}

// A number for a program that reads the list, in the C library's form but for the separator.
QString number(double value, std::chars_format format, int precision, char16_t separator) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr;
    QString text = QString::fromLatin1(buffer, end - buffer);
    text.replace(u'.', QChar(separator));
    return text;
}

// One candidate, its fields apart by tabs: the three texts for the window's boxes, F and T as
// the window shows them, the frequency error in % and the dead time in seconds.
QString candidateLine(const DesignCandidate &c, char16_t separator) {
    double errorPercent = c.frequencyError * 100.0;
    if (std::fabs(errorPercent) < 0.0005)
        errorPercent = 0.0; // no "-0.000"
    QString line =
        QStringList{fromU16(c.ct),
                    fromU16(c.rt),
                    fromU16(c.rd),
                    fromU16(c.frequencyText),
                    fromU16(c.deadTimeText),
                    number(errorPercent, std::chars_format::fixed, 3, separator),
                    number(c.deadTime, std::chars_format::general, 6, separator),
                    number(c.datasheetFrequency, std::chars_format::general, 6, separator)}
            .join(u'\t');
    return line + u'\n';
}

// The option whose value a design's refusal is about.
const QCommandLineOption &optionOf(DesignRefusal refusal, const Options &o) {
    switch (refusal) {
    case DesignRefusal::DeadTimeNegative:
    case DesignRefusal::DeadTimeTooLong:
        return o.deadTime;
    case DesignRefusal::DeviationOutOfRange:
        return o.deviation;
    case DesignRefusal::CountOutOfRange:
        return o.count;
    case DesignRefusal::CtUnreadable:
    case DesignRefusal::CtOutOfRange:
        return o.ct;
    case DesignRefusal::None:
    case DesignRefusal::FrequencyOutOfRange:
    case DesignRefusal::FrequencyUnreachable:
        break;
    }
    return o.frequency;
}

int designMode(const QCommandLineParser &parser, const Options &options) {
    DesignTargets targets;
    targets.decimalSeparator = LocaleDecimalSeparator();
    if (const auto reason = readTargets(parser, options, targets))
        return refusal(*reason);
    // A CT given is read as the CT box reads it, and warned about as the box is.
    const QString ctWarnings = fromU16(CtWarningLines(targets.fixedCt, targets.decimalSeparator));
    const DesignResult result = DesignOscillator(targets);
    if (result.refusal != DesignRefusal::None) {
        const QCommandLineOption &option = optionOf(result.refusal, options);
        refusal(QStringLiteral("--%1 “%2”：%3")
                    .arg(option.names().constFirst(), echo(parser.value(option)),
                         fromU16(RefusalText(result, targets, targets.decimalSeparator))));
        if (!ctWarnings.isEmpty())
            err(ctWarnings + u'\n');
        return UsageStatus;
    }
    QString text;
    const char16_t s = targets.decimalSeparator;
    for (const std::u16string &line : ListNotes(result, targets, s))
        text += QStringLiteral("# ") + fromU16(line) + u'\n';
    const auto wireLink =
        std::find_if(result.candidates.cbegin(), result.candidates.cend(),
                     [](const DesignCandidate &c) { return c.dischargeResistance == 0.0; });
    if (wireLink != result.candidates.cend())
        text += QStringLiteral("# ") + fromU16(WireLinkNote(*wireLink)) + u'\n';
    text += QStringLiteral("# ") + DesignColumns().join(u'\t') + u'\n';
    for (const DesignCandidate &candidate : result.candidates)
        text += candidateLine(candidate, targets.decimalSeparator);
    out(text);
    if (!ctWarnings.isEmpty())
        err(ctWarnings + u'\n');
    return SuccessStatus;
}

// The mode the options ask for, once they parse and are neither --help nor --version.
int runMode(const QCommandLineParser &parser, const Options &o) {
    const QStringList values = parser.positionalArguments();
    const bool calc = parser.isSet(o.calc);
    const bool design = parser.isSet(o.design);
    if (calc && design)
        return usageError(parser, QStringLiteral("--calc 和 --design 只能选一个"));
    if (parser.isSet(o.json) && !calc && !design)
        return usageError(parser, QStringLiteral("--json 只与 --calc 或 --design 一起用"));
    if (calc) {
        for (const QCommandLineOption *option : o.ofDesign()) {
            if (parser.isSet(*option))
                return usageError(
                    parser,
                    QStringLiteral("--%1 只与 --design 一起用").arg(option->names().constFirst()));
        }
        const CalcChoices choices{parser.isSet(o.explain), parser.isSet(o.json)};
        if (values == QStringList{QStringLiteral("-")}) {
            if (choices.explain)
                return usageError(parser, QStringLiteral("--explain 不与 --calc - 一起用"));
            return CalcBatch(stdin, choices.json);
        }
        if (values.size() != 3)
            return usageError(
                parser,
                QStringLiteral("--calc 需要三个值 CT RT RD，或 - 从标准输入读（得到 %1 个）")
                    .arg(values.size()));
        return CalcMode(values, choices);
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

// Why the parser took the arguments for no command line, in the program's words: the parser's
// own texts are in English, or in the locale's language, whatever the program speaks.
QString parseFault(const QCommandLineParser &parser, const Options &o) {
    QStringList unknown;
    for (const QString &name : parser.unknownOptionNames())
        unknown += echo((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    if (!unknown.isEmpty())
        return QStringLiteral("没有这个选项：%1").arg(unknown.join(QStringLiteral("、")));
    // A value missing after an option that takes one, or given to one that takes none.
    const QStringList arguments = QCoreApplication::arguments();
    for (const QCommandLineOption *option : o.all())
        for (const QString &name : option->names()) {
            const QString term =
                (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
            if (option->valueName().isEmpty() && parser.errorText().contains(u'\'' + term + u'\''))
                return QStringLiteral("%1 不带值").arg(term);
            if (!option->valueName().isEmpty() && arguments.constLast() == term)
                return QStringLiteral("%1 后面缺少值").arg(term);
        }
    return parser.errorText();
}

int runCommandLineModes(int argc, char *argv[]) {
    attachParentConsole();
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));

    const Options options;
    QCommandLineParser parser;
    for (const QCommandLineOption *option : options.all())
        parser.addOption(*option);
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser, parseFault(parser, options));
    if (const QCommandLineOption *repeated = repeatedOption(parser, options))
        return usageError(parser,
                          QStringLiteral("--%1 只能给一次").arg(repeated->names().constLast()));
    if (parser.isSet(options.help)) {
        out(HelpText(options));
        return SuccessStatus;
    }
    if (parser.isSet(options.version)) {
        out(VersionText());
        return SuccessStatus;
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
    writeText(stderr, QStringLiteral("korvane: 无法写出输出：") + reason + u'\n');
    std::fflush(stderr);
    return UnwrittenStatus;
}

} // namespace

int runCommandLine(int argc, char *argv[]) {
    return withOutputChecked(runCommandLineModes(argc, argv));
}

} // namespace korvane
