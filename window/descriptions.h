// What each box holds, in words for the user: what to type into it and in which unit.
#pragma once

#include <QString>

namespace korvane {

// The description of the box of that name, for screen readers and as a hint on the box;
// empty for anything that is not one of the five boxes.
QString boxDescription(const QString &boxName);

} // namespace korvane
