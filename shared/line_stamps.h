#pragma once

#include "lru_cache.h"

#include <QImage>
#include <QLineF>
#include <QPen>
#include <QRectF>
#include <tuple>
#include <vector>

namespace lessons {

/// Short solid lines wider than a pixel, in any direction, written into an RGB32 image with
/// the device pixels that the general painter's stroke with round caps covers. The painter's
/// raster of a line is learnt from the painter once for its length and direction, its pen's
/// width and the place of its first end within a device pixel, and stamped again wherever a
/// line of the same kind lands: drawn shifted by whole device pixels, the painter's arithmetic
/// is the same and only where its pixels land changes.
class LineStamps {
public:
    /// Draws segment, in logical pixels with whole-pixel ends, running to the right or
    /// downwards, into image (Format_RGB32, held at its device pixel ratio) with pen, which
    /// must be solid with round caps and joins. Returns false and draws nothing for a line of
    /// no length, one the painter draws as a hairline, one longer than a stamp is kept for,
    /// and one that comes near the image's edges, where the painter cuts what it strokes.
    bool draw(QImage& image, QLineF segment, const QPen& pen);

private:
    /// The painted pixels as runs along device rows, from the device pixel in which the
    /// line's first end lies.
    struct Stamp {
        struct Run {
            int dy, dx, length;
        };
        std::vector<Run> runs;
        bool usable = false; // false when the painter's pixels reached the edge of its image
    };
    /// The line's length along x and y, the pen's width and the first end's place within its
    /// device pixel.
    using Key = std::tuple<double, double, int, double, double>;

    /// The painter's raster of segment, whose pixels lie within onDevice and whose first end
    /// lies in the device pixel anchor.
    Stamp learn(const QImage& image, QLineF segment, const QPen& pen, QPoint anchor,
                const QRectF& onDevice);

    LruCache<Key, Stamp> stamps{512};
    double stampsRatio = 0;
    LruCache<Key, Stamp> stampsBefore{512}; // learnt at the ratio before
    double ratioBefore = 0;
    QImage pixels; // where the painter draws a line to learn it, kept with its paint engine
};

} // namespace lessons
