/*
 * Decodes bytes as UTF-8 whatever they hold, so the optional always carries a text.
 */
#include "app/codepage.h"

#include "calc/numbers/lines.h"

namespace korvane {

std::optional<QString> FromSystemCodePage(std::string_view bytes) {
    return QString::fromStdU16String(FromUtf8(bytes));
}

QString NotTextReason() {
    return QStringLiteral("这一行不是 UTF-8 文字；请把输入存为 UTF-8");
}

} // namespace korvane
