// The window's two font faces, asked for by their Windows names first and then by free faces
// of the same kind that hold Simplified Chinese.
#pragma once

#include "window/controls.h"

#include <QFont>

namespace korvane {

QFont windowFont(controls::Face face, double points);

} // namespace korvane
