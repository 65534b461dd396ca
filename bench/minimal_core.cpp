// The floor of the command line's benchmark: a QtCore program that starts Qt's core
// application, as the command line does, and writes one line.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    std::fputs(qPrintable(QStringLiteral("minimal %1\n").arg(QCoreApplication::applicationVersion())),
               stdout);
    return 0;
}
