#include "app/say.h"

#include "app/console.h"
#include "app/outputerrors.h"
#include "calc/numbers/echo.h"

#include <cstdio>

namespace korvane {

namespace {

QString visible(const QString &text) {
    return FromU16(VisibleControls(text.toStdU16String()));
}

} // namespace

QString FromU16(std::u16string_view text) {
    // Not QString::fromUtf16, which takes a byte-order mark at the start for no character.
    return QString(reinterpret_cast<const QChar *>(text.data()), static_cast<qsizetype>(text.size()));
}

void SayOut(const QString &text) {
    writeText(stdout, visible(text));
}

void SayJson(const QByteArray &json) {
    // The writer's output is UTF-8 whose controls below U+0020 are escaped already: DEL is the
    // byte 7F, U+0080–U+009F the bytes C2 80–C2 9F, never parts of another character.
    QByteArray escaped;
    escaped.reserve(json.size());
    for (qsizetype i = 0; i < json.size(); ++i) {
        const auto byte = static_cast<unsigned char>(json[i]);
        if (byte == 0x7F) {
            escaped += "\\u007f";
        } else if (byte == 0xC2 && i + 1 < json.size() &&
                   static_cast<unsigned char>(json[i + 1]) <= 0x9F) {
            escaped += "\\u00" + QByteArray::number(static_cast<unsigned char>(json[++i]), 16);
        } else {
            escaped += json[i];
        }
    }
    writeText(stdout, QString::fromUtf8(escaped));
}

void SayErr(const QString &text) {
    // A pipe buffers stdout and not stderr: without this a merged stream shows the warning
    // before the result it is about.
    output::flushChecked(stdout);
    // Once a write failed, the program ends: only the failure is said.
    if (output::firstErrorMet() == 0)
        writeText(stderr, visible(text));
}

QString EchoArgument(const QString &text) {
    return FromU16(EchoOf(text.toStdU16String()));
}

} // namespace korvane
