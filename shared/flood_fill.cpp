#include "flood_fill.h"

#include <algorithm>
#include <vector>

namespace lessons {

void floodFillBorder(QImage& image, QPoint seed, QRgb border, QRgb fill) {
    const int width = image.width();
    const int height = image.height();
    if (seed.x() < 0 || seed.y() < 0 || seed.x() >= width || seed.y() >= height) return;

    // Filled pixels are marked by a clear alpha byte while the fill runs, so that pixels that
    // already have the fill colour stay passable; the marks are set opaque again at the end.
    const QRgb borderRgb = border & 0xFFFFFF;
    const QRgb marked = fill & 0xFFFFFF;
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto row = [&](int y) { return bits + stride * y; };
    auto open = [&](const QRgb* line, int x) {
        const QRgb p = line[x];
        return (p & 0xFF000000) != 0 && (p & 0xFFFFFF) != borderRgb;
    };
    if (!open(row(seed.y()), seed.x())) return;

    int minX = seed.x(), maxX = seed.x(), minY = seed.y(), maxY = seed.y();

    // Scanline fill: each stack entry is a point from which a run is filled left and right.
    std::vector<QPoint> stack{seed};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        QRgb* line = row(p.y());
        if (!open(line, p.x())) continue;
        int left = p.x();
        while (left > 0 && open(line, left - 1)) --left;
        int right = p.x();
        while (right + 1 < width && open(line, right + 1)) ++right;
        for (int x = left; x <= right; ++x) line[x] = marked;
        minX = std::min(minX, left);
        maxX = std::max(maxX, right);
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
        for (int dy : {-1, 1}) {
            const int y = p.y() + dy;
            if (y < 0 || y >= height) continue;
            const QRgb* next = row(y);
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool o = open(next, x);
                if (o && !inRun) stack.emplace_back(x, y);
                inRun = o;
            }
        }
    }
    for (int y = minY; y <= maxY; ++y) {
        QRgb* line = row(y);
        for (int x = minX; x <= maxX; ++x) line[x] |= 0xFF000000;
    }
}

} // namespace lessons
