#pragma once

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace lessons {

/// The scale the general painter applies to an image: its device pixel ratio as the paint
/// device reports it, a whole number of 1/65536ths, so that every place the painter computes
/// from whole or 1/64 logical pixels is exact.
inline double painterRatio(const QImage& image) {
    return static_cast<const QPaintDevice&>(image).devicePixelRatio();
}

/// The general painter leaves a device pixel ratio below 1 out of its transform and draws on
/// such an image as at a ratio of 1 (texts and circles at their unscaled size and place in a
/// picture made for a window smaller than its design); this scales it by that ratio, so that
/// it draws there as at any other ratio. Called first, before any other transform.
inline void scaleBelowOne(QPainter& painter, const QImage& image) {
    const double r = painterRatio(image);
    if (r < 1) painter.scale(r, r);
}

/// A logical shift that moves the painter's device places by exactly -k whole pixels; k is
/// lowered until the shift scales back to it without rounding. Drawing shifted so by whole
/// device pixels changes nothing in the painter's arithmetic but where the pixels land.
inline double exactDeviceShift(int& k, double ratio) {
    for (;; --k) {
        const double shift = -k / ratio;
        if (shift * ratio == -double(k)) return shift;
    }
}

/// Readies pixels, an image kept for drawing into and reading back, to hold at least w x h
/// device pixels at the device pixel ratio of like, its top-left w x h filled with colour.
/// It grows, never shrinks, so one image serves every drawing.
inline void prepareScratch(QImage& pixels, int w, int h, const QImage& like, QRgb colour) {
    if (pixels.width() < w || pixels.height() < h ||
        pixels.devicePixelRatio() != like.devicePixelRatio()) {
        pixels =
            QImage(std::max(w, pixels.width()), std::max(h, pixels.height()), QImage::Format_RGB32);
        pixels.setDevicePixelRatio(like.devicePixelRatio());
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        std::fill(row, row + w, colour);
    }
}

} // namespace lessons
