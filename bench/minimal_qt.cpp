// The floor of the start-up benchmark: the least a Qt Widgets program shows, one label in the
// default font in a window of its own.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Minimal Qt 6 Widgets program"));
    label.setWindowTitle(QStringLiteral("Minimal"));
    label.show();
    return QApplication::exec();
}
