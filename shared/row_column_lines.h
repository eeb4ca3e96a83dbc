#pragma once

#include "lru_cache.h"

#include <QImage>
#include <QLineF>
#include <QPen>
#include <QRect>
#include <map>
#include <tuple>
#include <vector>

namespace lessons {

/// Solid lines along a row or a column, written straight into an RGB32 image with exactly the
/// device pixels that the general painter's stroke with round caps covers. The pen's two sides
/// fall where the painter's own fixed-point rounding puts them; the painter's raster of each
/// round end is learnt from the painter itself, once for every place an end lies, and kept.
class RowColumnLines {
public:
    /// Draws segment, in logical pixels with whole-pixel ends, into image (Format_RGB32, held
    /// at its device pixel ratio) with pen, which must be solid with round caps and joins.
    /// Returns false and draws nothing when the segment is no such line, runs along neither a
    /// row nor a column, has no length, or the pen is so thin that the painter draws it as a
    /// hairline.
    bool draw(QImage& image, QLineF segment, const QPen& pen);

private:
    /// The pixels of one row that a round end covers: columns first to last.
    struct Span {
        int row, first, last;
    };
    /// An end: its logical place, the pen width, whether the line runs along a row and
    /// whether it is the line's far end.
    using EndKey = std::tuple<double, double, int, bool, bool>;

    const std::vector<Span>& endSpans(const QImage& image, QLineF segment, const QPen& pen,
                                      bool horizontal, bool farEnd, QRect region);
    std::vector<Span> probe(const QImage& image, QLineF segment, const QPen& pen, QRect region);

    // The ends learnt for one image size and ratio; every lesson's lines end in a few hundred
    // places.
    LruCache<EndKey, std::vector<Span>> ends{4096};
    QSize endsSize;
    double endsRatio = 0;
    // The ends learnt for the image size and ratio before.
    LruCache<EndKey, std::vector<Span>> endsBefore{4096};
    QSize sizeBefore;
    double ratioBefore = 0;
    // Images the painter draws the ends into, one for each size, kept with their paint
    // engines.
    std::map<std::pair<int, int>, QImage> probeImages;
};

} // namespace lessons
