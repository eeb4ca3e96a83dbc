#include "picture_surface.h"

#include "aliased_text.h"
#include "flood_fill.h"
#include "lesson_font.h"
#include "painter_scale.h"
#include "pixel_fill.h"
#include "segment_clip.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace lessons {

namespace {

// Marker colours of a circle stamp; any two distinct opaque colours serve.
constexpr QRgb stampFill = 0xFF0000FF;
constexpr QRgb stampOutline = 0xFFFF0000;
// Circles whose stamp would be wider than this many device pixels are drawn directly.
constexpr int largestStamp = 96;

void preparePainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
}

QPen penFor(Color color, int width, LineStyle style) {
    QPen pen(toQColor(color));
    pen.setWidth(std::max(1, width));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (style == LineStyle::Dotted) pen.setDashPattern({1.0, 1.0});
    return pen;
}

// The colour as the image keeps it: the same as toQColor(color).rgb(), without a QColor, as
// a row of dots converts it once a dot.
constexpr QRgb opaqueRgb(Color color) {
    return 0xFF000000 | ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

// floor(v) for |v| below 2^31, without the call to the library.
int floorToInt(double v) {
    const int i = int(v);
    return i - (v < i);
}

// The device pixels, first and last, that lesson pixel c covers along a row or a column.
std::pair<int, int> lessonPixel(int c, double ratio) {
    return {floorToInt(c * ratio), floorToInt((c + 1) * ratio) - 1};
}

// Lights count lesson pixels from start on, a step apart along a row or a column, each as
// the whole of its device pixels at any pixel ratio.
void writeLessonPixels(QImage& image, QPoint start, QPoint step, int count, double ratio,
                       QRgb colour) {
    const bool alongRow = step.y() == 0;
    // The device pixels across the line are the same for all of them.
    const auto [acrossFirst, acrossLast] = lessonPixel(alongRow ? start.y() : start.x(), ratio);
    const int acrossEnd = alongRow ? image.height() : image.width();
    const int alongEnd = alongRow ? image.width() : image.height();
    const int from = std::max(acrossFirst, 0), to = std::min(acrossLast, acrossEnd - 1);
    if (from > to) return;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int begin = alongRow ? start.x() : start.y(), delta = alongRow ? step.x() : step.y();
    for (int k = 0; k < count; ++k) {
        auto [first, last] = lessonPixel(begin + delta * k, ratio);
        first = std::max(first, 0);
        last = std::min(last, alongEnd - 1);
        if (first > last) continue;
        if (alongRow) {
            for (int y = from; y <= to; ++y) {
                auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
                std::fill(row + first, row + last + 1, colour);
            }
        } else {
            for (int y = first; y <= last; ++y) {
                auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
                std::fill(row + from, row + to + 1, colour);
            }
        }
    }
}

// The device rows (or columns) that a pen of the given width covers when it runs through
// the logical coordinate c: those whose centres lie inside it, a centre on its far edge
// counting in.
std::pair<int, int> penSpan(double c, int width, double ratio) {
    const double half = width * ratio / 2;
    return {int(std::floor(c * ratio - half - 0.5)) + 1, int(std::floor(c * ratio + half - 0.5))};
}

QFont surfaceFont(double points, bool bold) {
    QFont font = lessonFont(points, bold);
    // Printing a text again in the background colour must remove every pixel of it.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

PictureSurface::PictureSurface(int width, int height, double devicePixelRatio, Color back)
    : backColor(back), logicalWidth(std::max(1, width)), logicalHeight(std::max(1, height)) {
    setDevicePixelRatio(devicePixelRatio);
}

void PictureSurface::setDevicePixelRatio(double devicePixelRatio) {
    ratio = devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0;
    kept = QImage(int(std::ceil(logicalWidth * ratio)), int(std::ceil(logicalHeight * ratio)),
                  QImage::Format_RGB32);
    kept.setDevicePixelRatio(ratio);
    kept.fill(toQColor(backColor));
    current = {};
    // The circles' stamps and the texts' measures are of one ratio; the line and text stamps
    // keep what they learnt at each ratio apart.
    stamps.clear();
    lastStamp = nullptr;
    printFonts.clear();
    inkBoxes = LruCache<BoundsKey, QRectF>(256);
}

void PictureSurface::notify(const QRectF& touched) {
    if (!changed) return;
    const QRectF reach = touched.adjusted(-touchMargin, -touchMargin, touchMargin, touchMargin)
                             .intersected(QRectF(0, 0, logicalWidth, logicalHeight));
    if (reach.isEmpty()) return;
    changed(reach.toAlignedRect());
}

Color PictureSurface::pointColor(int x, int y) const {
    const int dx = int(std::floor(x * ratio)), dy = int(std::floor(y * ratio));
    if (dx < 0 || dy < 0 || dx >= kept.width() || dy >= kept.height()) return backColor;
    return fromQRgb(kept.pixel(dx, dy));
}

void PictureSurface::cls() {
    kept.fill(toQColor(backColor));
    current = {};
    notifyAll();
}

void PictureSurface::line(QPointF start, QPointF end, const Pen& pen) {
    current = end;
    const int penWidth = pen.width;
    const bool dotted = pen.style == LineStyle::Dotted;
    const Color penColor = pen.color;

    QLineF segment(start, end);
    const double margin = penWidth + 2;
    if (!clipSegment(segment, QRectF(-margin, -margin, logicalWidth + 2 * margin,
                                     logicalHeight + 2 * margin)))
        return;
    // Ends fall on whole pixels, a half going to the even one, as on the forms platform, so
    // that a line drawn again between the same pixels covers exactly the same ones.
    segment = QLineF(std::nearbyint(segment.x1()), std::nearbyint(segment.y1()),
                     std::nearbyint(segment.x2()), std::nearbyint(segment.y2()));
    const bool alongRowOrColumn = segment.x1() == segment.x2() || segment.y1() == segment.y2();
    // The pen reaches half its width past the segment on every side, round ends included.
    const double half = std::max(1, penWidth) / 2.0;
    const QRectF touched =
        QRectF(segment.p1(), segment.p2()).normalized().adjusted(-half, -half, half, half);
    if (ratio == 1 && penWidth <= 1 && !dotted && alongRowOrColumn &&
        segment.p1() != segment.p2()) {
        // A solid one-pixel line along a row or a column covers every pixel from end to end,
        // as the general painter draws it, and is far quicker written directly.
        const QPoint a(int(segment.x1()), int(segment.y1())),
            b(int(segment.x2()), int(segment.y2()));
        fillPixels(kept,
                   QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                         QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))),
                   opaqueRgb(penColor));
        notify(touched);
        return;
    }
    if (penWidth <= 1 && dotted && alongRowOrColumn) {
        // A dotted one-pixel line along a row or a column lights every other pixel from its
        // start, each as a whole pixel of the lesson at any pixel ratio.
        const int dx = segment.x2() > segment.x1() ? 2 : segment.x2() < segment.x1() ? -2 : 0;
        const int dy = segment.y2() > segment.y1() ? 2 : segment.y2() < segment.y1() ? -2 : 0;
        const int length = int(std::max(std::fabs(segment.dx()), std::fabs(segment.dy())));
        writeLessonPixels(kept, QPoint(int(segment.x1()), int(segment.y1())), QPoint(dx, dy),
                          length / 2 + 1, ratio, opaqueRgb(penColor));
        notify(touched);
        return;
    }
    if (segment.p1() == segment.p2() && penWidth > 1) {
        notify(paintDot(segment.p1(), penWidth, opaqueRgb(penColor)));
        return;
    }
    if (!dotted && alongRowOrColumn &&
        rowColumnLines.draw(kept, segment, penFor(penColor, penWidth, pen.style))) {
        notify(touched);
        return;
    }
    // A solid line covers the same pixels whichever way it is drawn, so drawing it again from
    // its end to its start in the background colour removes it.
    if (!dotted && std::pair(segment.x2(), segment.y2()) < std::pair(segment.x1(), segment.y1()))
        segment = QLineF(segment.p2(), segment.p1());
    if (!dotted && lineStamps.draw(kept, segment, penFor(penColor, penWidth, pen.style))) {
        notify(touched);
        return;
    }
    QPainter painter(&kept);
    scaleBelowOne(painter, kept);
    preparePainter(painter);
    if (segment.p1() == segment.p2()) {
        painter.fillRect(QRectF(segment.p1(), QSizeF(1, 1)), toQColor(penColor));
    } else {
        painter.setPen(penFor(penColor, penWidth, pen.style));
        painter.drawLine(segment);
    }
    painter.end();
    notify(touched);
}

