// Writes the manual page: its frame, with the options, the output and the exit statuses put
// in from the texts that --help gives, so that the two always name the same.
// Usage: korvane_manpage FRAME OUTPUT
#include "app/usage.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

#include <cstdio>

namespace {

using korvane::Term;

// Text as roff shows it: no request at the start of a line, a backslash and a minus as such.
QString roff(QString text) {
    text.replace(u'\\', QStringLiteral("\\e"));
    text.replace(u'-', QStringLiteral("\\-"));
    static const QRegularExpression request(QStringLiteral("^([.'])"),
                                            QRegularExpression::MultilineOption);
    text.replace(request, QStringLiteral("\\&\\1"));
    return text;
}

// A list of terms, each in bold with its meaning under it.
QString terms(const QList<Term> &list) {
    QString text;
    for (const Term &t : list)
        text += QStringLiteral(".TP\n.B ") + roff(t.term) + u'\n' +
                roff(t.meaning).replace(u'\n', QStringLiteral("\n.br\n")) + u'\n';
    return text;
}

QString options() {
    const korvane::Options options;
    QList<Term> list;
    for (const QCommandLineOption *option : options.all())
        list.append({korvane::OptionTerm(*option), option->description()});
    return terms(list);
}

// The help's examples, each command in bold with what it asks under it.
QString examples() {
    QString text;
    for (const Term &example : korvane::Examples()) {
        text += QStringLiteral(".TP\n.B ") + roff(example.term) + u'\n';
        if (!example.meaning.isEmpty())
            text += roff(example.meaning) + u'\n';
    }
    return text;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fputs("usage: korvane_manpage FRAME OUTPUT\n", stderr);
        return 2;
    }
    QFile frame(QString::fromLocal8Bit(argv[1]));
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!frame.open(QIODevice::ReadOnly | QIODevice::Text) ||
        !output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fputs("korvane_manpage: cannot open the frame or the output\n", stderr);
        return 1;
    }
    // Each of these comment lines of the frame stands for its section's body.
    const QList<std::pair<QString, QString>> bodies = {
        {QStringLiteral(".\\\" options"), options()},
        {QStringLiteral(".\\\" arguments"), terms(korvane::Arguments())},
        {QStringLiteral(".\\\" output"), terms(korvane::Outputs())},
        {QStringLiteral(".\\\" exit statuses"), terms(korvane::ExitStatuses())},
        {QStringLiteral(".\\\" examples"), examples()}};
    QTextStream in(&frame), out(&output);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const auto body = std::find_if(bodies.cbegin(), bodies.cend(),
                                       [&line](const auto &b) { return b.first == line; });
        out << (body != bodies.cend() ? body->second : line + u'\n');
    }
    out.flush();
    return output.error() == QFileDevice::NoError ? 0 : 1;
}
