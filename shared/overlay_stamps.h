#pragma once

#include "lru_cache.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <array>
#include <functional>
#include <optional>

class QPainter;

namespace lessons {

/// The raster of an overlay control's aliased drawing at a scaled device pixel ratio, kept
/// as an image and copied where the control paints again. The painter's raster of a drawing
/// moved by whole device pixels is the same raster moved, so a stamp learnt from the painter
/// serves wherever the drawing lands at the same place within a device pixel. A drawing is
/// learnt the second time it is seen: one that changes its shape at every paint is painted
/// directly, as before.
class OverlayStamps {
public:
    /// What a drawing is, apart from where it lies: sizes, colours, widths, styles.
    using Shape = std::array<double, 8>;

    /// Paints as draw paints on painter: draw takes the painter and paints only within reach
    /// (host pixels), without antialiasing, with coordinates relative to anchor's place as
    /// shape describes them. From a stamp when the painter scales and the drawing is known.
    void paint(QPainter& painter, QPointF anchor, const QRectF& reach, const Shape& shape,
               const std::function<void(QPainter&)>& draw);

private:
    /// The shape with the painter's scale, the place of anchor within the stamp and the
    /// stamp's size.
    using Key = std::array<double, 14>;

    LruCache<Key, QImage> learnt{4};
    std::optional<Key> seen;
};

} // namespace lessons