QRectF PictureSurface::paintDot(QPointF centre, int penWidth, QRgb colour) {
    // A line of no length leaves a round dot as wide as the pen: it spans the device rows and
    // columns that a line of this width through the point covers, and is rounded within them.
    const auto [left, right] = penSpan(centre.x(), penWidth, ratio);
    const auto [top, bottom] = penSpan(centre.y(), penWidth, ratio);
    const double rx = (right - left + 1) / 2.0, ry = (bottom - top + 1) / 2.0;
    const double cx = left + rx, cy = top + ry;
    for (int y = top; y <= bottom; ++y) {
        const double v = (y + 0.5 - cy) / ry;
        const double reach = rx * std::sqrt(std::max(0.0, 1 - v * v));
        // The pixels of this row whose centres lie within the dot.
        const int from = int(std::ceil(cx - reach - 0.5)), to = int(std::floor(cx + reach - 0.5));
        fillPixels(kept, QRect(QPoint(from, y), QPoint(to, y)), colour);
    }
    return QRectF(QPointF(left, top) / ratio, QPointF(right + 1, bottom + 1) / ratio);
}

void PictureSurface::circle(QPointF centre, double radius, const Pen& outline,
                            std::optional<Color> fill) {
    if (circleVisible(centre, radius, outline.width)) stampCircle(centre, radius, outline, fill);
}

