// What the command line writes to the terminal: never a control character that came in with
// an argument, and results before the warnings about them where both streams go to one place.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace korvane {

QString FromU16(std::u16string_view text);

// Results, to stdout, control characters shown as their pictures.
void SayOut(const QString &text);

// A JSON text, to stdout: every character as the JSON writer escaped it, and the controls it
// leaves as they are (U+007F–U+009F) escaped too, so that no echo steers a terminal.
void SayJson(const QByteArray &json);

// Warnings and errors, to stderr, once the results before them are out of stdout's buffer.
void SayErr(const QString &text);

// An argument repeated in a message: cut to a readable length, its control characters shown.
QString EchoArgument(const QString &text);

} // namespace korvane
