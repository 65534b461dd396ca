// The design's sentences in Simplified Chinese: why targets get no list, why a target's text
// does not read, and the line over a list whose dead times all miss the target.
#pragma once

#include "design.h"
#include "designinput.h"

#include <string>

namespace korvane {

// Why the result holds no list: "死区时间须短于振荡周期 10 μs". Empty when it holds one.
std::u16string RefusalText(const DesignResult &result, const DesignTargets &targets,
                           char16_t decimalSeparator);

// The line that heads a list whose candidates all miss the dead time's deviation; empty when
// they meet it.
std::u16string NoneWithinText(const DesignResult &result, const DesignTargets &targets,
                              char16_t decimalSeparator);

// The target whose text is read.
enum class DesignInput { Frequency, DeadTime, Deviation, Count, CtTolerance, ResistorTolerance };

// Why the text of a target does not read: "死区时间读不出：可写 500n、0.5u、0.5μs".
std::u16string InputFaultText(InputFault fault, DesignInput input);

} // namespace korvane
