#pragma once

#include <QColor>
#include <QLineF>

class QPainter;

namespace lessons {

/// Paints a dashed line one pixel wide that runs along a row or a column as filled
/// rectangles aligned to the device pixels: dashes of 4 pixels with gaps of 2, the first dash
/// starting at the line's first end and the last one cut at its second end, which is drawn.
/// The line covers the pixel column (or row) to the right of (below) its coordinate. At a
/// device pixel ratio r every length is r times as long and every edge lies on the nearest
/// device pixel; at ratio 1 the pixels are those of a one-pixel pen with Qt's dash pattern.
/// Only the dashes within the painter's clip are painted. Returns false, painting nothing,
/// for a line that neither runs along a row nor along a column.
bool paintAxisDashes(QPainter& painter, const QLineF& line, const QColor& colour);

} // namespace lessons
