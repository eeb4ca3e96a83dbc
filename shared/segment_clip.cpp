#include "segment_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lessons {

namespace {

// Ends within this many pixels of the bounds are handed over unchanged.
constexpr double safeMargin = 4096;

} // namespace

bool allFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool clipSegment(QLineF& line, const QRectF& bounds) {
    double x1 = line.x1(), y1 = line.y1(), x2 = line.x2(), y2 = line.y2();
    if (!allFinite({x1, y1, x2, y2})) return false;
    const QRectF safe = bounds.adjusted(-safeMargin, -safeMargin, safeMargin, safeMargin);
    const double left = safe.left(), right = safe.right(), top = safe.top(), bottom = safe.bottom();
    enum { Left = 1, Right = 2, Top = 4, Bottom = 8 };
    auto code = [&](double x, double y) {
        return (x < left    ? Left
                : x > right ? Right
                            : 0) |
               (y < top      ? Top
                : y > bottom ? Bottom
                             : 0);
    };
    // Cohen-Sutherland; a cut end is put exactly on the edge, and the slopes are formed from
    // half differences so that ends of opposite signs near the largest double cannot overflow.
    // Cuts are measured from whichever of the two ends and the midpoint lies nearest to the
    // bounds, so that far ends do not swamp the digits of the visible part.
    const double hdx = x2 * 0.5 - x1 * 0.5, hdy = y2 * 0.5 - y1 * 0.5;
    const QPointF centre = safe.center();
    auto distance = [&](double x, double y) {
        return std::max(std::fabs(x - centre.x()), std::fabs(y - centre.y()));
    };
    double rx = x1 * 0.5 + x2 * 0.5, ry = y1 * 0.5 + y2 * 0.5;
    for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        if (distance(x, y) < distance(rx, ry)) {
            rx = x;
            ry = y;
        }
    }
    for (int round = 0; round < 8; ++round) {
        const int c1 = code(x1, y1), c2 = code(x2, y2);
        if ((c1 | c2) == 0) {
            line = QLineF(x1, y1, x2, y2);
            return true;
        }
        if (c1 & c2) return false;
        const int c = c1 ? c1 : c2;
        double x, y;
        if (c & (Top | Bottom)) {
            y = (c & Top) ? top : bottom;
            x = rx + (y - ry) * (hdx / hdy);
        } else {
            x = (c & Left) ? left : right;
            y = ry + (x - rx) * (hdy / hdx);
        }
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        if (c == c1) {
            x1 = x;
            y1 = y;
        } else {
            x2 = x;
            y2 = y;
        }
    }
    return false;
}

} // namespace lessons
