/*
 * Writes the formula texts that other sentences quote, and the notes on text or part lists cut to
 * a box's length. The formulas take their weights from the arithmetic's own constants, so a
 * changed weight shows in the text as well. They take no decimal separator, which is why one
 * cached string can serve every caller by reference.
 */
#include "calc/sentences/sentence.h"

#include "calc/circuit/circuit.h"
#include "calc/circuit/steps.h"
#include "calc/numbers/echo.h"
#include "calc/numbers/numbertext.h"

namespace korvane {

namespace {

std::u16string weight(double x) {
    return NumberToText(x, u'.');
}

std::u16string frequencyFormula(double timingWeight, double dischargeWeight) {
    return Join({u"f = 1 / (CT · (", weight(timingWeight), u" · RT + ", weight(dischargeWeight),
                 u" · RD))"});
}

} // namespace

// Each written once, at its first use.
const std::u16string &ProgramFormula() {
    static const std::u16string text = frequencyFormula(TimingWeight, DischargeWeight);
    return text;
}

const std::u16string &DatasheetFormula() {
    static const std::u16string text = Join(
        {u"数据手册近似式 ", frequencyFormula(DatasheetTimingWeight, DatasheetDischargeWeight)});
    return text;
}

const std::u16string &DenominatorFormula() {
    static const std::u16string text =
        Join({weight(TimingWeight), u" × RT × CT + ", weight(DischargeWeight), u" × RD × CT"});
    return text;
}

const std::u16string &WeightedDischargeFormula() {
    static const std::u16string text = Join({weight(DischargeWeight), u" × RD"});
    return text;
}

std::u16string CutTextNote(std::u16string_view subject) {
    const std::u16string length = NumberToText(MaxTextLength, u'.');
    return Join({subject, u"超过 ", length, u" 个字符，只留下了前 ", length, u" 个"});
}

std::u16string CutListNote(Box box, const CutList &cut) {
    const std::vector<std::u16string> &leftOut = cut.leftOut;
    if (leftOut.empty())
        return {};
    // The kept values are counted by splitting the kept text again, so the number follows that
    // function's idea of a value.
    const std::size_t kept = SplitPartList(cut.kept).size();
    // The first values left out, each as its echo, and how many there are.
    constexpr std::size_t named = 5;
    std::u16string values;
    for (std::size_t i = 0; i < leftOut.size() && i < named; ++i)
        values.append(i == 0 ? u"" : u"、").append(EchoOf(leftOut[i]));
    // The number is the total left out, not the remainder: with seven, five are echoed and " 等 7
    // 个" follows; with exactly five, nothing is added.
    if (leftOut.size() > named)
        values.append(Join({u" 等 ", NumberToText(static_cast<double>(leftOut.size()), u'.'), u" 个"}));
    return Join({BoxNames[IndexOf(box)], u" 的列表超过 ", NumberToText(MaxTextLength, u'.'),
                 u" 个字符，只留下了前 ",
                 NumberToText(static_cast<double>(kept), u'.'), u" 个值；略去了 ", values});
}

} // namespace korvane
