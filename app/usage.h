// The command line's own words: its options, the arguments, the fields it writes, its exit
// statuses, the help and the version. --help and the manual page are both written from here,
// so that the two cannot name different options.
#pragma once

#include "calc/design/design.h"
#include "calc/design/designinput.h"
#include "calc/numbers/lines.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace korvane {

inline constexpr int SuccessStatus = 0;
inline constexpr int FailureStatus = 1;
inline constexpr int UsageStatus = 2;

// Every option the program takes: the modes', and one for each input of the design's
// question that the command line takes, from its table.
struct Options {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption calc;
    QCommandLineOption explain;
    QCommandLineOption json;
    QCommandLineOption design;
    // In the order of DesignQuestion, of its inputs that have an option.
    QList<QCommandLineOption> ofQuestion;

    Options();

    // The option of an input; it has one.
    [[nodiscard]] const QCommandLineOption &of(DesignInput input) const;
    // In the order the help lists them.
    [[nodiscard]] QList<const QCommandLineOption *> all() const;
    // The options that only --design reads.
    [[nodiscard]] QList<const QCommandLineOption *> ofDesign() const;
};

// A word and what it stands for, as the help lists them: an argument, a field, a status.
struct Term {
    QString term;
    QString meaning;
};

// "--frequency <f>", "-h, --help": an option as the help and the manual page name it.
QString OptionTerm(const QCommandLineOption &option);

// The line that shows how the program is called, after "用法：".
QString Synopsis();
// What the program does and how it searches, a paragraph a line or more, examples included.
QString ProgramDescription();
// The examples of the description, each command with what it asks (or nothing more to say).
QList<Term> Examples();
// The values given after the options.
QList<Term> Arguments();
// What each mode writes and its fields.
QList<Term> Outputs();
// The exit statuses.
QList<Term> ExitStatuses();
// The names of the design's columns, as its header line and the help give them; with a
// trimmer, its three at the end.
QStringList DesignColumns(bool trim = false);
// "E12、E24 或 E96": the series a name may stand for, written from their table.
QString CapacitorSeriesChoices();
QString ResistorSeriesChoices();

// The whole help, framed in Chinese in every locale: 用法, the description, 选项, 参数, 输出,
// 退出状态.
QString HelpText(const Options &options);

// --version: the name and version, the copyright, the licence and that there is no warranty.
QString VersionText();

// What a command line the program cannot use gets on stderr: the reason, a word on negative
// values where one was given before --, and where the usage is told.
QString UsageErrorText(const QString &reason, bool negativeBeforeDashes);

// Why a read or a write failed, from errno's value, in Chinese: "设备上没有空间".
QString SystemErrorText(int error);
// "无法读入标准输入：是一个目录", "无法写出输出：设备上没有空间".
QString UnreadText(int error);
QString UnwrittenText(int error);
// That standard input is in UTF-16 or UTF-32, and how to convert it to UTF-8.
QString ForeignEncodingText(TextEncoding encoding);
// The answers in place of a batch line that does not read: too long to keep, or not three texts.
QString LineTooLongText();
QString FieldCountText(std::size_t fields);

} // namespace korvane