void PictureSurface::circleDirect(QPointF centre, double radius, const Pen& outline,
                                  std::optional<Color> fill) {
    // The general way hands every circle to the painter, which clips what is off the
    // surface; only what the rasterizer cannot take is left out.
    const double x = centre.x(), y = centre.y();
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius) ||
        std::fabs(x) >= farAway || std::fabs(y) >= farAway || std::fabs(radius) >= farAway)
        return;
    const QPointF onPixel(std::round(x * ratio) / ratio, std::round(y * ratio) / ratio);
    QPainter painter(&kept);
    scaleBelowOne(painter, kept);
    preparePainter(painter);
    painter.setPen(penFor(outline.color, outline.width, LineStyle::Solid));
    painter.setBrush(fill ? QBrush(toQColor(*fill)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(onPixel, radius, radius);
    painter.end();
    const double reach = std::fabs(radius) + outline.width;
    notify(QRectF(onPixel.x() - reach, onPixel.y() - reach, 2 * reach, 2 * reach));
}

const PictureSurface::Stamp& PictureSurface::stampFor(double radius, int penWidth, bool filled) {
    const StampKey key{radius, penWidth, filled};
    if (lastStamp && key == lastKey) return *lastStamp;
    auto found = stamps.find(key);
    if (found == stamps.end()) {
        // The stamp is the general painter's raster of one circle centred on a device pixel.
        const int half = int(std::ceil((std::fabs(radius) + penWidth + 2) * ratio));
        QImage pixels(2 * half + 1, 2 * half + 1, QImage::Format_ARGB32);
        pixels.fill(Qt::transparent);
        pixels.setDevicePixelRatio(ratio);
        QPainter painter(&pixels);
        scaleBelowOne(painter, pixels);
        preparePainter(painter);
        QPen pen = penFor(0, penWidth, LineStyle::Solid);
        pen.setColor(QColor::fromRgba(stampOutline));
        painter.setPen(pen);
        painter.setBrush(filled ? QBrush(QColor::fromRgba(stampFill)) : QBrush(Qt::NoBrush));
        painter.drawEllipse(QPointF(half / ratio, half / ratio), radius, radius);
        painter.end();

        Stamp stamp;
        for (int sy = 0; sy < pixels.height(); ++sy) {
            const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(sy));
            for (int sx = 0; sx < pixels.width();) {
                const QRgb marker = row[sx];
                int end = sx + 1;
                while (end < pixels.width() && row[end] == marker)
                    ++end;
                if (marker == stampOutline || marker == stampFill)
                    stamp.runs.push_back({sy - half, sx - half, end - sx, marker == stampOutline});
                sx = end;
            }
        }
        found = stamps.emplace(key, std::move(stamp)).first;
    }
    lastKey = key;
    lastStamp = &found->second;
    return *lastStamp;
}

