#include "window/captionfit.h"

#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

namespace korvane {

namespace {

constexpr double step = 0.25;
// Below this a caption is no longer easy to read; it is cut rather than made smaller.
constexpr double floorPoints = 8;

} // namespace

void fitCaption(QLabel *label, int room) {
    QFont font = label->font();
    const auto width = [&] {
        return std::ceil(QFontMetricsF(QFont(font, label)).horizontalAdvance(label->text()));
    };
    if (width() <= room)
        return;
    while (font.pointSizeF() - step >= floorPoints && width() > room)
        font.setPointSizeF(font.pointSizeF() - step);
    label->setFont(font);
}

} // namespace korvane
