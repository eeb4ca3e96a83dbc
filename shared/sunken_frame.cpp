#include "sunken_frame.h"

#include "device_pixels.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace lessons {

SunkenFrame::SunkenFrame(QWidget& parent, const QRect& geometry, int lineWidth)
    : QFrame(&parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(lineWidth);
    setGeometry(geometry);
}

void SunkenFrame::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QTransform device = painter.deviceTransform();
    const double ratio = devicePixelRatioF();
    // The copy matches the frame's own drawing only where the frame lies on whole device
    // pixels, as its drawing in an image of its own does.
    const bool onWholePixels = device.type() <= QTransform::TxScale && device.m11() == ratio &&
                               device.m22() == ratio && device.dx() == std::floor(device.dx()) &&
                               device.dy() == std::floor(device.dy());
    if (!onWholePixels) {
        painter.end();
        QFrame::paintEvent(event);
        return;
    }
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (drawn.size() != pixels || drawn.devicePixelRatio() != ratio) {
        drawn = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        QPainter own(&drawn);
        drawFrame(&own);
    }
    // Copied one to one in device pixels; the painter's clip keeps the copy to the region.
    const QPoint origin(int(device.dx()), int(device.dy()));
    drawInDevicePixels(painter);
    for (const QRect& area : event->region()) {
        const QRect part =
            device.mapRect(QRectF(area)).toAlignedRect().translated(-origin) & drawn.rect();
        painter.drawImage(part.translated(origin), drawn, part);
    }
}

void SunkenFrame::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    drawn = QImage();
}

void SunkenFrame::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    drawn = QImage();
}

} // namespace lessons
