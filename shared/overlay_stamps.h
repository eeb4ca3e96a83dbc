#pragma once

#include "lru_cache.h"

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <algorithm>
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

    using StrokeLine = std::function<void(QPainter&, const QLineF&)>;
    /// Paints a solid line with round ends along a row or a column as stroke strokes it, in
    /// whole pixels, width wide: its ends copied from stamps of short lines with the same ends,
    /// the part between them filled as the short lines' middles are, so that a line whose
    /// length changes at every paint is not stroked. shape holds the segment's dx and dy first
    /// and leaves shape[5] free.
    void paintAxisLine(QPainter& painter, const QLineF& segment, int width, const Shape& shape,
                       const StrokeLine& stroke);
    /// How far along a line that paintAxisLine paints, from each of its ends outwards and
    /// inwards, its pixels depend on where that end lies; the line's pixels further in are
    /// those of any such line of that width through them. None for a line too short to be
    /// painted in pieces.
    static std::optional<double> axisLineEndReach(const QLineF& segment, int width);
    /// How far the stroke of a line width wide reaches across it, and with its round caps
    /// beyond its ends, with a pixel to spare.
    static double strokeHalf(int width) { return std::max(1, width) / 2.0 + 1; }

private:
    /// The shape with the painter's scale, the place of anchor within the stamp and the
    /// stamp's size.
    using Key = std::array<double, 14>;

    struct Place {
        Key key;
        QRect rect; // the stamp's device pixels
    };
    /// Where a stamp of the drawing lies on the painter's device, when one can serve.
    static std::optional<Place> placeOf(const QPainter& painter, QPointF anchor,
                                        const QRectF& reach, const Shape& shape);
    const QImage& learn(const QPainter& painter, const Place& place, const QRectF& reach,
                        const std::function<void(QPainter&)>& draw);
    /// Copies the device pixels part of a stamp lying at stampRect.
    static void copy(QPainter& painter, const QRect& stampRect, const QImage& stamp, QRect part);

    // A moving line's two ends at two places within a device pixel, and a few shapes.
    LruCache<Key, QImage> learnt{8};
    std::optional<Key> seen;
};

} // namespace lessons
