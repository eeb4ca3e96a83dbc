#pragma once

#include <QPainter>
#include <QTransform>

namespace lessons {

/// True when the painter only scales, by positive factors, and shifts: a device pixel is then
/// a rectangle of its own coordinates.
inline bool scalesAndShifts(const QPainter& painter) {
    const QTransform& device = painter.deviceTransform();
    return device.type() <= QTransform::TxScale && device.m11() > 0 && device.m22() > 0;
}

/// Has the painter draw in device pixels until its state is restored: a whole-number
/// rectangle then covers exactly those device pixels, and an image is copied unscaled.
inline void drawInDevicePixels(QPainter& painter) {
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
}

} // namespace lessons
