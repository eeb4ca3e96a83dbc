#include "dashed_line.h"

#include "device_pixels.h"

#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace lessons {

namespace {

constexpr double dash = 4, period = 6;

// The device pixel edge nearest to a coordinate, for a scale and a shift.
int deviceEdge(double v, double scale, double shift) {
    return int(std::floor(v * scale + shift + 0.5));
}

} // namespace

bool paintAxisDashes(QPainter& painter, const QLineF& line, const QColor& colour) {
    const bool vertical = line.x1() == line.x2();
    if ((!vertical && line.y1() != line.y2()) || !scalesAndShifts(painter)) return false;
    const QTransform device = painter.deviceTransform();
    // Along the line from its first end a to its second end b, across it at c.
    const double a = vertical ? line.y1() : line.x1();
    const double b = vertical ? line.y2() : line.x2();
    const double c = vertical ? line.x1() : line.y1();
    const double alongScale = vertical ? device.m22() : device.m11();
    const double alongShift = vertical ? device.dy() : device.dx();
    const double acrossScale = vertical ? device.m11() : device.m22();
    const double acrossShift = vertical ? device.dx() : device.dy();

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

    const int acrossFrom = deviceEdge(c, acrossScale, acrossShift);
    const int acrossWidth = std::max(1, int(std::lround(acrossScale)));
    // Dash k covers the distances 6k to 6k + 4 from the edge where the line starts.
    const int direction = b >= a ? 1 : -1;
    const double start = direction > 0 ? a : a + 1;
    const double nearest = direction > 0 ? from - start : start - to;
    const double farthest = direction > 0 ? to - start : start - from;
    const double firstDash = std::max(0.0, std::floor(nearest / period));
    const double endDash = std::ceil(farthest / period);
    QVarLengthArray<QRect, 128> dashes;
    for (double k = firstDash; k < endDash; ++k) {
        const double e1 = start + direction * k * period;
        const double e2 = start + direction * (k * period + dash);
        const int dashFrom =
            deviceEdge(std::max(std::min(e1, e2), lineFrom), alongScale, alongShift);
        const int dashTo = deviceEdge(std::min(std::max(e1, e2), lineTo), alongScale, alongShift);
        if (dashTo <= dashFrom) continue;
        dashes.append(vertical ? QRect(acrossFrom, dashFrom, acrossWidth, dashTo - dashFrom)
                               : QRect(dashFrom, acrossFrom, dashTo - dashFrom, acrossWidth));
    }
    painter.save();
    drawInDevicePixels(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRects(dashes.constData(), int(dashes.size()));
    painter.restore();
    return true;
}

} // namespace lessons
