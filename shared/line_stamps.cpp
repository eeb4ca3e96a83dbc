#include "line_stamps.h"

#include "painter_scale.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lessons {

namespace {

// Lines whose stamp would be wider or taller than this many device pixels are left to the
// painter.
constexpr int largestStamp = 160;

constexpr QRgb unpainted = 0xFF000000, painted = 0xFFFFFFFF;

} // namespace

bool LineStamps::draw(QImage& image, QLineF segment, const QPen& pen) {
    const double r = painterRatio(image);
    const int width = pen.width();
    // The painter strokes a pen up to one device pixel wide as a hairline, without round ends.
    if (!(width * r > 1) || segment.p1() == segment.p2()) return false;
    if (r != stampsRatio) {
        // A window toggled between two sizes goes back to the stamps of the ratio before.
        std::swap(stamps, stampsBefore);
        std::swap(stampsRatio, ratioBefore);
        if (r != stampsRatio) {
            stamps = LruCache<Key, Stamp>(512);
            stampsRatio = r;
        }
    }
    // Room for the round ends, and a device pixel more, around the line on every side.
    const int margin = int(std::ceil((width / 2.0 + 1) * r)) + 1;
    const double x = r * segment.x1(), y = r * segment.y1();
    const QPoint anchor(int(std::floor(x)), int(std::floor(y)));
    const QRectF onDevice = QRectF(QPointF(x, y), QPointF(r * segment.x2(), r * segment.y2()))
                                .normalized()
                                .adjusted(-margin, -margin, margin, margin);
    if (onDevice.width() > largestStamp || onDevice.height() > largestStamp ||
        !QRectF(image.rect()).contains(onDevice))
        return false;
    const Key key{segment.dx(), segment.dy(), width, x - anchor.x(), y - anchor.y()};
    const Stamp* stamp = stamps.find(key);
    if (!stamp) stamp = &stamps.insert(key, learn(image, segment, pen, anchor, onDevice));
    if (!stamp->usable) return false;
    const QRgb colour = 0xFF000000 | pen.color().rgb();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Stamp::Run& run : stamp->runs) {
        auto* row = reinterpret_cast<QRgb*>(bits + (anchor.y() + run.dy) * stride);
        std::fill_n(row + anchor.x() + run.dx, run.length, colour);
    }
    return true;
}

LineStamps::Stamp LineStamps::learn(const QImage& image, QLineF segment, const QPen& pen,
                                    QPoint anchor, const QRectF& onDevice) {
    // The painter draws the line into an image of its own around it, shifted by whole device
    // pixels, which changes nothing in its fixed-point arithmetic.
    const double r = painterRatio(image);
    int left = int(std::floor(onDevice.left())), top = int(std::floor(onDevice.top()));
    const int right = int(std::ceil(onDevice.right())), bottom = int(std::ceil(onDevice.bottom()));
    const double dx = exactDeviceShift(left, r), dy = exactDeviceShift(top, r);
    const int w = right - left + 1, h = bottom - top + 1;
    prepareScratch(pixels, w, h, image, unpainted);
    QPainter painter(&pixels);
    scaleBelowOne(painter, pixels);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(dx, dy);
    QPen marker = pen;
    marker.setColor(QColor::fromRgb(painted));
    painter.setPen(marker);
    painter.drawLine(segment);
    painter.end();

    Stamp stamp;
    for (int sy = 0; sy < h; ++sy) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(sy));
        for (int sx = 0; sx < w;) {
            if (row[sx] == unpainted) {
                ++sx;
                continue;
            }
            // A blended pixel, or ink at the edge that may reach beyond: not a stamp.
            if (row[sx] != painted || sy == 0 || sy == h - 1 || sx == 0) return {};
            int end = sx + 1;
            while (end < w && row[end] == painted)
                ++end;
            if (end == w) return {};
            stamp.runs.push_back({top + sy - anchor.y(), left + sx - anchor.x(), end - sx});
            sx = end;
        }
    }
    stamp.usable = true;
    return stamp;
}

} // namespace lessons
