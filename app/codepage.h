// The system's own character set beside UTF-8: what a file or a pipe gets on Windows, where
// cmd's tools read the code page (936 on a Chinese Windows), and how input that is not UTF-8
// is read there. Elsewhere UTF-8 is the system's character set.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

namespace korvane {

// The text of bytes that are not UTF-8: on Windows read in the system's code page, or none
// when they are not text there either; elsewhere UTF-8 all the same, each stray byte a
// replacement character, as ever.
std::optional<QString> FromSystemCodePage(std::string_view bytes);

// Why a line was neither UTF-8 nor the system's code page, for the batch's answer.
QString NotTextReason();

#ifdef _WIN32
// The text in the code page that cmd, type and more read: the console's where there is one,
// else the system's ANSI code page. A character the code page lacks gets a readable stand-in
// (⚠ → ！, ³ → ^3, − → -, then its compatibility form, then U+XXXX), never "?".
QByteArray ToSystemCodePage(QStringView text);
#endif

} // namespace korvane
