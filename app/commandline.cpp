#include "app/commandline.h"

#include "app/calcmode.h"
#include "app/console.h"
#include "app/identity.h"
#include "app/json.h"
#include "app/say.h"
#include "app/usage.h"
#include "calc/answers/calculator.h"
#include "calc/answers/designanswer.h"
#include "calc/answers/designquestion.h"
#include "calc/circuit/oscillator.h"
#include "calc/design/series.h"
#include "calc/numbers/chars.h"
#include "calc/numbers/echo.h"
#include "calc/numbers/locale.h"
#include "calc/numbers/numbertext.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace korvane {

namespace {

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

// The arguments, as typed.
QStringList givenArguments;

// A command line the program cannot use: the reason, and where the usage is told, on stderr.
int usageError(const QString &reason) {
    const QStringList &arguments = givenArguments;
    const auto dashes = std::find(arguments.cbegin(), arguments.cend(), QStringLiteral("--"));
    SayErr(UsageErrorText(reason, std::any_of(arguments.cbegin() + 1, dashes, looksNegative)));
    return UsageStatus;
}

// A reason the command line is well formed but cannot be answered, alone on stderr.
int refusal(const QString &reason) {
    SayErr(QStringLiteral("korvane: ") + reason + u'\n');
    return UsageStatus;
}

// The option that holds a box's text: its own, or one that makes a choice with it
// (--min-dead-time holds the dead time's).
const QCommandLineOption &optionOf(DesignInput box, const Options &o, const QCommandLineParser &p) {
    for (const QuestionInput &input : DesignQuestion)
        if (input.option && input.chooses && input.valueName && input.valueOf == box &&
            p.isSet(o.of(input.id)))
            return o.of(input.id);
    return o.of(box);
}

// Why the options get no list, the first reason in the order of the options' help: a target
// that does not read, a choice that is none of its choices, or the design's refusal; each
// names its option.
std::optional<QString> refusalOf(const DesignAnswer &answer, const QCommandLineParser &parser,
                                 const Options &o, std::optional<DesignInput> unchosen) {
    const auto named = [&](const DesignFault &fault) {
        const QCommandLineOption &option = optionOf(fault.box, o, parser);
        return QStringLiteral("--%1 “%2”：%3")
            .arg(option.names().constFirst(), EchoArgument(parser.value(option)),
                 FromU16(fault.text));
    };
    if (!answer.faults.empty() && answer.faults.front().reading != InputFault::None)
        return named(answer.faults.front());
    if (unchosen)
        return QStringLiteral("--%1 只能是 %2")
            .arg(o.of(*unchosen).names().constFirst(), FromU16(ChoiceNames(*unchosen)));
    if (!answer.faults.empty())
        return named(answer.faults.front());
    // A tolerance that does not read is the command line's fault: no list beside it.
    if (!answer.toleranceFaults.empty())
        return named(answer.toleranceFaults.front());
    return std::nullopt;
}

// One row, its fields apart by tabs, in the order of the header's names.
QString rowLine(const DesignRow &row) {
    QStringList fields;
    for (const std::u16string &field : row.fields)
        fields.append(FromU16(field));
    return fields.join(u'\t') + u'\n';
}

// The list for people: '#' lines, the question first, then a row a line.
QString listText(const DesignAnswer &answer) {
    QString text = QStringLiteral("# ") + FromU16(answer.question) + u'\n';
    for (const std::u16string &line : LinesOf(answer.notes))
        text += QStringLiteral("# ") + FromU16(line) + u'\n';
    // A row's note goes with the other '#' lines, which come before every row: each note once.
    QStringList rowNotes;
    for (const DesignRow &row : answer.rows)
        if (!row.note.empty() && !rowNotes.contains(FromU16(row.note)))
            rowNotes.append(FromU16(row.note));
    for (const QString &note : rowNotes)
        text += QStringLiteral("# ") + note + u'\n';
    QStringList names;
    for (const std::u16string &name : DesignFieldNames(answer.columns))
        names.append(FromU16(name));
    text += QStringLiteral("# ") + names.join(u'\t') + u'\n';
    for (const DesignRow &row : answer.rows)
        text += rowLine(row);
    return text;
}

// The request of the options given, each input's text taken as its entry says; the first
// choice given that is none of its choices, if any.
std::optional<DesignInput> requestOf(const QCommandLineParser &parser, const Options &o,
                                     DesignRequest &request) {
    std::optional<DesignInput> unchosen;
    for (const QuestionInput &input : DesignQuestion) {
        if (!input.option || !parser.isSet(o.of(input.id)))
            continue;
        const std::u16string value = parser.value(o.of(input.id)).toStdU16String();
        const bool chosen = PutInput(request, input.id, input.chooses ? input.chooses : value);
        if (input.chooses && input.valueName)
            PutInput(request, input.valueOf, value);
        if (!chosen && !unchosen)
            unchosen = input.id;
    }
    return unchosen;
}

int designMode(const QCommandLineParser &parser, const Options &o) {
    const bool json = parser.isSet(o.json);
    // JSON reads and writes '.' in every locale, as --calc --json does.
    const char16_t s = json ? u'.' : LocaleDecimalSeparator();
    DesignRequest request;
    const std::optional<DesignInput> unchosen = requestOf(parser, o, request);
    // The lines print no spread and no waveforms: their rows need not carry them.
    const DesignAnswer answer = AnswerDesign(request, s, json ? RowDetail::All : RowDetail::Listed);
    // The parts given are read as their boxes read them, and warned about as the boxes are,
    // in both modes.
    QString warnings;
    const DesignTargetTexts &given = request.targets;
    for (const auto &[box, list] :
         {std::pair(Box::CT, given.fixedCt), std::pair(Box::RT, given.fixedRt),
          std::pair(Box::RD, given.fixedRd)})
        if (const std::u16string lines = GivenPartWarnings(box, list, s); !lines.empty())
            warnings += FromU16(lines) + u'\n';
    const std::optional<QString> reason = refusalOf(answer, parser, o, unchosen);
    if (json) {
        // A question refused has its faults and no list, as the lines have none; a choice that
        // names none of its choices is one of them.
        DesignAnswer shown = answer;
        if (reason)
            shown.rows.clear();
        if (unchosen)
            shown.faults.push_back({*unchosen, InputFault::None,
                                    Join({u"只能是 ", ChoiceNames(*unchosen)})});
        SayJson(QJsonDocument(DesignJson(request, shown)).toJson(QJsonDocument::Indented));
    } else if (!reason) {
        SayOut(listText(answer));
    }
    if (reason)
        refusal(*reason);
    if (!warnings.isEmpty())
        SayErr(warnings);
    return reason ? UsageStatus : SuccessStatus;
}

// The options that ask two things at once, or a thing of the other mode: the reason.
std::optional<QString> conflictOf(const QCommandLineParser &parser, const Options &o) {
    const bool target = parser.isSet(o.of(DesignInput::DeadTime));
    const bool atLeast = parser.isSet(o.of(DesignInput::DeadTimeMode));
    if (target && atLeast)
        return QStringLiteral("--dead-time 和 --min-dead-time 只能选一个");
    if (atLeast && parser.isSet(o.of(DesignInput::Deviation)))
        return QStringLiteral("--deviation 只与 --dead-time 一起用；--min-dead-time 用 "
                              "--max-frequency-error");
    if (target && parser.isSet(o.of(DesignInput::MaxFrequencyError)))
        return QStringLiteral("--max-frequency-error 只与 --min-dead-time 一起用");
    const bool trim = parser.isSet(o.of(DesignInput::Trim));
    const bool rank = parser.isSet(o.of(DesignInput::Rank));
    if (rank && !atLeast)
        return QStringLiteral("--rank 只与 --min-dead-time 一起用");
    if (trim && parser.isSet(o.of(DesignInput::MaxFrequencyError)))
        return QStringLiteral("--max-frequency-error 不与 --trim 一起用：微调后频率误差由调节消除");
    if (trim && rank)
        return QStringLiteral("--rank 不与 --trim 一起用：微调电阻最小的在前");
    if (!trim && parser.isSet(o.of(DesignInput::TrimTolerance)))
        return QStringLiteral("--trim-tolerance 只与 --trim 一起用");
    if (parser.isSet(o.of(DesignInput::MeasuredDeadTime)) &&
        !parser.isSet(o.of(DesignInput::MeasuredFrequency)))
        return QStringLiteral("--measured-dead-time 须与 --measured-frequency 一起用");
    // A formula that is none is the usage's fault, before any target is read.
    const QCommandLineOption &formula = o.of(DesignInput::Formula);
    if (DesignRequest request;
        parser.isSet(formula) &&
        !PutInput(request, DesignInput::Formula, parser.value(formula).toStdU16String()))
        return QStringLiteral("--formula 只能是 %1")
            .arg(FromU16(ChoiceNames(DesignInput::Formula)));
    return std::nullopt;
}

// The mode the options ask for, once they parse and are neither --help nor --version.
int runMode(const QCommandLineParser &parser, const Options &o) {
    const QStringList values = parser.positionalArguments();
    const bool calc = parser.isSet(o.calc);
    const bool design = parser.isSet(o.design);
    if (calc && design)
        return usageError(QStringLiteral("--calc 和 --design 只能选一个"));
    if (parser.isSet(o.json) && !calc && !design)
        return usageError(QStringLiteral("--json 只与 --calc 或 --design 一起用"));
    if (parser.isSet(o.json))
        markStdoutJson();
    if (calc) {
        for (const QCommandLineOption *option : o.ofDesign()) {
            if (parser.isSet(*option))
                return usageError(
                    QStringLiteral("--%1 只与 --design 一起用").arg(option->names().constFirst()));
        }
        const CalcChoices choices{parser.isSet(o.explain), parser.isSet(o.json)};
        if (values == QStringList{QStringLiteral("-")}) {
            if (choices.explain)
                return usageError(QStringLiteral("--explain 不与 --calc - 一起用"));
            return CalcBatch(choices.json);
        }
        if (values.size() != 3)
            return usageError(
                QStringLiteral("--calc 需要三个值 CT RT RD，或 - 从标准输入读（得到 %1 个）")
                    .arg(values.size()));
        return CalcMode(values, choices);
    }
    if (parser.isSet(o.explain))
        return usageError(QStringLiteral("--explain 只与 --calc 一起用"));
    if (!values.isEmpty() && !design)
        return usageError(
            QStringLiteral("多余的参数“%1”；要计算，请写 korvane --calc %2")
                .arg(EchoArgument(values.front()),
                     values.size() == 3 ? EchoArgument(values.join(u' ')) : QStringLiteral("CT RT RD")));
    if (!values.isEmpty())
        return usageError(QStringLiteral("多余的参数“%1”").arg(EchoArgument(values.front())));
    if (!design)
        return usageError(QStringLiteral("请选 --calc 或 --design"));
    if (const auto conflict = conflictOf(parser, o))
        return usageError(*conflict);
    if (!parser.isSet(o.of(DesignInput::Frequency)) ||
        (!parser.isSet(o.of(DesignInput::DeadTime)) &&
         !parser.isSet(o.of(DesignInput::DeadTimeMode))))
        return usageError(
            QStringLiteral("--design 须有 --frequency 和 --dead-time（或 --min-dead-time）"));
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

// "--name" or "-n", as typed.
QString termOf(const QString &name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The edits (a character put in, left out, changed, or two swapped) between two names.
qsizetype editsBetween(QStringView a, QStringView b) {
    std::vector<std::vector<qsizetype>> d(a.size() + 1, std::vector<qsizetype>(b.size() + 1));
    for (qsizetype i = 0; i <= a.size(); ++i)
        for (qsizetype j = 0; j <= b.size(); ++j) {
            if (i == 0 || j == 0) {
                d[i][j] = i + j;
                continue;
            }
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// The long option an unknown name was most likely meant for: two edits away at most (one for a
// name of four characters or fewer), or the one option it begins; none where two are as near.
std::optional<QString> nearestOption(const QString &name, const Options &o) {
    if (name.size() < 2)
        return std::nullopt;
    std::optional<QString> nearest;
    qsizetype best = name.size() <= 4 ? 1 : 2;
    bool tie = false;
    for (const QCommandLineOption *option : o.all())
        for (const QString &known : option->names()) {
            if (known.size() < 2)
                continue;
            const qsizetype edits = known.startsWith(name) ? 1 : editsBetween(name, known);
            if (edits < best || (edits == best && !nearest)) {
                tie = edits == best && nearest.has_value();
                best = edits;
                nearest = known;
            } else if (edits == best && nearest != known) {
                tie = true;
            }
        }
    return tie ? std::nullopt : nearest;
}

// The first argument before -- that looks like a negative value, where every unknown option is
// a letter of one: the parser read "-10" as the options -1 and -0.
std::optional<QString> negativeTakenForOptions(const QStringList &unknown) {
    const auto dashes = std::find(givenArguments.cbegin(), givenArguments.cend(), QStringLiteral("--"));
    QStringList negatives;
    std::copy_if(givenArguments.cbegin() + 1, dashes, std::back_inserter(negatives), looksNegative);
    if (negatives.isEmpty())
        return std::nullopt;
    const bool explained = std::all_of(unknown.cbegin(), unknown.cend(), [&](const QString &name) {
        return name.size() == 1 &&
               std::any_of(negatives.cbegin(), negatives.cend(),
                           [&](const QString &negative) { return negative.contains(name); });
    });
    return explained ? std::optional(negatives.front()) : std::nullopt;
}

// Why the parser took the arguments for no command line, in the program's words: the parser's
// own texts are in English, or in the locale's language, whatever the program speaks.
QString parseFault(const QCommandLineParser &parser, const Options &o) {
    const QStringList unknownNames = parser.unknownOptionNames();
    if (const auto negative = negativeTakenForOptions(unknownNames))
        return QStringLiteral("负数“%1”被当作了选项").arg(EchoArgument(*negative));
    QStringList unknown;
    for (const QString &name : unknownNames)
        unknown += EchoArgument(termOf(name));
    if (!unknown.isEmpty()) {
        QString reason = QStringLiteral("没有这个选项：%1").arg(unknown.join(QStringLiteral("、")));
        if (const auto nearest = nearestOption(unknownNames.front(), o))
            reason += QStringLiteral("；是不是 --%1？").arg(*nearest);
        return reason;
    }
    // A value missing after an option that takes one, or given to one that takes none.
    for (const QCommandLineOption *option : o.all())
        for (const QString &name : option->names()) {
            const QString term = termOf(name);
            if (option->valueName().isEmpty() && parser.errorText().contains(u'\'' + term + u'\''))
                return QStringLiteral("%1 不带值").arg(term);
            if (!option->valueName().isEmpty() && givenArguments.constLast() == term)
                return QStringLiteral("%1 后面缺少值").arg(term);
        }
    return parser.errorText();
}

// An option whose value the parser took from the option after it ("--frequency --dead-time
// 500n"): the value is missing, and the next option was not read as one.
std::optional<QString> optionTakenForValue(const QCommandLineParser &parser, const Options &o) {
    for (const QCommandLineOption *option : o.all()) {
        if (option->valueName().isEmpty() || !parser.isSet(*option))
            continue;
        const QString value = parser.value(*option);
        if (value.size() >= 2 && value.front() == u'-' && !looksNegative(value) &&
            (value[1].isLetter() || value[1] == u'-'))
            return QStringLiteral("--%1 后面缺少值：“%2”是下一个选项")
                .arg(option->names().constLast(), EchoArgument(value));
    }
    return std::nullopt;
}

int runCommandLineModes(int argc, char *argv[]) {
    attachParentConsole();
    const QCoreApplication app(argc, argv);
    nameApplication();

    const Options options;
    QCommandLineParser parser;
    for (const QCommandLineOption *option : options.all())
        parser.addOption(*option);
    givenArguments = commandArguments(argc, argv);
    if (!parser.parse(givenArguments))
        return usageError(parseFault(parser, options));
    if (const auto missing = optionTakenForValue(parser, options))
        return usageError(*missing);
    if (const QCommandLineOption *repeated = repeatedOption(parser, options))
        return usageError(QStringLiteral("--%1 只能给一次").arg(repeated->names().constLast()));
    if (parser.isSet(options.help)) {
        SayOut(HelpText(options));
        return SuccessStatus;
    }
    if (parser.isSet(options.version)) {
        SayOut(VersionText());
        return SuccessStatus;
    }
    return runMode(parser, options);
}

// Output that could not be written is a failure, as in coreutils: said on stderr if that can
// still be written, and exit status 1. A reader that closes the pipe early ends the program
// by SIGPIPE before this, quietly, as it ends other programs.
int withOutputChecked(int status) {
    const int error = unwrittenError();
    if (error == 0)
        return status;
    writeText(stderr, QStringLiteral("korvane: ") + UnwrittenText(error) + u'\n');
    std::fflush(stderr);
    return FailureStatus;
}

} // namespace

int runCommandLine(int argc, char *argv[]) {
    return withOutputChecked(runCommandLineModes(argc, argv));
}

} // namespace korvane
