#include "overlay_stamps.h"

#include "device_pixels.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lessons {

namespace {

// Device pixels around a drawing's reach that its stamp holds as well.
constexpr int stampMargin = 4;

// The rows of a stamp copied at a time.
constexpr int rowsABand = 64;

// The device pixels of what the painter paints into: only a stamp that lies wholly within
// them has been drawn whole by the painter, which cuts strokes at the edges of its device.
std::optional<QRect> deviceRect(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    if (!target) return std::nullopt;
    // The painter's drawing into an image of another format is converted as it goes; the
    // widgets' backing stores and pictures are of these.
    if (target->devType() != QInternal::Image) return std::nullopt;
    const auto* image = static_cast<const QImage*>(target);
    if (image->format() != QImage::Format_RGB32 &&
        image->format() != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    return image->rect();
}

bool plainState(const QPainter& painter) {
    return painter.worldTransform().isIdentity() && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

} // namespace

std::optional<OverlayStamps::Place> OverlayStamps::placeOf(const QPainter& painter, QPointF anchor,
                                                         const QRectF& reach, const Shape& shape) {
    const QTransform device = painter.deviceTransform();
    // Unscaled, the painter's own drawing costs little, and a stamp would gain nothing.
    const std::optional<QRect> target = deviceRect(painter);
    if (!target || reach.isEmpty() || !scalesAndShifts(painter) ||
        device.type() <= QTransform::TxTranslate || !plainState(painter))
        return std::nullopt;
    const QRectF onDevice = device.mapRect(reach);
    const QRect stampRect = QRect(QPoint(int(std::floor(onDevice.left())) - stampMargin,
                                         int(std::floor(onDevice.top())) - stampMargin),
                                  QPoint(int(std::ceil(onDevice.right())) + stampMargin,
                                         int(std::ceil(onDevice.bottom())) + stampMargin));
    if (!target->contains(stampRect)) return std::nullopt;
    const QPointF phase = device.map(anchor) - QPointF(stampRect.topLeft());
    Place place{{}, stampRect};
    std::copy(shape.begin(), shape.end(), place.key.begin());
    const std::array<double, 6> where{device.m11(), device.m22(),
                                      phase.x(),    phase.y(),
                                      double(stampRect.width()), double(stampRect.height())};
    std::copy(where.begin(), where.end(), place.key.begin() + shape.size());
    return place;
}

const QImage& OverlayStamps::learn(const QPainter& painter, const Place& place,
                                   const QRectF& reach,
                                   const std::function<void(QPainter&)>& draw) {
    // The painter draws it once more, into the stamp, with the same scale, shifted by whole
    // device pixels.
    QImage pixels(place.rect.size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter learning(&pixels);
    learning.setTransform(painter.deviceTransform() *
                          QTransform::fromTranslate(-place.rect.left(), -place.rect.top()));
    learning.setClipRect(reach.adjusted(-1, -1, 1, 1));
    learning.setRenderHint(QPainter::Antialiasing, false);
    draw(learning);
    learning.end();
    return learnt.insert(place.key, std::move(pixels));
}

// Every pixel of a stamp is either the drawing's, opaque, or untouched, transparent. Only the
// part within the clip is copied, a band of rows at a time: the painter hands a copy of more
// rows to other threads, and waking them costs far more than a small copy.
void OverlayStamps::copy(QPainter& painter, const QRect& stampRect, const QImage& stamp,
                         QRect part) {
    if (painter.hasClipping())
        part &= painter.deviceTransform().mapRect(painter.clipBoundingRect()).toAlignedRect();
    if (part.isEmpty()) return;
    painter.save();
    drawInDevicePixels(painter);
    for (int top = part.top(); top <= part.bottom(); top += rowsABand) {
        const QRect band(part.left(), top, part.width(),
                         std::min(rowsABand, part.bottom() + 1 - top));
        painter.drawImage(band, stamp, band.translated(-stampRect.topLeft()));
    }
    painter.restore();
}

void OverlayStamps::paint(QPainter& painter, QPointF anchor, const QRectF& reach,
                          const Shape& shape, const std::function<void(QPainter&)>& draw) {
    const std::optional<Place> place = placeOf(painter, anchor, reach, shape);
    if (!place) {
        draw(painter);
        return;
    }
    const QImage* stamp = learnt.find(place->key);
    if (!stamp) {
        if (seen != place->key) {
            seen = place->key;
            draw(painter);
            return;
        }
        stamp = &learn(painter, *place, reach, draw);
        seen.reset();
    }
    copy(painter, place->rect, *stamp, place->rect);
}

namespace {

// The length of the short lines whose stamps give a line's ends.
double endPiece(int width) {
    return std::ceil(2 * OverlayStamps::strokeHalf(width)) + 4;
}
bool paintedInPieces(const QLineF& segment, int width) {
    const bool horizontal = segment.y1() == segment.y2();
    const bool vertical = segment.x1() == segment.x2();
    const double along = horizontal ? segment.dx() : segment.dy();
    return horizontal != vertical && std::fabs(along) >= 2 * endPiece(width) + 2;
}

} // namespace

std::optional<double> OverlayStamps::axisLineEndReach(const QLineF& segment, int width) {
    if (!paintedInPieces(segment, width)) return std::nullopt;
    // An end's stamp reaches a piece inwards and a half width outwards; the body between the
    // stamps starts at the device pixel through a piece's middle. A pixel more for rounding.
    return endPiece(width) + strokeHalf(width) + 1;
}

void OverlayStamps::paintAxisLine(QPainter& painter, const QLineF& segment, int width,
                                  const Shape& shape, const StrokeLine& stroke) {
    const bool horizontal = segment.y1() == segment.y2();
    // Each end is copied from a short line with the same end, as long as this many pixels.
    const double endReach = strokeHalf(width);
    const double piece = endPiece(width);
    auto whole = [&] {
        const double half = endReach;
        const QRectF reach =
            QRectF(segment.p1(), segment.p2()).normalized().adjusted(-half, -half, half, half);
        paint(painter, segment.p1(), reach, shape, [&](QPainter& p) { stroke(p, segment); });
    };
    if (!paintedInPieces(segment, width)) {
        whole();
        return;
    }
    const double along = horizontal ? segment.dx() : segment.dy();
    const QPointF direction = (segment.p2() - segment.p1()) / std::fabs(along);
    const std::array<QLineF, 2> ends{
        QLineF(segment.p1(), segment.p1() + direction * piece),
        QLineF(segment.p2() - direction * piece, segment.p2())};
    std::array<const QImage*, 2> stamps{};
    std::array<QRect, 2> rects;
    for (int i = 0; i < 2; ++i) {
        const QLineF& end = ends[std::size_t(i)];
        const QRectF reach = QRectF(end.p1(), end.p2()).normalized().adjusted(
            -endReach, -endReach, endReach, endReach);
        Shape endShape = shape;
        endShape[0] = end.dx();
        endShape[1] = end.dy();
        endShape[5] = i + 1; // which end
        const std::optional<Place> place = placeOf(painter, end.p1(), reach, endShape);
        if (!place) {
            whole();
            return;
        }
        const QImage* stamp = learnt.find(place->key);
        if (!stamp) stamp = &learn(painter, *place, reach, [&](QPainter& p) { stroke(p, end); });
        stamps[std::size_t(i)] = stamp;
        rects[std::size_t(i)] = place->rect;
    }
    // The device column (row) through the middle of each short line lies between its round
    // ends: the first end is copied up to it, the second from it, and the line between them
    // is filled as the first short line's middle column is.
    const QTransform device = painter.deviceTransform();
    auto alongDevice = [&](QPointF p) {
        const QPointF d = device.map(p);
        return int(std::floor(horizontal ? d.x() : d.y()));
    };
    const int middle1 = alongDevice((ends[0].p1() + ends[0].p2()) / 2);
    const int middle2 = alongDevice((ends[1].p1() + ends[1].p2()) / 2);
    const QImage& first = *stamps[0];
    const QRect& firstRect = rects[0];
    int acrossFrom = -1, acrossTo = -1;
    QRgb colour = 0;
    const int acrossCount = horizontal ? first.height() : first.width();
    for (int k = 0; k < acrossCount; ++k) {
        const QPoint at = horizontal ? QPoint(middle1 - firstRect.left(), k)
                                     : QPoint(k, middle1 - firstRect.top());
        const QRgb pixel = first.pixel(at);
        if (qAlpha(pixel) == 0) continue;
        // The pen's width is one run of one colour across the line.
        if ((acrossTo >= 0 && acrossTo != k - 1) || (acrossTo >= 0 && pixel != colour)) {
            whole();
            return;
        }
        if (acrossFrom < 0) acrossFrom = k;
        acrossTo = k;
        colour = pixel;
    }
    if (acrossFrom < 0) {
        whole();
        return;
    }
    const bool forwards = middle2 > middle1;
    auto span = [&](int from, int to) { // device positions along, both included
        return horizontal ? QRect(QPoint(from, firstRect.top() + acrossFrom),
                                  QPoint(to, firstRect.top() + acrossTo))
                          : QRect(QPoint(firstRect.left() + acrossFrom, from),
                                  QPoint(firstRect.left() + acrossTo, to));
    };
    auto beyond = [&](const QRect& rect, int from, bool towardsLow) { // rect's part past from
        if (horizontal)
            return towardsLow ? QRect(QPoint(rect.left(), rect.top()), QPoint(from, rect.bottom()))
                              : QRect(QPoint(from, rect.top()), QPoint(rect.right(), rect.bottom()));
        return towardsLow ? QRect(QPoint(rect.left(), rect.top()), QPoint(rect.right(), from))
                          : QRect(QPoint(rect.left(), from), QPoint(rect.right(), rect.bottom()));
    };
    copy(painter, rects[0], first, beyond(rects[0], forwards ? middle1 - 1 : middle1 + 1, forwards));
    copy(painter, rects[1], *stamps[1],
         beyond(rects[1], forwards ? middle2 + 1 : middle2 - 1, !forwards));
    QRect body = span(std::min(middle1, middle2), std::max(middle1, middle2));
    if (painter.hasClipping())
        body &= device.mapRect(painter.clipBoundingRect()).toAlignedRect();
    if (body.isEmpty()) return;
    painter.save();
    drawInDevicePixels(painter);
    painter.fillRect(body, QColor::fromRgba(colour));
    painter.restore();
}

} // namespace lessons
