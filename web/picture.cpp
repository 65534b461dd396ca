/*
 * Turns a circuit's timeline and the words for it into one record for the page, and gives nothing,
 * before any text is made, where no timeline exists.
 */
#include "web/picture.h"

#include "calc/circuit/timeline.h"
#include "calc/sentences/designtext.h"

#include <utility>

namespace korvane::web {

std::optional<Picture> PictureOf(double C, double R, double W, char16_t decimalSeparator) {
    const std::optional<Timeline> timeline = TimelineOf(C, R, W);
    if (!timeline)
        return std::nullopt;
    TimelineTexts t = TimelineTextsOf(*timeline, decimalSeparator);
    // Filled by position, so this order must match Picture's; t is a local used no further, so its
    // strings are moved.
    return Picture{timeline->charge,
                   timeline->deadTime,
                   timeline->period,
                   timeline->end,
                   timeline->ticks,
                   {std::move(t.ctVoltage), std::move(t.clock), std::move(t.outputA),
                    std::move(t.outputB), std::move(t.ticks), std::move(t.axis),
                    std::move(t.deadTime), std::move(t.period), std::move(t.legend),
                    std::move(t.description)}};
}

} // namespace korvane::web
