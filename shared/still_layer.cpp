#include "still_layer.h"

#include "device_pixels.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

namespace lessons {

namespace {

// The rows copied at a time: the painter hands a copy of more rows to other threads, and
// waking them costs far more than the copy of a small change.
constexpr int rowsABand = 64;

} // namespace

std::optional<StillLayer::Key> StillLayer::keyOf(const QPainter& painter, QSize widget) {
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    if (!target || target->devType() != QInternal::Image || !scalesAndShifts(painter))
        return std::nullopt;
    const auto* image = static_cast<const QImage*>(target);
    if (image->format() != QImage::Format_RGB32 &&
        image->format() != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    // The layer's painter is the target's: the same device, the same world transform; nothing
    // else may move the drawing on the device.
    const double ratio = image->devicePixelRatio();
    if (painter.deviceTransform() != painter.worldTransform() * QTransform::fromScale(ratio, ratio))
        return std::nullopt;
    return Key{image->size(), image->format(), ratio, painter.worldTransform(), widget};
}

QImage& StillLayer::redraw(const Key& key) {
    if (pixels.size() != key.device || pixels.format() != key.format)
        pixels = QImage(key.device, key.format);
    pixels.setDevicePixelRatio(key.ratio);
    drawnFor = key;
    drawnOnce = true;
    return pixels;
}

void StillLayer::paint(QPainter& painter, const QRegion& region) const {
    const QTransform device = painter.deviceTransform();
    painter.save();
    drawInDevicePixels(painter);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& area : region) {
        const QRect part = device.mapRect(QRectF(area)).toAlignedRect() & pixels.rect();
        for (int top = part.top(); top <= part.bottom(); top += rowsABand) {
            const QRect band(part.left(), top, part.width(),
                             std::min(rowsABand, part.bottom() + 1 - top));
            painter.drawImage(QRectF(band), pixels, QRectF(band));
        }
    }
    painter.restore();
}

} // namespace lessons
