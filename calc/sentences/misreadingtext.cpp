/*
 * Turns a Misreading into one Chinese sentence, and a list of them into the lines for one box.
 * MisreadingText first builds two parts: how the box took the typed text, and which values may
 * have been meant with the way to write each. The kind of misreading then decides how the two are
 * joined, or whether a sentence of its own replaces them. WarningLines and NoteLines share
 * linesOf, which filters by box and severity and keeps the order of the list it is given.
 */
#include "calc/sentences/misreadingtext.h"

#include "calc/numbers/echo.h"
#include "calc/sentences/sentence.h"
#include "calc/numbers/units.h"

#include <initializer_list>
#include <string_view>

namespace korvane {

namespace {

// A meant value in the unit its number was typed in: "4700 pF", "1.5 μF", "10 kΩ"; RD's, typed
// in ohms, in the unit of its size.
std::u16string inItsUnit(const MeantValue &meant, Box box, char16_t separator) {
    // Keeping the typed unit lets the user recognise their own number: 4.7e-9 F with a unitPower
    // of -12 is divided by 1e-12 and comes out as 4700 pF. Power 0 has no prefix to keep, so
    // WithUnit chooses the step.
    const Unit unit = box == Box::CT ? Unit::Farad : Unit::Ohm;
    if (meant.unitPower == 0)
        return WithUnit(meant.value, unit, separator);
    const UnitStep &step = UnitStepAt(unit, meant.unitPower);
    return Join({SixDigits(meant.value / step.size, separator), step.name});
}

// "4700 pF 应写作 472 或 4n7", or "1.5 μF 超出 CT 范围".
std::u16string meaningText(const MeantValue &meant, Box box, char16_t separator) {
    const std::u16string value = inItsUnit(meant, box, separator);
    // A capacitance outside the range gets no suggested spelling; an RT or RD outside its range
    // still goes on to one.
    if (!meant.withinRange && box == Box::CT)
        return Join({value, u" 超出 CT 范围"});
    // CT's code takes precedence over the plain number; the engineering form follows as the
    // alternative, or stands alone where both are empty.
    const std::u16string_view first = meant.code.empty() ? meant.plain : meant.code;
    if (first.empty())
        return Join({value, u" 应写作 ", meant.engineering});
    if (meant.engineering.empty())
        return Join({value, u" 应写作 ", first});
    return Join({value, u" 应写作 ", first, u" 或 ", meant.engineering});
}

std::u16string meaningsText(const Misreading &m, char16_t separator) {
    std::u16string text;
    for (const MeantValue &meant : m.meant) {
        if (!text.empty())
            text += u", ";
        text += meaningText(meant, m.box, separator);
    }
    return text;
}

// "CT 按代码读：4700 即 47 pF", "RT 以 kΩ 计：10000 即 10 MΩ".
std::u16string readText(const Misreading &m, char16_t separator) {
    // The rule of the box: CT's code, or the unit RT and RD are read in.
    const std::u16string rule = m.box == Box::CT ? std::u16string(u"CT 按代码读：")
                                : m.box == Box::RT
                                    ? Join({u"RT 以", UnitStepAt(Unit::Ohm, 3).name, u" 计："})
                                    : Join({u"RD 以", UnitStepAt(Unit::Ohm, 0).name, u" 计："});
    // Without a value there is nothing to put after "即", so the echo of the typed text is followed
    // by the statement that it cannot be read.
    if (!m.read)
        return Join({rule, EchoOf(m.typed), u" 无法解读"});
    const Unit unit = m.box == Box::CT ? Unit::Farad : Unit::Ohm;
    return Join({rule, EchoOf(m.typed), u" 即 ", WithUnit(*m.read, unit, separator)});
}

} // namespace

std::u16string MisreadingText(const Misreading &m, char16_t separator) {
    const std::u16string read = readText(m, separator);
    const std::u16string meanings = meaningsText(m, separator);
    // Kinds that return here need wording of their own; those that break share the last line,
    // which puts the meanings directly after the reading.
    switch (m.kind) {
    case MisreadingKind::OneCharacterCode:
        return Join({read, u"（一位代码既作数字也作幂）"});
    case MisreadingKind::CodeWithSign:
        return meanings.empty() ? Join({read, u"；代码不带符号"})
                                : Join({read, u"；代码不带符号，", meanings});
    case MisreadingKind::CodeNotPlain:
        return Join({read, u"；", meanings.empty() ? u"代码为两位数字加一位幂，如 103" : meanings});
    case MisreadingKind::GroupedDigits: {
        // RT's reading is held in ohms but its box counts in kΩ, so 4700 Ω is shown as 4.7, the
        // number the box took.
        const double unit = m.box == Box::RT ? 1e3 : 1.0;
        const std::u16string plain = m.meant.empty() ? std::u16string() : m.meant.front().plain;
        return Join({BoxNames[IndexOf(m.box)], u" ", EchoOf(m.typed), u" 读作 ",
                     SixDigits(m.read.value_or(0.0) / unit, separator), u"；若指 ", plain,
                     u"，请写 ", plain});
    }
    case MisreadingKind::UnitSpelledOut: // "RT 10kohm 读不出：单位写作 Ω 或不写，10 kΩ 应写作 10 或 10kΩ"
        return Join({BoxNames[IndexOf(m.box)], u" ", EchoOf(m.typed),
                     u" 读不出：单位写作 Ω 或不写，", meanings});
    case MisreadingKind::RdBelowOneOhm:
        // With no meaning to offer, the sentence points to 0, the wire link; otherwise the shared
        // ending lists the meanings.
        if (meanings.empty())
            return Join({read, u"；没有这样小的放电电阻，直连应写作 0"});
        break;
    case MisreadingKind::RtThousandfold:
    case MisreadingKind::RdThousandfold:
        break;
    }
    return Join({read, u"；", meanings});
}

namespace {

std::u16string linesOf(const std::vector<Misreading> &misreadings, Box box,
                       MisreadingSeverity severity, std::u16string_view mark, char16_t separator) {
    std::u16string text;
    for (const Misreading &m : misreadings) {
        if (m.box != box || m.severity != severity)
            continue;
        // The break goes before each line but the first, so the result has no trailing newline and
        // stays empty when nothing matches.
        if (!text.empty())
            text += u'\n';
        text.append(mark).append(MisreadingText(m, separator));
    }
    return text;
}

} // namespace

std::u16string WarningLines(const std::vector<Misreading> &misreadings, Box box,
                            char16_t separator) {
    return linesOf(misreadings, box, MisreadingSeverity::Warning, warningMark, separator);
}

std::u16string NoteLines(const std::vector<Misreading> &misreadings, Box box, char16_t separator) {
    return linesOf(misreadings, box, MisreadingSeverity::Note, {}, separator);
}

} // namespace korvane
