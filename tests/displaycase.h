// A case of the whole calculation, three texts in and the two texts expected out, and the check
// that the calculation gives them.
#pragma once

#include "calc/circuit/oscillator.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace korvane::test {

struct Case {
    const char16_t *ct;
    const char16_t *rt;
    const char16_t *rd;
    const char16_t *frequency;
    const char16_t *deadTime; // nullptr: the same as frequency (a fault text)
};

// The three texts, for a failure's message: "CT '103' RT '10' RD '100'".
inline std::string inputOf(std::u16string_view ct, std::u16string_view rt, std::u16string_view rd) {
    return "CT '" + utf8(ct) + "' RT '" + utf8(rt) + "' RD '" + utf8(rd) + "'";
}

inline void expectDisplays(std::span<const Case> cases, char16_t separator) {
    for (const Case &c : cases) {
        SCOPED_TRACE(inputOf(c.ct, c.rt, c.rd));
        const OscillatorDisplay shown = ComputeOscillator(c.ct, c.rt, c.rd, separator);
        const std::u16string deadTime = c.deadTime ? c.deadTime : c.frequency;
        EXPECT_EQ(utf8(shown.frequency), utf8(c.frequency));
        EXPECT_EQ(utf8(shown.deadTime), utf8(deadTime));
    }
}

} // namespace korvane::test
