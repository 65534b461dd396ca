// The window's two font faces, asked for by their Windows names first and then by free faces
// of the same kind that hold Simplified Chinese.
#pragma once

#include "layout.h"

#include <QFont>

namespace korvane {

QFont windowFont(layout::Face face, double points);

} // namespace korvane
