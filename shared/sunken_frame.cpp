#include "sunken_frame.h"

#include "device_pixels.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lessons {

namespace {

// The rows of the copy painted at a time.
constexpr int rowsABand = 64;

// Fills the device pixels of the one-pixel lines that the style's sunken panel strokes, in
// its order: the dark top and left sides, then the light bottom and right ones over them.
void fillSunkenPanel(QImage& image, const QRect& rect, const QPalette& palette, int lineWidth) {
    const double ratio = image.devicePixelRatio();
    int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    if (ratio != 1) {
        x = qRound(ratio * x);
        y = qRound(ratio * y);
        w = qRound(ratio * w);
        h = qRound(ratio * h);
        lineWidth = qRound(ratio * lineWidth);
    }
    QPainter p(&image);
    drawInDevicePixels(p);
    const auto row = [&](int left, int right, int at, const QColor& colour) {
        p.fillRect(QRect(QPoint(std::min(left, right), at), QPoint(std::max(left, right), at)),
                   colour);
    };
    const auto column = [&](int at, int top, int bottom, const QColor& colour) {
        p.fillRect(QRect(QPoint(at, std::min(top, bottom)), QPoint(at, std::max(top, bottom))),
                   colour);
    };
    const QColor dark = palette.dark().color(), light = palette.light().color();
    for (int i = 0; i < lineWidth; ++i)
        row(x, x + w - 2 - i, y + i, dark);
    for (int i = 0; i < lineWidth; ++i)
        column(x + i, y + h - 2, y + lineWidth - i, dark);
    for (int i = 0; i < lineWidth; ++i)
        row(x + i, x + w - 1, y + h - 1 - i, light);
    for (int i = 0; i < lineWidth; ++i)
        column(x + w - 1 - i, y + i, y + h - lineWidth - 1, light);
}

} // namespace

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
    // The lines lie within the frame's width of the edges; the copy holds only a band that
    // wide and a little more, and leaves the inside, which the frame never paints, as it is.
    const int band = int(std::ceil((frameWidth() + 1) * ratio)) + 1;
    const QRect all(QPoint(0, 0), pixels);
    const QRegion lines = QRegion(all).subtracted(all.adjusted(band, band, -band, -band));
    if (drawn.size() != pixels || drawn.devicePixelRatio() != ratio) {
        drawn = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(ratio);
        for (const QRect& part : lines)
            for (int y = part.top(); y <= part.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(drawn.scanLine(y)) + part.left(),
                            part.width(), QRgb(0));
        fillSunkenPanel(drawn, frameRect(), palette(), lineWidth());
    }
    // Copied one to one in device pixels; the painter's clip keeps the copy to the region.
    const QPoint origin(int(device.dx()), int(device.dy()));
    drawInDevicePixels(painter);
    for (const QRect& area : event->region()) {
        const QRect part = device.mapRect(QRectF(area)).toAlignedRect().translated(-origin);
        for (const QRect& line : lines.intersected(part)) {
            // A band of rows at a time: the painter hands a copy of more rows to other
            // threads, and waking them costs more than the copy of the frame's sides.
            for (int top = line.top(); top <= line.bottom(); top += rowsABand) {
                const QRect band(line.left(), top, line.width(),
                                 std::min(rowsABand, line.bottom() + 1 - top));
                painter.drawImage(band.translated(origin), drawn, band);
            }
        }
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
