#include "web/designoutputs.h"

#include "calc/design/series.h"

namespace korvane::web {

DesignAnswer DesignOutputs(const DesignTexts &texts, char16_t decimalSeparator) {
    DesignTargetTexts typed;
    typed.frequency = texts.frequency;
    typed.frequencyOf = texts.perOutput ? FrequencyTarget::EachOutput : FrequencyTarget::Oscillator;
    typed.deadTime = texts.deadTime;
    typed.deviation = texts.deviation;
    // The page offers only the series' own names; another keeps the design's own choice.
    if (const auto series = CapacitorSeriesNamed(texts.capacitorSeries))
        typed.capacitorSeries = *series;
    if (const auto series = ResistorSeriesNamed(texts.resistorSeries))
        typed.resistorSeries = *series;
    typed.fixedCt = texts.fixedCt;
    if (!texts.count.empty())
        typed.count = texts.count;
    return AnswerDesign({.targets = typed,
                         .ctTolerance = texts.ctTolerance,
                         .resistorTolerance = texts.resistorTolerance},
                        decimalSeparator);
}

} // namespace korvane::web
