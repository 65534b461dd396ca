#include "calc/sentences/sentence.h"

#include "calc/circuit/circuit.h"
#include "calc/numbers/numbertext.h"
#include "calc/circuit/steps.h"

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

} // namespace korvane
