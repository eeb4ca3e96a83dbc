#pragma once

#include <QString>

namespace lessons::overlap {

/// The text of x in Text1: a blank, then x with one digit after the point (‹ 0.5›, ‹ 17.0›).
QString formatX(int movingX, int startPosition, int stepSize, int unitPixels);

} // namespace lessons::overlap
