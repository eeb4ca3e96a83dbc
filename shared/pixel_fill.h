#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>

namespace lessons {

/// Writes colour into the device pixels of area that lie on image, which is in Format_RGB32.
inline void fillPixels(QImage& image, QRect area, QRgb colour) {
    area &= image.rect();
    if (area.isEmpty()) return;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(row + area.left(), row + area.right() + 1, colour);
    }
}

} // namespace lessons
