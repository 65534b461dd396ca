// Time of a huge paste into an input box and the click of "计算" that answers it, in the
// window itself (offscreen): the paste is cut to the box's length, laid out and calculated.
#include "form1.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <utility>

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
    Form1 form;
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

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The offscreen platform warns at every window shown; the figures are what is wanted.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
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
