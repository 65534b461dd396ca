// What every unit that writes the program's Chinese sentences builds them from: the boxes'
// names, the formulas' texts, and Join (calc/numbers/chars.h).
#pragma once

#include "calc/circuit/steps.h"
#include "calc/design/designinput.h"
#include "calc/numbers/chars.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace korvane {

// The names of the boxes 0, 1 and 2, as the labels and the hints call them.
inline constexpr std::array<std::u16string_view, 3> BoxNames = {u"CT", u"RT", u"RD"};

// The formulas as the sentences name them, their weights written from the constants the
// arithmetic takes: "f = 1 / (CT · (0.67 · RT + 1.3 · RD))", the datasheets' approximation
// "数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD))", the period's denominator
// "0.67 × RT × CT + 1.3 × RD × CT" and the weighted discharge "1.3 × RD".
const std::u16string &ProgramFormula();
const std::u16string &DatasheetFormula();
const std::u16string &DenominatorFormula();
const std::u16string &WeightedDischargeFormula();

// What is said of a text longer than a box holds, which the box cuts to its length: for the
// subject "粘贴的文字", "粘贴的文字超过 400 个字符，只留下了前 400 个".
std::u16string CutTextNote(std::u16string_view subject);

// What is said of a box's list of parts cut to a box's length after its last whole value: which
// values it keeps and which it leaves out, "RT 的列表超过 400 个字符，只留下了前 98 个值；略去了
// 4.7、5.1"; empty where it left out none.
std::u16string CutListNote(Box box, const CutList &cut);

} // namespace korvane
