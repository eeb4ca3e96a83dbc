#pragma once

#include <QImage>

namespace lessons {

/// The scale the general painter applies to an image: its device pixel ratio as the paint
/// device reports it, a whole number of 1/65536ths, so that every place the painter computes
/// from whole or 1/64 logical pixels is exact.
inline double painterRatio(const QImage& image) {
    return static_cast<const QPaintDevice&>(image).devicePixelRatio();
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

} // namespace lessons
