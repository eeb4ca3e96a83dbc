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
    switch (target->devType()) {
    case QInternal::Image:
        return static_cast<const QImage*>(target)->rect();
    case QInternal::Pixmap:
        return static_cast<const QPixmap*>(target)->rect();
    default:
        return std::nullopt;
    }
}

bool plainState(const QPainter& painter) {
    return painter.worldTransform().isIdentity() && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

} // namespace

void OverlayStamps::paint(QPainter& painter, QPointF anchor, const QRectF& reach,
                          const Shape& shape, const std::function<void(QPainter&)>& draw) {
    const QTransform device = painter.deviceTransform();
    // Unscaled, the painter's own drawing costs little, and a stamp would gain nothing.
    const std::optional<QRect> target = deviceRect(painter);
    if (!target || reach.isEmpty() || !scalesAndShifts(painter) ||
        device.type() <= QTransform::TxTranslate || !plainState(painter)) {
        draw(painter);
        return;
    }
    const QRectF onDevice = device.mapRect(reach);
    const QRect stampRect = QRect(QPoint(int(std::floor(onDevice.left())) - stampMargin,
                                         int(std::floor(onDevice.top())) - stampMargin),
                                  QPoint(int(std::ceil(onDevice.right())) + stampMargin,
                                         int(std::ceil(onDevice.bottom())) + stampMargin));
    if (!target->contains(stampRect)) {
        draw(painter);
        return;
    }
    const QPointF phase = device.map(anchor) - QPointF(stampRect.topLeft());
    Key key{};
    std::copy(shape.begin(), shape.end(), key.begin());
    const std::array<double, 6> place{device.m11(), device.m22(),
                                      phase.x(),    phase.y(),
                                      double(stampRect.width()), double(stampRect.height())};
    std::copy(place.begin(), place.end(), key.begin() + shape.size());

    const QImage* stamp = learnt.find(key);
    if (!stamp) {
        if (seen != key) {
            seen = key;
            draw(painter);
            return;
        }
        // The same drawing a second time: the painter draws it once more, into the stamp,
        // with the same scale, shifted by whole device pixels.
        QImage pixels(stampRect.size(), QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        QPainter learning(&pixels);
        learning.setTransform(device *
                              QTransform::fromTranslate(-stampRect.left(), -stampRect.top()));
        learning.setClipRect(reach.adjusted(-1, -1, 1, 1));
        learning.setRenderHint(QPainter::Antialiasing, false);
        draw(learning);
        learning.end();
        stamp = &learnt.insert(key, std::move(pixels));
        seen.reset();
    }
    // Every pixel of the stamp is either the drawing's, opaque, or untouched, transparent.
    // Only the part within the clip is copied, a band of rows at a time: the painter hands a
    // copy of more rows to other threads, and waking them costs far more than a small copy.
    QRect copied = stampRect;
    if (painter.hasClipping())
        copied &= device.mapRect(painter.clipBoundingRect()).toAlignedRect();
    if (copied.isEmpty()) return;
    painter.save();
    drawInDevicePixels(painter);
    for (int top = copied.top(); top <= copied.bottom(); top += rowsABand) {
        const QRect band(copied.left(), top, copied.width(),
                         std::min(rowsABand, copied.bottom() + 1 - top));
        painter.drawImage(band, *stamp, band.translated(-stampRect.topLeft()));
    }
    painter.restore();
}

} // namespace lessons
