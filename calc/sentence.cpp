/*
 * Builds the formula texts that other sentences quote, taking each weight from its named constant,
 * so that changing a constant changes the wording of every formula built from it.
 */
#include "calc/sentence.h"

#include "calc/circuit.h"
#include "calc/numbertext.h"
#include "calc/steps.h"

namespace korvane {

namespace {

// The separator is fixed as a point, so the formulas read the same whatever the user's locale.
std::u16string weight(double x) {
    return NumberToText(x, u'.');
}

std::u16string frequencyFormula(double timingWeight, double dischargeWeight) {
    return Join({u"f = 1 / (CT · (", weight(timingWeight), u" · RT + ", weight(dischargeWeight),
                 u" · RD))"});
}

} // namespace

std::u16string ProgramFormula() {
    return frequencyFormula(TimingWeight, DischargeWeight);
}

std::u16string DatasheetFormula() {
    return Join({u"数据手册近似式 ",
                 frequencyFormula(DatasheetTimingWeight, DatasheetDischargeWeight)});
}

std::u16string DenominatorFormula() {
    return Join({weight(TimingWeight), u" × RT × CT + ", weight(DischargeWeight), u" × RD × CT"});
}

std::u16string WeightedDischargeFormula() {
    return Join({weight(DischargeWeight), u" × RD"});
}

} // namespace korvane
