#include "web/designoutputs.h"

#include "calc/design/series.h"

namespace korvane::web {

DesignAnswer DesignOutputs(const DesignTexts &texts, char16_t decimalSeparator) {
    DesignTargetTexts typed;
    typed.frequency = texts.frequency;
    typed.frequencyOf = texts.perOutput ? FrequencyTarget::EachOutput : FrequencyTarget::Oscillator;
    typed.deadTime = texts.deadTime;
    typed.deadTimeMode = texts.atLeast ? DeadTimeMode::AtLeast : DeadTimeMode::Target;
    // Each mode reads its own box, as the window's does.
    if (texts.atLeast)
        typed.maxFrequencyError = texts.maxFrequencyError;
    else
        typed.deviation = texts.deviation;
    typed.formula = texts.datasheet ? DesignFormula::Datasheet : DesignFormula::Program;
    typed.fixedRt = texts.fixedRt;
    typed.fixedRd = texts.fixedRd;
    // The page offers only the series' own names; another keeps the design's own choice.
    if (const auto series = CapacitorSeriesNamed(texts.capacitorSeries))
        typed.capacitorSeries = *series;
    if (const auto series = ResistorSeriesNamed(texts.resistorSeries))
        typed.resistorSeries = *series;
    typed.fixedCt = texts.fixedCt;
    DesignRequest request;
    request.targets = typed;
    request.ctTolerance = texts.ctTolerance;
    request.resistorTolerance = texts.resistorTolerance;
    return AnswerDesign(request, decimalSeparator);
}

} // namespace korvane::web
