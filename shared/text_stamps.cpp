#include "text_stamps.h"

#include "aliased_text.h"
#include "painter_scale.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lessons {

namespace {

// Whether a logical coordinate is a whole number of 1/64ths, as the painter places glyphs, and
// small enough that the places computed from it are exact.
bool onGlyphGrid(double v) {
    return std::fabs(v) < (1 << 20) && v * 64 == std::floor(v * 64);
}

// Texts wider or taller than this many device pixels are left to the painter each time.
constexpr int largestStamp = 4096;

constexpr QRgb unpainted = 0xFF000000, painted = 0xFFFFFFFF;

} // namespace

QRect TextStamps::print(QImage& image, QPointF baseline, const QString& text, const QFont& font,
                        FontKey fontKey, QRgb colour) {
    const double r = painterRatio(image);
    if (r != stampsRatio) {
        // A window toggled between two sizes goes back to the stamps of the ratio before.
        std::swap(stamps, before.stamps);
        std::swap(seenOnce, before.seenOnce);
        std::swap(fontMetrics, before.fontMetrics);
        std::swap(stampsRatio, before.ratio);
        if (r != stampsRatio) {
            stamps = LruCache<Key, Stamp>(512);
            seenOnce = LruCache<Key, bool>(512);
            fontMetrics.clear();
            stampsRatio = r;
        }
    }
    const double x = r * baseline.x(), y = r * baseline.y();
    const double anchorX = std::floor(x), anchorY = std::floor(y);
    // Glyph places computed from whole 1/64ths are exact, so the painter paints the same
    // pixels wherever the text starts at the same place within a device pixel. It rounds places
    // before the image's origin otherwise than those after it, so those are its own.
    const bool onGrid = onGlyphGrid(baseline.x()) && onGlyphGrid(baseline.y());
    const Key key{text, fontKey, onGrid, onGrid ? x - anchorX : baseline.x(),
                  onGrid ? y - anchorY : baseline.y()};
    const Stamp* stamp = nullptr;
    if (baseline.x() >= 0 && baseline.y() >= 0) {
        stamp = stamps.find(key);
        if (!stamp && seenOnce.find(key))
            stamp = &stamps.insert(
                key, learn(image, baseline, text, font, metricsOf(image, font, fontKey)));
        else if (!stamp)
            seenOnce.insert(key, true);
    }
    if (!stamp || !stamp->usable) {
        QPainter painter(&image);
        scaleBelowOne(painter, image);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(colour));
        printWithoutAntialiasing(painter, baseline, text);
        return {};
    }
    const int ax = int(anchorX), ay = int(anchorY);
    const int width = image.width(), height = image.height();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Stamp::Run& run : stamp->runs) {
        const int row = ay + run.dy;
        if (row < 0 || row >= height) continue;
        const int from = std::max(ax + run.dx, 0), to = std::min(ax + run.dx + run.length, width);
        if (from >= to) continue;
        auto* pixels = reinterpret_cast<QRgb*>(bits + row * stride);
        std::fill(pixels + from, pixels + to, colour);
    }
    return stamp->box.translated(ax, ay);
}

const TextStamps::Metrics& TextStamps::metricsOf(const QImage& image, const QFont& font,
                                                 FontKey fontKey) {
    auto found = fontMetrics.find(fontKey);
    if (found == fontMetrics.end()) {
        const QFontMetricsF metrics(font, &image);
        found =
            fontMetrics
                .emplace(fontKey, Metrics{metrics.ascent(), metrics.descent(), metrics.height()})
                .first;
    }
    return found->second;
}

TextStamps::Stamp TextStamps::learn(const QImage& image, QPointF baseline, const QString& text,
                                    const QFont& font, const Metrics& metrics) {
    // The painter prints the text into an image of its own around it, shifted by whole device
    // pixels, with a line height to spare on every side; no glyph is wider than a line height.
    const double r = painterRatio(image);
    const double spare = metrics.height;
    const double advance = double(text.size()) * metrics.height;
    int left = int(std::floor(r * (baseline.x() - spare)));
    int top = int(std::floor(r * (baseline.y() - metrics.ascent - spare)));
    const int right = int(std::ceil(r * (baseline.x() + advance + spare)));
    const int bottom = int(std::ceil(r * (baseline.y() + metrics.descent + spare)));
    Stamp stamp;
    if (right - left > largestStamp || bottom - top > largestStamp) return stamp;
    const double dx = exactDeviceShift(left, r), dy = exactDeviceShift(top, r);
    const int w = right - left + 1, h = bottom - top + 1;
    // One image serves every text: the painter's glyphs land where they land whatever the
    // image's size, which only cuts them off.
    prepareScratch(pixels, w, h, image, unpainted);
    QPainter painter(&pixels);
    scaleBelowOne(painter, pixels);
    painter.translate(dx, dy);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(painted));
    printWithoutAntialiasing(painter, baseline, text);
    painter.end();

    const int ax = int(std::floor(r * baseline.x())), ay = int(std::floor(r * baseline.y()));
    for (int sy = 0; sy < h; ++sy) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(sy));
        for (int sx = 0; sx < w;) {
            const QRgb pixel = row[sx];
            if (pixel == unpainted) {
                ++sx;
                continue;
            }
            // A blended pixel, or ink at the edge that may reach beyond: not a stamp.
            if (pixel != painted || sy == 0 || sy == h - 1 || sx == 0) return {};
            int end = sx + 1;
            while (end < w && row[end] == painted)
                ++end;
            if (end == w) return {};
            stamp.runs.push_back({top + sy - ay, left + sx - ax, end - sx});
            stamp.box |= QRect(left + sx - ax, top + sy - ay, end - sx, 1);
            sx = end;
        }
    }
    stamp.usable = true;
    return stamp;
}

} // namespace lessons
