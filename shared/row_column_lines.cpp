#include "row_column_lines.h"

#include "pixel_fill.h"
#include "painter_scale.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

namespace lessons {

namespace {

// A place in the painter's fixed-point outline: 1/64 of a device pixel, rounded as it rounds.
int fixed26Dot6(double devicePlace) {
    return int(std::floor(devicePlace * 64 + 0.5));
}

// The device pixel whose centre lies at or after a fixed-point place, as the painter's scan
// conversion takes an edge.
int pixelFrom(int fixedPlace) {
    return (fixedPlace + 32) >> 6;
}

// The last device pixel whose centre lies at or before a fixed-point place.
int pixelUpTo(int fixedPlace) {
    return (fixedPlace - 32) >> 6;
}

} // namespace

bool RowColumnLines::draw(QImage& image, QLineF segment, const QPen& pen) {
    const double r = painterRatio(image);
    const int width = pen.width();
    const bool horizontal = segment.y1() == segment.y2();
    // The painter strokes a pen up to one device pixel wide as a hairline, without round ends.
    if (!(width * r > 1) || segment.p1() == segment.p2() ||
        (!horizontal && segment.x1() != segment.x2()))
        return false;
    if (std::pair(segment.x2(), segment.y2()) < std::pair(segment.x1(), segment.y1()))
        segment = QLineF(segment.p2(), segment.p1());
    if (image.size() != endsSize || r != endsRatio) {
        // A window toggled between two sizes goes back to the ends learnt before.
        std::swap(ends, endsBefore);
        std::swap(endsSize, sizeBefore);
        std::swap(endsRatio, ratioBefore);
        if (image.size() != endsSize || r != endsRatio) {
            ends = LruCache<EndKey, std::vector<Span>>(4096);
            endsSize = image.size();
            endsRatio = r;
        }
    }

    const double across = horizontal ? segment.y1() : segment.x1();
    const double from = horizontal ? segment.x1() : segment.y1();
    const double to = horizontal ? segment.x2() : segment.y2();
    const double reach = width * r / 2;
    // The pen's sides lie half its width either side of the line, in the painter's fixed point.
    const int sideBefore = fixed26Dot6(r * (across - width / 2.0));
    const int sideAfter = fixed26Dot6(r * (across + width / 2.0));
    const int start = fixed26Dot6(r * from), end = fixed26Dot6(r * to);
    const double startAt = r * from, endAt = r * to, acrossAt = r * across;
    const QRgb colour = 0xFF000000 | pen.color().rgb();

    if (horizontal) {
        // Every row between the sides runs from the start's round end to the far end's.
        const int top = std::max(pixelFrom(sideBefore), 0);
        const int bottom = std::min(pixelUpTo(sideAfter), image.height() - 1);
        if (top > bottom) return true;
        std::vector<int> first(std::size_t(bottom - top + 1), 0);
        std::vector<int> last(first.size(), image.width() - 1);
        // A round end bulges outwards from its end, never inwards by more than the scan
        // conversion's rounding: an end short of the first pixel's centre by more than that
        // leaves every row whole from the image's edge, and likewise at the far edge. Otherwise
        // the painter's raster of the end says where each row stops.
        if (start >= 32) {
            const QRect region = QRect(QPoint(int(std::floor(startAt - reach)) - 1, top),
                                       QPoint(int(std::floor(startAt)) + 1, bottom)) &
                                 image.rect();
            if (region.isEmpty()) return true;
            std::fill(first.begin(), first.end(), INT_MAX);
            for (const Span& span : endSpans(image, segment, pen, true, false, region))
                first[std::size_t(span.row - top)] = span.first;
        }
        if (end <= 64 * image.width() - 32) {
            const QRect region = QRect(QPoint(int(std::floor(endAt)) - 1, top),
                                       QPoint(int(std::floor(endAt + reach)) + 1, bottom)) &
                                 image.rect();
            if (region.isEmpty()) return true;
            std::fill(last.begin(), last.end(), INT_MIN);
            for (const Span& span : endSpans(image, segment, pen, true, true, region))
                last[std::size_t(span.row - top)] = span.last;
        }
        for (int y = top; y <= bottom; ++y) {
            const std::size_t i = std::size_t(y - top);
            if (first[i] <= last[i])
                fillPixels(image, QRect(QPoint(first[i], y), QPoint(last[i], y)), colour);
        }
        return true;
    }

    // Along a column: the rows between the ends are the columns between the sides; the round
    // ends lie in the rows beyond.
    const int left = pixelFrom(sideBefore), right = pixelFrom(sideAfter) - 1;
    const int bodyTop = pixelFrom(start), bodyBottom = pixelUpTo(end);
    fillPixels(image, QRect(QPoint(left, bodyTop), QPoint(right, bodyBottom)), colour);
    const int columnsFrom = int(std::floor(acrossAt - reach)) - 1;
    const int columnsTo = int(std::floor(acrossAt + reach)) + 1;
    const QRect startRegion = QRect(QPoint(columnsFrom, int(std::floor(startAt - reach)) - 1),
                                    QPoint(columnsTo, bodyTop - 1)) &
                              image.rect();
    const QRect endRegion = QRect(QPoint(columnsFrom, bodyBottom + 1),
                                  QPoint(columnsTo, int(std::floor(endAt + reach)) + 1)) &
                            image.rect();
    for (const auto& [region, farEnd] : {std::pair{startRegion, false}, {endRegion, true}}) {
        if (region.isEmpty()) continue;
        for (const Span& span : endSpans(image, segment, pen, false, farEnd, region))
            fillPixels(image, QRect(QPoint(span.first, span.row), QPoint(span.last, span.row)),
                       colour);
    }
    return true;
}

const std::vector<RowColumnLines::Span>& RowColumnLines::endSpans(const QImage& image,
                                                                  QLineF segment, const QPen& pen,
                                                                  bool horizontal, bool farEnd,
                                                                  QRect region) {
    // A round end is the same wherever the line's other end lies, and an end in one place is
    // cut by the image's edges in the same way each time.
    const QPointF at = farEnd ? segment.p2() : segment.p1();
    const EndKey key{at.x(), at.y(), pen.width(), horizontal, farEnd};
    if (const std::vector<Span>* known = ends.find(key)) return *known;
    return ends.insert(key, probe(image, segment, pen, region));
}

std::vector<RowColumnLines::Span> RowColumnLines::probe(const QImage& image, QLineF segment,
                                                        const QPen& pen, QRect region) {
    // The painter draws the same line into a small image shifted by whole device pixels, which
    // changes nothing in its fixed-point arithmetic.
    const double r = painterRatio(image);
    int left = region.left(), top = region.top();
    const double dx = exactDeviceShift(left, r), dy = exactDeviceShift(top, r);
    const std::pair size(region.right() - left + 1, region.bottom() - top + 1);
    if (probeImages.size() > 16 && !probeImages.count(size)) probeImages.clear();
    QImage& pixels = probeImages[size];
    if (pixels.isNull() || pixels.devicePixelRatio() != image.devicePixelRatio()) {
        pixels = QImage(size.first, size.second, QImage::Format_RGB32);
        pixels.setDevicePixelRatio(image.devicePixelRatio());
    }
    pixels.fill(0);
    QPainter painter(&pixels);
    scaleBelowOne(painter, pixels);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(dx, dy);
    QPen marker = pen;
    marker.setColor(Qt::white);
    painter.setPen(marker);
    painter.drawLine(segment);
    painter.end();

    std::vector<Span> spans;
    const int from = region.left() - left, to = region.right() - left;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y - top));
        int first = from;
        while (first <= to && (row[first] & 0xFFFFFF) == 0)
            ++first;
        if (first > to) continue;
        int last = to;
        while ((row[last] & 0xFFFFFF) == 0)
            --last;
        spans.push_back({y, first + left, last + left});
    }
    return spans;
}

} // namespace lessons
