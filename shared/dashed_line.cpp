#include "dashed_line.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lessons {

namespace {

constexpr double dash = 4, period = 6;

// The device pixel edge nearest to a logical coordinate, for a scale and an offset.
double deviceEdge(double logical, double scale, double offset) {
    return std::floor(logical * scale + offset + 0.5);
}

} // namespace

bool paintAxisDashes(QPainter& painter, const QLineF& line, const QColor& colour) {
    const bool vertical = line.x1() == line.x2();
    if (!vertical && line.y1() != line.y2()) return false;
    const QTransform& device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0) return false;
    // Along the line from its first end a to its second end b, across it at c.
    const double a = vertical ? line.y1() : line.x1();
    const double b = vertical ? line.y2() : line.x2();
    const double c = vertical ? line.x1() : line.y1();
    const double alongScale = vertical ? device.m22() : device.m11();
    const double alongOffset = vertical ? device.dy() : device.dx();
    const double acrossScale = vertical ? device.m11() : device.m22();
    const double acrossOffset = vertical ? device.dx() : device.dy();

    const QRectF clip =
        painter.hasClipping() ? painter.clipBoundingRect() : QRectF(painter.window());
    const double clipFrom = vertical ? clip.top() : clip.left();
    const double clipTo = vertical ? clip.bottom() : clip.right();
    const double clipAcrossFrom = vertical ? clip.left() : clip.top();
    const double clipAcrossTo = vertical ? clip.right() : clip.bottom();
    // The pixels the line covers lie between these edges, both ends included.
    const double lineFrom = std::min(a, b), lineTo = std::max(a, b) + 1;
    const double from = std::max(lineFrom, clipFrom), to = std::min(lineTo, clipTo);
    if (from >= to || c + 1 <= clipAcrossFrom || c >= clipAcrossTo) return true;

    const double acrossFrom = deviceEdge(c, acrossScale, acrossOffset);
    const double acrossWidth = std::max(1.0, std::round(acrossScale));
    // Dash k covers the distances 6k to 6k + 4 from the edge where the line starts.
    const int direction = b >= a ? 1 : -1;
    const double start = direction > 0 ? a : a + 1;
    const double nearest = direction > 0 ? from - start : start - to;
    const double farthest = direction > 0 ? to - start : start - from;
    const double firstDash = std::max(0.0, std::floor(nearest / period));
    const double endDash = std::ceil(farthest / period);
    for (double k = firstDash; k < endDash; ++k) {
        const double e1 = start + direction * k * period;
        const double e2 = start + direction * (k * period + dash);
        const double dashFrom = std::max(std::min(e1, e2), lineFrom);
        const double dashTo = std::min(std::max(e1, e2), lineTo);
        const double deviceFrom = deviceEdge(dashFrom, alongScale, alongOffset);
        const double deviceTo = deviceEdge(dashTo, alongScale, alongOffset);
        if (deviceTo <= deviceFrom) continue;
        // Back to logical pixels, which the painter's transform maps onto these device edges.
        const double along = (deviceFrom - alongOffset) / alongScale;
        const double length = (deviceTo - deviceFrom) / alongScale;
        const double across = (acrossFrom - acrossOffset) / acrossScale;
        const double width = acrossWidth / acrossScale;
        painter.fillRect(vertical ? QRectF(across, along, width, length)
                                  : QRectF(along, across, length, width),
                         colour);
    }
    return true;
}

} // namespace lessons
