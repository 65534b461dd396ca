// The Simplified Chinese sentences that tell the user of a likely misreading and how the box
// should then be filled.
#pragma once

#include "calc/circuit/misreading.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One line: "RT 以 kΩ 计：10000 即 10 MΩ；10 kΩ 应写作 10 或 10k".
std::u16string MisreadingText(const Misreading &misreading, char16_t decimalSeparator);

// The mark before a warning's line wherever it is shown.
inline constexpr std::u16string_view warningMark = u"⚠ ";

// The warnings about a box, each line marked: "⚠ CT 按代码读：…"; lines separated by '\n',
// empty where there are none.
std::u16string WarningLines(const std::vector<Misreading> &misreadings, Box box,
                            char16_t decimalSeparator);

// The notes about the box, lines separated by '\n', empty where there are none.
std::u16string NoteLines(const std::vector<Misreading> &misreadings, Box box,
                         char16_t decimalSeparator);

} // namespace korvane
