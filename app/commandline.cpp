#include "commandline.h"

#include "console.h"
#include "oscillator.h"
#include "translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace korvane {

namespace {

constexpr int usageStatus = 2;

void out(const QString &text) {
    writeText(stdout, text);
}

void err(const QString &text) {
    writeText(stderr, text);
}

// Every option the program takes.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("显示本帮助")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("显示版本")};
    QCommandLineOption calc{QStringLiteral("calc"),
                            QStringLiteral("按 CT、RT、RD 计算，像窗口一样写出 F 和 T，各占一行")};

    void addTo(QCommandLineParser &parser) const { parser.addOptions({help, version, calc}); }
};

QString description() {
    return QStringLiteral(
        "SG3525A 振荡器计算器。不带参数时打开窗口；带选项时在终端上回答，不需要显示。\n"
        "\n"
        "例：\n"
        "  korvane --calc 103 10 100          CT 103（10 nF）、RT 10 kΩ、RD 100 Ω\n"
        "  korvane --calc -- 103 -10 100      负数写在 -- 之后");
}

// A minus sign before a digit: a negative value that the parser took for options.
bool looksNegative(const QString &argument) {
    return argument.size() > 1 && argument.front() == u'-' &&
           (argument.at(1).isDigit() || argument.at(1) == u'.' || argument.at(1) == u',');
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

// F and T as the window shows them for the three texts, typed exactly so: the fault texts
// ("无效", "非数字", "超出范围") are results like any other.
int calcMode(const QStringList &texts) {
    const OscillatorDisplay shown = ComputeOscillator(
        texts.at(0).toStdU16String(), texts.at(1).toStdU16String(), texts.at(2).toStdU16String());
    out(QString::fromStdU16String(shown.frequency) + u'\n' +
        QString::fromStdU16String(shown.deadTime) + u'\n');
    // What the texts are read as, where a reader might mistake them, goes to stderr here,
    // after the results, so that stdout keeps its two lines.
    return 0;
}

} // namespace

int runCommandLine(int argc, char *argv[]) {
    attachParentConsole();
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    translateToolkitTexts(*QCoreApplication::instance()); // the parser's own words

    const Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    options.addTo(parser);
    parser.addPositionalArgument(
        QStringLiteral("CT RT RD"),
        QStringLiteral("与 --calc 一起：电容代码（如 103）、RT（kΩ）、RD（Ω），"
                       "写法与窗口的三个框相同"),
        QStringLiteral("[CT RT RD]"));
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser, parser.errorText());
    if (parser.isSet(options.help)) {
        out(parser.helpText());
        return 0;
    }
    if (parser.isSet(options.version)) {
        out(QStringLiteral("korvane " KORVANE_VERSION "\n"));
        return 0;
    }
    const QStringList values = parser.positionalArguments();
    if (!parser.isSet(options.calc)) {
        if (!values.isEmpty())
            return usageError(parser, QStringLiteral("多余的参数“%1”").arg(values.front()));
        return usageError(parser, QStringLiteral("请选 --calc"));
    }
    if (values.size() != 3)
        return usageError(
            parser, QStringLiteral("--calc 需要三个值：CT RT RD（得到 %1 个）").arg(values.size()));
    return calcMode(values);
}

} // namespace korvane
