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
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

void SayOut(const QString &text) {
    writeText(stdout, visible(text));
}

void SayErr(const QString &text) {
    // A pipe buffers stdout and not stderr: without this a merged stream shows the warning
    // before the result it is about.
    output::flushChecked(stdout);
    writeText(stderr, visible(text));
}

QString EchoArgument(const QString &text) {
    return FromU16(EchoOf(text.toStdU16String()));
}

} // namespace korvane
