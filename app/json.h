// The command line's answers for programs, written with Qt's JSON classes: ASCII keys, numbers
// as JSON numbers, the same text in every locale.
#pragma once

#include "calc/answers/calculator.h"
#include "calc/answers/designanswer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

#include <array>

namespace korvane {

// The texts of the three boxes as the calculator read them, and which of them were cut to a
// box's length.
struct CalcInput {
    BoxTexts texts;
    std::array<bool, 3> cut{};
};

// One calculation: the texts read, F and T as the window shows them, the values of the circuit
// in hertz, seconds and ohms (null where there are none), the fault by name where there is no
// result, each misreading, and with hints the five boxes' hints. The answer is one calculated
// with '.' as the decimal separator and no digit groups.
QJsonObject CalcJson(const CalcInput &input, const CalculatorAnswer &answer, bool hints);

// The keys of CalcJson's objects, as the help names them.
QStringList CalcJsonKeys();

// A design: the question as asked (the targets' texts, what the frequency names, the formula,
// the series, the tolerances and the CT given), every fault at its box, the lines over the
// list, and each row with its parts' texts, the window's F and T, its values in farads, ohms,
// hertz and seconds, its cells, note, spread and the lines under it. The answer is one given
// with '.' as the decimal separator.
QJsonObject DesignJson(const DesignRequest &request, const DesignAnswer &answer);

// The keys of DesignJson's rows, as the help names them.
QStringList DesignRowJsonKeys();

// A JSON value on one line, with its newline.
QByteArray JsonLine(const QJsonObject &object);

} // namespace korvane
