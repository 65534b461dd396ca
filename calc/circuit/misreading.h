// Likely misreadings: where a box's text, read by its rule, most likely says something else
// than the user meant, and how the box should then be filled.
#pragma once

#include "calc/circuit/steps.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

enum class MisreadingKind {
    CodeNotPlain,     // CT: not two digits and a power digit (a point, an exponent, a length)
    CodeWithSign,     // CT: a sign before the code
    OneCharacterCode, // CT: one character is both the digits and the power (a note)
    RtThousandfold,   // RT: outside its range, where a thousand times more or less is inside
    RdThousandfold,   // RD: above its range, where a thousandth is inside
    RdBelowOneOhm,    // RD: above 0 and below 1 Ω, which no discharge resistor has
    GroupedDigits,    // RT, RD: "1.000" where the user's locale groups digits with '.'
    UnitSpelledOut,   // RT, RD: "10kohm", "100Ohm": the unit in letters, which no box reads
};

enum class MisreadingSeverity { Warning, Note };

// A value the user may have meant, with the texts that give it in the box.
struct MeantValue {
    double value = 0.0;         // farads or ohms
    int unitPower = 0;          // the power of ten of the unit the typed number was taken in:
                                // -12, -9 or -6 for CT; 3 for RT; 0 for RD
    bool withinRange = false;   // inside the datasheet's recommended range of the box
    std::u16string code;        // CT: the capacitor code, "472"; empty where none holds it
    std::u16string engineering; // CT, RT: "4n7", "10k"; empty for RD; a unit spelled out: the
                                // text with the sign the box reads, "10kΩ"
    std::u16string plain;       // RT, RD: the number in the box's unit, "10", "100"

    bool operator==(const MeantValue &) const = default;
};

struct Misreading {
    Box box = Box::CT;
    MisreadingKind kind = MisreadingKind::CodeNotPlain;
    MisreadingSeverity severity = MisreadingSeverity::Warning;
    std::u16string typed;          // the box's text without the blanks around it
    std::optional<double> read;    // what the steps read, farads or ohms; none where they could not
    std::vector<MeantValue> meant; // the likeliest first; may be empty

    bool operator==(const Misreading &) const = default;
};

// The likely misreadings of one calculation, at most one for each box, in the order CT, RT,
// RD. steps are what RunOscillatorSteps gave for texts with the same decimal separator;
// groupSeparator is the locale's digit-group separator (0 where it has none).
std::vector<Misreading> LikelyMisreadings(std::u16string_view ct, std::u16string_view rt,
                                          std::u16string_view rd, const OscillatorSteps &steps,
                                          char16_t decimalSeparator, char16_t groupSeparator);

} // namespace korvane
