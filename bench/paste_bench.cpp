// Time of a huge paste into an input box and the click of "计算" that answers it, in the
// window itself (offscreen): the paste is cut to the box's length, laid out and calculated.
// First, the resident memory after 1, 60 and 120 pastes of a megabyte into the calculator's CT
// and the design window's frequency, each replacing the box's whole text as Ctrl+A, Ctrl+V do.
#include "window/designwindow.h"
#include "window/form1.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include <QFile>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <utility>

#include <unistd.h>

namespace {

QString mixedText(int size) {
    const QString pieces = QStringLiteral("1e9.-,+ Ω９");
    QString text;
    text.reserve(size);
    for (int i = 0; i < size; ++i)
        text += pieces.at(i % pieces.size());
    return text;
}

void pasteAndCalculate(benchmark::State &state, const QString &pasted, const char *boxName) {
    korvane::Form1 form;
    form.show();
    auto *box = form.findChild<QLineEdit *>(QString::fromLatin1(boxName));
    auto *calculate = form.findChild<QPushButton *>(QStringLiteral("Command1"));
    form.findChild<QLineEdit *>(QStringLiteral("CT"))->setText(QStringLiteral("103"));
    form.findChild<QLineEdit *>(QStringLiteral("RT"))->setText(QStringLiteral("10"));
    form.findChild<QLineEdit *>(QStringLiteral("RD"))->setText(QStringLiteral("100"));
    QApplication::clipboard()->setText(pasted);
    box->setFocus();
    for (auto _ : state) {
        box->clear();
        box->paste();
        calculate->click();
        QApplication::processEvents();
    }
    benchmark::DoNotOptimize(box->text().size());
}

double residentMB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

void reportPasteMemory(const char *what, QLineEdit *box) {
    QApplication::clipboard()->setText(QString(1'000'000, u'7'));
    box->setFocus();
    std::printf("%-40s", what);
    for (int i = 1; i <= 120; ++i) {
        QTest::keySequence(box, QKeySequence::SelectAll);
        QTest::keySequence(box, QKeySequence::Paste);
        if (i == 1 || i == 60 || i == 120)
            std::printf("  after %3d: %6.1f MB", i, residentMB());
    }
    std::printf("\n");
}

void reportPasteMemory() {
    korvane::Form1 form;
    form.show();
    reportPasteMemory("Pastes of 1 MB into CT, resident", form.findChild<QLineEdit *>("CT"));
    korvane::DesignWindow design(&form);
    design.show();
    reportPasteMemory("Pastes of 1 MB into 频率, resident",
                      design.findChild<QLineEdit *>(QStringLiteral("frequency")));
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The offscreen platform warns at every window shown; the figures are what is wanted.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    reportPasteMemory();
    const std::pair<const char *, QString> texts[] = {
        {"digits", QString(100000, u'7')},
        {"mixed", mixedText(100000)},
        {"exponent", QStringLiteral("1e") + QString(99998, u'9')},
    };
    for (const auto &[name, text] : texts)
        for (const char *box : {"CT", "RT", "RD"})
            benchmark::RegisterBenchmark((std::string("paste100k/") + name + "/" + box).c_str(),
                                         [text = text, box](benchmark::State &state) {
                                             pasteAndCalculate(state, text, box);
                                         })
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
