#include "picture_surface.h"

#include "flood_fill.h"
#include "lesson_font.h"
#include "segment_clip.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace lessons {

namespace {

// Marker colours of a circle stamp; any two distinct opaque colours serve.
constexpr QRgb stampFill = 0xFF0000FF;
constexpr QRgb stampOutline = 0xFFFF0000;
// Circles whose stamp would be wider than this many device pixels are drawn directly.
constexpr int largestStamp = 96;
// Coordinates beyond this distance from the surface cannot reach it with any pen we use.
constexpr double farAway = 1e6;

void preparePainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
}

QPen penFor(Color color, int width, int style) {
    QPen pen(toQColor(color));
    pen.setWidth(std::max(1, width));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (style == 2) pen.setDashPattern({1.0, 1.0});
    return pen;
}

QFont surfaceFont(double points, bool bold) {
    QFont font = lessonFont(points, bold);
    // Printing a text again in the background colour must remove every pixel of it.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

PictureSurface::PictureSurface(int width, int height, double devicePixelRatio, Color back)
    : backColor(back), logicalWidth(std::max(1, width)), logicalHeight(std::max(1, height)),
      ratio(devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0),
      kept(int(std::ceil(logicalWidth * ratio)), int(std::ceil(logicalHeight * ratio)),
           QImage::Format_RGB32) {
    kept.setDevicePixelRatio(ratio);
    kept.fill(toQColor(backColor));
}

void PictureSurface::notify() {
    if (changed) changed();
}

Color PictureSurface::pointColor(int x, int y) const {
    const int dx = int(std::floor(x * ratio)), dy = int(std::floor(y * ratio));
    if (dx < 0 || dy < 0 || dx >= kept.width() || dy >= kept.height()) return backColor;
    return fromQRgb(kept.pixel(dx, dy));
}

void PictureSurface::cls() {
    kept.fill(toQColor(backColor));
    currentX = 0;
    currentY = 0;
    notify();
}

void PictureSurface::line(int flags, double x1, double y1, double x2, double y2, Color color) {
    const QPointF start = (flags & lineStartGiven) ? QPointF(x1, y1) : QPointF(currentX, currentY);
    const QPointF end = (flags & lineRelativeEnd) ? start + QPointF(x2, y2) : QPointF(x2, y2);
    currentX = end.x();
    currentY = end.y();

    QLineF segment(start, end);
    const double margin = drawWidth + 2;
    if (!clipSegment(segment, QRectF(-margin, -margin, logicalWidth + 2 * margin,
                                     logicalHeight + 2 * margin)))
        return;
    // Ends fall on whole pixels, a half going to the even one, as on the forms platform, so
    // that a line drawn again between the same pixels covers exactly the same ones.
    segment = QLineF(std::nearbyint(segment.x1()), std::nearbyint(segment.y1()),
                     std::nearbyint(segment.x2()), std::nearbyint(segment.y2()));
    const Color penColor = (flags & lineColor) ? color : foreColor;
    QPainter painter(&kept);
    preparePainter(painter);
    if (segment.p1() == segment.p2()) {
        // A line of no length leaves a dot of the pen's width.
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQColor(penColor));
        const double r = std::max(1, drawWidth) / 2.0;
        if (drawWidth <= 1)
            painter.fillRect(QRectF(segment.p1(), QSizeF(1, 1)), toQColor(penColor));
        else
            painter.drawEllipse(segment.p1(), r, r);
    } else {
        // A solid line covers the same pixels whichever way it is drawn, so drawing it again
        // from its end to its start in the background colour removes it.
        if (drawStyle != 2 &&
            std::pair(segment.x2(), segment.y2()) < std::pair(segment.x1(), segment.y1()))
            segment = QLineF(segment.p2(), segment.p1());
        painter.setPen(penFor(penColor, drawWidth, drawStyle));
        painter.drawLine(segment);
    }
    painter.end();
    notify();
}

bool PictureSurface::circleVisible(double x, double y, double radius) const {
    if (!allFinite({x, y, radius})) return false;
    const double reach = std::fabs(radius) + drawWidth + 2;
    return x + reach >= 0 && y + reach >= 0 && x - reach <= logicalWidth &&
           y - reach <= logicalHeight && std::fabs(x) < farAway && std::fabs(y) < farAway;
}