void PictureSurface::stampCircle(QPointF centre, double radius, const Pen& pen,
                                 std::optional<Color> fillColour) {
    if ((std::fabs(radius) + pen.width + 2) * ratio * 2 > largestStamp) {
        circleDirect(centre, radius, pen, fillColour);
        return;
    }
    const Stamp& stamp = stampFor(radius, pen.width, fillColour.has_value());
    const int cx = int(std::round(centre.x() * ratio)), cy = int(std::round(centre.y() * ratio));
    const QRgb fill = opaqueRgb(fillColour.value_or(0));
    const QRgb outline = opaqueRgb(pen.color);
    const int width = kept.width(), height = kept.height();
    uchar* bits = kept.bits();
    const qsizetype stride = kept.bytesPerLine();
    for (const Stamp::Run& run : stamp.runs) {
        const int y = cy + run.dy;
        if (y < 0 || y >= height) continue;
        const int from = std::max(0, cx + run.dx), to = std::min(width, cx + run.dx + run.length);
        if (from >= to) continue;
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(row + from, row + to, run.outline ? outline : fill);
    }
    // The stamp's runs lie within the square that stampFor drew the circle in.
    const int half = int(std::ceil((std::fabs(radius) + pen.width + 2) * ratio));
    notify(QRectF(QPointF(cx - half, cy - half) / ratio,
                  QPointF(cx + half + 1, cy + half + 1) / ratio));
}

const PictureSurface::PrintFont& PictureSurface::fontFor(double points, bool bold) const {
    auto found = printFonts.find({points, bold});
    if (found == printFonts.end()) {
        PrintFont made{surfaceFont(points, bold)};
        const QFontMetricsF metrics(made.font);
        made.ascent = metrics.ascent();
        made.lineHeight = metrics.height();
        found = printFonts.emplace(std::pair(points, bold), std::move(made)).first;
    }
    return found->second;
}

void PictureSurface::printAt(QPointF topLeft, const QString& text, const TextStyle& style) {
    print(topLeft, text, style, false);
}

void PictureSurface::printAtDirect(QPointF topLeft, const QString& text, const TextStyle& style) {
    print(topLeft, text, style, true);
}

void PictureSurface::print(QPointF topLeft, const QString& text, const TextStyle& style,
                           bool direct) {
    const PrintFont& font = fontFor(style.points, style.bold);
    const double x = topLeft.x(), y = topLeft.y();
    if (!allFinite({x, y}) || std::fabs(x) > farAway || std::fabs(y) > farAway) return;
    // Text starting beyond the right or lower edge, or ending above the top, cannot show;
    // a line height of margin leaves room for glyphs that reach past their box.
    const double margin = font.lineHeight;
    if (x > logicalWidth + margin || y > logicalHeight + margin || y + 2 * margin < 0) return;
    const QPointF baseline(x, y + font.ascent);
    QRect stamped;
    if (direct) {
        QPainter painter(&kept);
        scaleBelowOne(painter, kept);
        painter.setFont(font.font);
        painter.setPen(toQColor(style.color));
        printWithoutAntialiasing(painter, baseline, text);
    } else {
        stamped = textStamps.print(kept, baseline, text, font.font, {style.points, style.bold},
                                   opaqueRgb(style.color));
    }
    if (!stamped.isEmpty()) {
        notify(QRectF(QPointF(stamped.topLeft()) / ratio,
                      QPointF(stamped.bottomRight() + QPoint(1, 1)) / ratio));
        return;
    }
    // What the painter printed: no glyph is wider than a line height, and none reaches a line
    // height past the text's box, as the stamps allow for. A tab may reach any distance.
    const double reach = text.contains(u'\t') ? 2.0 * farAway : (text.size() + 1) * margin;
    notify(QRectF(x - margin, y - margin, reach + margin, 3 * margin));
}

