#include "calc/sentences/sentence.h"

#include "calc/circuit/circuit.h"
#include "calc/circuit/steps.h"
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

} // namespace korvane
