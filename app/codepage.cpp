#include "app/codepage.h"

namespace korvane {

std::optional<QString> FromSystemCodePage(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString NotTextReason() {
    return QStringLiteral("这一行不是 UTF-8 文字；请把输入存为 UTF-8");
}

} // namespace korvane