QRectF PictureSurface::printBounds(QPointF topLeft, const QString& text, const TextStyle& style,
                                   qsizetype from, qsizetype length) const {
    // The glyphs' boxes lie where the layout puts them from topLeft, wherever that is.
    const BoundsKey key{text, style.points, style.bold, from, length};
    const QRectF* ink = inkBoxes.find(key);
    if (!ink) ink = &inkBoxes.insert(key, inkBox(text, style, from, length));
    if (ink->isEmpty()) return {};
    return ink->translated(topLeft);
}

QRectF PictureSurface::inkBox(const QString& text, const TextStyle& style, qsizetype from,
                              qsizetype length) const {
    // Laid out as printAt lays it out: one line, its top at the origin.
    QTextLayout layout(text, fontFor(style.points, style.bold).font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns(int(from), int(length))) {
        // The glyphs are painted at the image's resolution, where the hinting of the outlines
        // differs a little from that at the logical size.
        QRawFont face = run.rawFont();
        face.setPixelSize(face.pixelSize() * ratio);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            // A blank has no outline, though a synthesized bold gives it a box.
            if (face.pathForGlyph(glyphs[i]).isEmpty()) continue;
            const QRectF glyph = face.boundingRect(glyphs[i]);
            ink |= QRectF(glyph.topLeft() / ratio, glyph.size() / ratio).translated(places[i]);
        }
    }
    return ink;
}

void PictureSurface::floodFill(QPointF seed, Color border, Color fill) {
    if (!allFinite({seed.x(), seed.y()})) return;
    const double dx = std::floor(seed.x() * ratio), dy = std::floor(seed.y() * ratio);
    if (dx < 0 || dy < 0 || dx >= kept.width() || dy >= kept.height()) return;
    floodFillBorder(kept, QPoint(int(dx), int(dy)), toQColor(border).rgb(), toQColor(fill).rgb());
    notifyAll();
}

void PictureSurface::copyPixels(const QImage& source, QRect sourceArea, QPoint to) {
    sourceArea &= source.rect();
    const QPoint shift = to - sourceArea.topLeft();
    const QRect area = sourceArea.translated(shift) & kept.rect();
    if (area.isEmpty() || source.format() != kept.format()) return;
    const qsizetype bytes = qsizetype(area.width()) * qsizetype(sizeof(QRgb));
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(kept.scanLine(y) + area.left() * qsizetype(sizeof(QRgb)),
                    source.constScanLine(y - shift.y()) +
                        (area.left() - shift.x()) * qsizetype(sizeof(QRgb)),
                    std::size_t(bytes));
    notify(QRectF(QPointF(area.topLeft()) / ratio,
                  QPointF(area.bottomRight() + QPoint(1, 1)) / ratio));
}

void PictureSurface::writeRows(QRect area, const std::function<void(QRgb* row, int y)>& writeRow) {
    if (area.isEmpty() || !kept.rect().contains(area)) return;
    uchar* bits = kept.bits();
    const qsizetype stride = kept.bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y)
        writeRow(reinterpret_cast<QRgb*>(bits + y * stride), y);
    notify(QRectF(QPointF(area.topLeft()) / ratio,
                  QPointF(area.bottomRight() + QPoint(1, 1)) / ratio));
}

} // namespace lessons
