/*
 * Holds the texts of the command line: the options with their descriptions, the help, the version
 * and the error messages. HelpText joins the sections, each built from a list of terms that the
 * manual page's generator reads too. Names, limits and counts are taken from the tables and
 * constants of the program and from sample JSON objects, so the help follows them when they
 * change. The error texts at the end are built from an errno value, an encoding or a count, and
 * writing them out is left to the caller.
 */
#include "app/usage.h"

#include "app/json.h"
#include "app/say.h"
#include "calc/answers/designquestion.h"
#include "calc/design/series.h"
#include "calc/sentences/designcolumns.h"
#include "calc/sentences/designtext.h"
#include "calc/sentences/hinttext.h"

#include <algorithm>
#include <cerrno>

namespace korvane {

namespace {

// A list of terms, each meaning beside its term and any further lines of it under the meaning.
QString termList(const QList<Term> &terms) {
    // The longest term plus two blanks, at most 26, sets the width; meanings start two columns
    // further right. With a longest term of 10 characters the width is 12 and meanings start after
    // 14. A term of 30 is 32 with its indent, more than 26, so it gets its own line and its
    // meaning starts after 28 blanks on the next.
    qsizetype width = 0;
    for (const Term &t : terms)
        width = std::max(width, t.term.size());
    width = std::min<qsizetype>(width + 2, 26);
    QString text;
    for (const Term &t : terms) {
        QString term = QStringLiteral("  ") + t.term;
        const QStringList lines = t.meaning.split(u'\n');
        if (term.size() > width) // a long term on a line of its own, two blanks at least apart
            text += term + u'\n' + QString(width + 2, u' ');
        else
            text += term.leftJustified(width + 2);
        // Further lines of a meaning get the same indent as the first, so the whole meaning forms
        // one column.
        text += lines.join(u'\n' + QString(width + 2, u' ')) + u'\n';
    }
    return text;
}

} // namespace

namespace {

// An input's option, as its entry names it.
QCommandLineOption inputOption(const QuestionInput &input) {
    // The entry must have an option name; the constructor of Options skips those without one. No
    // value name makes the option a plain switch that takes no argument.
    const QString name = QString::fromLatin1(input.option);
    const QString help = FromU16(HelpOf(input));
    if (!input.valueName)
        return {name, help};
    return {name, help, FromU16(input.valueName)};
}

} // namespace

Options::Options()
    : help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("显示本帮助")),
      version(QStringLiteral("version"), QStringLiteral("显示版本、版权和许可证")),
      calc(QStringLiteral("calc"),
           QStringLiteral("按 CT、RT、RD 计算，像窗口一样写出 F 和 T，各占一行；"
                          "参数为 - 时从标准输入逐行读")),
      explain(QStringLiteral("explain"),
              QStringLiteral("与 --calc 一起：在两行结果之后写出五个框的提示，与窗口的提示相同")),
      json(QStringLiteral("json"),
           QStringLiteral("与 --calc 或 --design 一起：写成 JSON，数值用“.”，不随区域设置")),
      design(QStringLiteral("design"),
             QStringLiteral("按 --frequency 和 --dead-time 选标准的 CT、RT、RD")) {
    // Inputs without an option are part of the question but cannot be set by an option of their
    // own, so they get no entry here.
    for (const QuestionInput &input : DesignQuestion)
        if (input.option)
            ofQuestion.append(inputOption(input));
}

// Looks the option up by name and returns a reference into ofQuestion, valid as long as this
// object. Call it only for an input whose table entry has an option: the result of the search is
// dereferenced as found.
const QCommandLineOption &Options::of(DesignInput input) const {
    const QString name = QString::fromLatin1(InputOf(input).option);
    return *std::find_if(ofQuestion.cbegin(), ofQuestion.cend(),
                         [&name](const QCommandLineOption &o) { return o.names().contains(name); });
}

// Pointers into this object, so the list must not outlive it. Their order is the order in which
// both the help and the manual page show the options.
QList<const QCommandLineOption *> Options::all() const {
    return QList<const QCommandLineOption *>{&help, &version, &calc, &explain, &json, &design} +
           ofDesign();
}