void PictureSurface::circleDirect(double x, double y, double radius) {
    if (!circleVisible(x, y, radius)) return;
    const QPointF centre(std::round(x * ratio) / ratio, std::round(y * ratio) / ratio);
    QPainter painter(&kept);
    preparePainter(painter);
    painter.setPen(penFor(foreColor, drawWidth, 0));
    painter.setBrush(fillStyle == 0 ? QBrush(toQColor(fillColor)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(centre, radius, radius);
    painter.end();
    notify();
}

const PictureSurface::Stamp& PictureSurface::stampFor(double radius) {
    const StampKey key{radius, drawWidth, fillStyle == 0 ? 0 : 1};
    auto found = stamps.find(key);
    if (found != stamps.end()) return found->second;

    // The stamp is the general painter's raster of one circle centred on a device pixel.
    const int half = int(std::ceil((std::fabs(radius) + drawWidth + 2) * ratio));
    QImage pixels(2 * half + 1, 2 * half + 1, QImage::Format_ARGB32);
    pixels.fill(Qt::transparent);
    pixels.setDevicePixelRatio(ratio);
    QPainter painter(&pixels);
    preparePainter(painter);
    QPen pen = penFor(0, drawWidth, 0);
    pen.setColor(QColor::fromRgba(stampOutline));
    painter.setPen(pen);
    painter.setBrush(fillStyle == 0 ? QBrush(QColor::fromRgba(stampFill)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(QPointF(half / ratio, half / ratio), radius, radius);
    painter.end();
    return stamps.emplace(key, Stamp{pixels, QPoint(-half, -half)}).first->second;
}

void PictureSurface::circle(double x, double y, double radius) {
    if (!circleVisible(x, y, radius)) return;
    if ((std::fabs(radius) + drawWidth + 2) * ratio * 2 > largestStamp) {
        circleDirect(x, y, radius);
        return;
    }
    const Stamp& stamp = stampFor(radius);
    const int cx = int(std::round(x * ratio)), cy = int(std::round(y * ratio));
    const QRgb fill = 0xFF000000 | toQColor(fillColor).rgb();
    const QRgb outline = 0xFF000000 | toQColor(foreColor).rgb();
    const int left = cx + stamp.offset.x(), top = cy + stamp.offset.y();
    const int x0 = std::max(0, -left), y0 = std::max(0, -top);
    const int x1 = std::min(stamp.pixels.width(), kept.width() - left);
    const int y1 = std::min(stamp.pixels.height(), kept.height() - top);
    for (int sy = y0; sy < y1; ++sy) {
        const auto* source = reinterpret_cast<const QRgb*>(stamp.pixels.constScanLine(sy));
        auto* target = reinterpret_cast<QRgb*>(kept.scanLine(top + sy)) + left;
        for (int sx = x0; sx < x1; ++sx) {
            if (source[sx] == stampOutline)
                target[sx] = outline;
            else if (source[sx] == stampFill)
                target[sx] = fill;
        }
    }
    notify();
}

void PictureSurface::print(const QString& text) {
    const QFont font = surfaceFont(fontSize, fontBold);
    const QFontMetricsF metrics(font);
    const double x = currentX, y = currentY;
    currentX = 0;
    currentY = y + metrics.height();
    if (!allFinite({x, y}) || std::fabs(x) > farAway || std::fabs(y) > farAway) return;
    QPainter painter(&kept);
    painter.setFont(font);
    painter.setPen(toQColor(foreColor));
    painter.drawText(QPointF(x, y + metrics.ascent()), text);
    painter.end();
    notify();
}

void PictureSurface::print(double value, Precision precision) {
    print(numberText(value, precision));
}

void PictureSurface::floodFill(double x, double y, Color border) {
    if (fillStyle != 0 || !allFinite({x, y})) return;
    const double dx = std::floor(x * ratio), dy = std::floor(y * ratio);
    if (dx < 0 || dy < 0 || dx >= kept.width() || dy >= kept.height()) return;
    floodFillBorder(kept, QPoint(int(dx), int(dy)), toQColor(border).rgb(),
                    toQColor(fillColor).rgb());
    notify();
}

} // namespace lessons
