#pragma once

#include <QLineF>
#include <QRectF>

namespace lessons {

/// Prepares a line for the rasterizer: false when an end is not finite or the segment misses
/// bounds; otherwise true, with ends lying far outside bounds cut back to its edge, so that
/// huge coordinates never reach the fixed-point rasterizer while visible pixels stay the same.
bool clipSegment(QLineF& line, const QRectF& bounds);

/// True when every value is a finite number.
bool allFinite(std::initializer_list<double> values);

} // namespace lessons