QList<const QCommandLineOption *> Options::ofDesign() const {
    QList<const QCommandLineOption *> options;
    for (const QCommandLineOption &option : ofQuestion)
        options.append(&option);
    return options;
}

// One dash goes before a name of one character and two before a longer one: the names h and help
// give "-h, --help". An option with a value gets its name in angle brackets after that.
QString OptionTerm(const QCommandLineOption &option) {
    QStringList names;
    for (const QString &name : option.names())
        names += (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString term = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        term += QStringLiteral(" <%1>").arg(option.valueName());
    return term;
}

QString CapacitorSeriesChoices() {
    return FromU16(SeriesNames(AllCapacitorSeries));
}

QString ResistorSeriesChoices() {
    return FromU16(SeriesNames(AllResistorSeries));
}

QString Synopsis() {
    return QStringLiteral("korvane [选项] [CT RT RD | -]");
}

namespace {

// The examples as the help's description lists them, each meaning beside its command.
QString examplesText() {
    QString text;
    // Pads the command, with its indent of two, to 37 columns: "korvane --calc 103 10 100" takes
    // 27 and gets 10 blanks. leftJustified does not cut, so a command that reaches 37 would touch
    // its meaning. An example without a meaning is not padded.
    for (const Term &example : Examples())
        text +=
            example.meaning.isEmpty()
                ? QStringLiteral("  ") + example.term + u'\n'
                : (QStringLiteral("  ") + example.term).leftJustified(37) + example.meaning + u'\n';
    return text;
}

} // namespace

QString ProgramDescription() {
    // The arguments go in by marker number, not by position in the text, so %7 may stand before
    // %1. They are passed in a single arg call, which replaces the markers in one pass: a percent
    // sign in an inserted text is not taken for a marker.
    return QStringLiteral(
               "SG3525A 振荡器计算器。不带参数时打开窗口；带选项时在终端上回答，不需要显示。\n"
               "数值的小数点随系统区域设置，与窗口相同；“.”总可以用。\n"
               "\n"
               "例：\n%7"
               "\n"
               "--design 在这些元件中找：CT 取电容系列（%1）在 %2 之内的值，写作三位代码；\n"
               "RT 取电阻系列（%3）在 %4 之内的值；RD 取 0（直连）和电阻系列在 %5 之内的值。\n"
               "振荡频率在数据手册的 %6 之外的组合不列出。死区时间在目标 ± 偏差之内的"
               "组合（没有时取最接近的死区时间）\n"
               "按频率误差 |f − f*| / f* 排序，相同时按 |d − d*|，再按较小的 CT、RT、RD。\n"
               "用 --min-dead-time D 时，按元件误差（--ct-tolerance、--r-tolerance）的每个极端，"
               "死区时间都不短于 D、频率误差都在 ±P% 之内的组合\n"
               "按最长死区时间排序（留下的占空比最多），相同时按最坏频率误差，再按较小的 "
               "CT、RT、RD；"
               "没有这样的组合时，\n"
               "以 # 开头的一行说明，列出死区时间不短于 D 的组合，按最坏频率误差排序。")
        .arg(CapacitorSeriesChoices(), FromU16(RecommendedRange(Recommended::Ct)),
             ResistorSeriesChoices(), FromU16(RecommendedRange(Recommended::Rt)),
             FromU16(RecommendedRange(Recommended::DesignRd)),
             FromU16(RecommendedRange(Recommended::Frequency)), examplesText());
}

// An empty meaning is allowed, as in the last entry; code that lists the examples has to handle
// it.
QList<Term> Examples() {
    return {{QStringLiteral("korvane --calc 103 10 100"),
             QStringLiteral("CT 103（10 nF）、RT 10 kΩ、RD 100 Ω")},
            {QStringLiteral("korvane --calc -- 103 -10 100"), QStringLiteral("负数写在 -- 之后")},
            {QStringLiteral("korvane --calc - < values.txt"),
             QStringLiteral("每行一组 CT RT RD，用空白分隔")},
            {QStringLiteral("korvane --design --frequency 100k --dead-time 500n"), QString()}};
}

// The line limit is put in from MaxLineLength, the constant that LineTooLongText also names, so
// the help and the error message give the same number.
QList<Term> Arguments() {
    return {
        {QStringLiteral("CT RT RD"),
         QStringLiteral("与 --calc 一起：电容代码（如 103）、RT（kΩ）、RD（Ω），"
                        "写法与窗口的三个框相同")},
        {QStringLiteral("-"),
         QStringLiteral("与 --calc 一起：从标准输入读，每行一组 CT RT RD，用空白分隔（空格、制表符、"
                        "全角空格等框所略过的空白）；\n输入须为 UTF-8，开头的字节顺序标记略过；"
                        "一行最多 %1 个字符")
             .arg(MaxLineLength)}};
}

// Asks for the columns of a design that has nothing set but trim, so the names and their number
// come from the column table and not from a copy kept here.
QStringList DesignColumns(bool trim) {
    DesignTargets targets;
    targets.trim = trim;
    QStringList columns;
    for (const std::u16string &column : DesignFieldNames(DesignColumnsFor(targets)))
        columns.append(FromU16(column));
    return columns;
}

// The entry for --trim takes the columns beyond the count without trim, so it needs the trim
// columns to stand at the end of the list: with 10 columns and 12 with trim, it says 2 and names
// the last two. The JSON keys come from sample objects, so building this list runs a calculation.
QList<Term> Outputs() {
    return {
        {QStringLiteral("--calc"),
         QStringLiteral("两行：F 和 T，与窗口显示的相同（“无效”、“非数字”、“超出范围”也是结果）；\n"
                        "可能输错的值在标准错误上有以 ⚠ 开头的行")},
        {QStringLiteral("--calc --explain"),
         QStringLiteral("两行之后是五个框的提示，框名写在各自第一行之前")},
        {QStringLiteral("--calc -"),
         QStringLiteral("每个输入行一行，次序不变：F 和 T，用制表符分隔；读不出的行只写原因；\n"
                        "警告写在标准错误上，前面是行号；等待下一行之前写出已有的结果；\n"
                        "收到 SIGINT、SIGTERM 或 SIGHUP 时写完当前一行后结束")},
        {QStringLiteral("--design"),
         QStringLiteral("以 # 开头的行是说明，第一行是所问的问题，最后一行是列名；其余每行一组，"
                        "%1 个字段用制表符分隔：\n%2")
             .arg(DesignColumns().size())
             .arg(DesignColumns().join(QStringLiteral("、")))},
        {QStringLiteral("--design --trim"),
         QStringLiteral("RT/kΩ 为固定电阻；最后另有 %1 个字段：%2")
             .arg(DesignColumns(true).size() - DesignColumns().size())
             .arg(QStringList(DesignColumns(true).mid(DesignColumns().size()))
                      .join(QStringLiteral("、")))},
        {QStringLiteral("--json"),
         QStringLiteral("一个 JSON 文档（--calc - 时每行一个对象），键为 ASCII，数值为 JSON 数字，"
                        "在任何区域设置下都相同；\n所给的文字逐字写出，按 JSON 转义；"
                        "警告与不带 --json 时一样写在标准错误上；\n--calc 的键：%1；\n"
                        "--design 的键：%2，rows 中每组的键：%3")
             .arg(CalcJsonKeys().join(QStringLiteral("、")),
                  DesignJson({}, {}).keys().join(QStringLiteral("、")),
                  DesignRowJsonKeys().join(QStringLiteral("、")))}};
}

// UsageStatus stands for several cases: a command line that cannot be used, a target that no parts
// reach, input that is not UTF-8, and unreadable lines. A new use of a status needs its reason
// added here.
QList<Term> ExitStatuses() {
    return {{QString::number(SuccessStatus), QStringLiteral("得到了结果")},
            {QString::number(FailureStatus),
             QStringLiteral("输出无法写出，标准输入读不出，或要打开窗口却没有可用的显示")},
            {QString::number(UsageStatus),
             QStringLiteral("命令行用不了或目标没有元件能达到（原因写在标准错误上），--calc - 的输入不是 "
                            "UTF-8（原因也写在标准错误上），\n或 --calc - 有读不出的行（原因写在标准输出上"
                            "该行的位置）")}};
}

QString HelpText(const Options &options) {
    QList<Term> optionTerms;
    // The terms are built in the same way as for the manual page. Each section goes through
    // termList separately, so its column width depends on its own terms.
    for (const QCommandLineOption *option : options.all())
        optionTerms.append({OptionTerm(*option), option->description()});
    return QStringLiteral("用法：") + Synopsis() + QStringLiteral("\n\n") + ProgramDescription() +
           QStringLiteral("\n\n选项：\n") + termList(optionTerms) + QStringLiteral("\n参数：\n") +
           termList(Arguments()) + QStringLiteral("\n输出：\n") + termList(Outputs()) +
           QStringLiteral("\n退出状态：\n") + termList(ExitStatuses());
}

QString VersionText() {
    // The macros are joined to the text as adjacent literals at compile time, so both must expand
    // to string literals.
    return QStringLiteral("korvane " KORVANE_VERSION "\n" KORVANE_COPYRIGHT "\n"
                          "许可证：MIT <https://opensource.org/licenses/MIT>\n"
                          "本软件是自由软件：您可以自由修改和重新发布它。"
                          "在法律允许的范围内，不提供任何担保。\n");
}

QString UsageErrorText(const QString &reason, bool negativeBeforeDashes) {
    QString text = QStringLiteral("korvane: ") + reason + u'\n';
    // An argument such as -10 looks like an option until -- ends the options, so this line shows
    // how to write it.
    if (negativeBeforeDashes)
        text += QStringLiteral("korvane: 负数请写在 -- 之后，如 korvane --calc -- 103 -10 100\n");
    return text + QStringLiteral("用 korvane --help 查看用法\n");
}

QString SystemErrorText(int error) {
    // Gives the common failures of reading and writing in the program's language, independent of
    // the system's own messages.
    switch (error) {
    case ENOSPC:
        return QStringLiteral("设备上没有空间");
    case EBADF:
        return QStringLiteral("文件描述符无效（已关闭）");
    case EPIPE:
        return QStringLiteral("管道的读端已关闭");
    case EISDIR:
        return QStringLiteral("这是一个目录");
    case EIO:
        return QStringLiteral("输入输出错误");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有权限");
    case EFBIG:
        return QStringLiteral("文件超出大小限制");
#ifdef EDQUOT
    // Not every platform defines this code, hence the test around the case.
    case EDQUOT:
        return QStringLiteral("超出磁盘配额");
#endif
    case EINVAL:
        return QStringLiteral("不能这样读写");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("设备不存在");
#ifdef ECONNRESET
    case ECONNRESET:
        return QStringLiteral("连接被对方重置");
#endif
    // An error without a text of its own keeps its number, so it can still be looked up: 4 gives
    // "系统错误 4".
    default:
        return QStringLiteral("系统错误 %1").arg(error);
    }
}

QString UnreadText(int error) {
    return QStringLiteral("无法读入标准输入：") + SystemErrorText(error);
}

QString UnwrittenText(int error) {
    return QStringLiteral("无法写出输出：") + SystemErrorText(error);
}

QString ForeignEncodingText(TextEncoding encoding) {
    const QString name = FromU16(NameOf(encoding));
    // The encoding's name appears twice, in the message and in the iconv command; one arg call
    // fills both places because they share the marker %1.
    return QStringLiteral("标准输入是 %1 编码，请先转换为 UTF-8，如 iconv -f %1 -t UTF-8 文件 | "
                          "korvane --calc -")
        .arg(name);
}

QString LineTooLongText() {
    return QStringLiteral("这一行超过 %1 个字符，太长，没有读").arg(MaxLineLength);
}

QString FieldCountText(std::size_t fields) {
    // The count is that of the values found on the line, so "103 10" is reported as 2 where three
    // are needed.
    return QStringLiteral("需要三个值 CT RT RD，这一行有 %1 个").arg(fields);
}

} // namespace korvane
