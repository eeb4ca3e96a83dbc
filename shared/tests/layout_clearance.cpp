/*
 * Checks a picture's layout twice: as rectangles before anything is painted, and against the
 * pixels that were painted. The areas of lines and prints, in logical pixels, go into LayoutItems,
 * which are compared with each other and with the picture's edges; each breach adds a line to the
 * returned text. The pixel checks scan the surface's image in device pixels and use its device
 * pixel ratio to get back to logical ones. paintedIn joins the two sides by holding a computed
 * area against the ink found around it.
 */
#include "layout_clearance.h"

#include "lesson_font.h"
#include "pixels.h"

#include <algorithm>
#include <cmath>

namespace lessons {

namespace {

QRectF grown(const QRectF& r) {
    return r.adjusted(-printReach, -printReach, printReach, printReach);
}

std::string shown(const QRectF& r) {
    return QStringLiteral("(%1, %2)–(%3, %4)")
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2)
        .arg(r.right(), 0, 'f', 2)
        .arg(r.bottom(), 0, 'f', 2)
        .toStdString();
}

// Whether a text's glyphs, which may reach printReach past its area, stay off another area.
bool apart(const QRectF& text, const QRectF& other) {
    // Only the text is grown, so the distance asked for is printReach once, even between two
    // texts. Areas that merely touch do not intersect, so a distance of exactly printReach passes.
    return !grown(text).intersects(other);
}

} // namespace

// The ends may come in either order. A line from (50, 20) to (10, 20) of width 2 covers 9 to 51
// across and 19 to 21 down.
QRectF lineArea(double x1, double y1, double x2, double y2, double width) {
    const double half = width / 2;
    return QRectF(QPointF(std::min(x1, x2) - half, std::min(y1, y2) - half),
                  QPointF(std::max(x1, x2) + half, std::max(y1, y2) + half));
}

QRectF printedArea(const PictureSurface& on, double x, double y, double points, bool bold,
                   const QString& text, qsizetype from, qsizetype length) {
    // A surface of one pixel is enough, as it is only asked for bounds; nothing is printed on the
    // caller's surface.
    const PictureSurface probe(1, 1, on.devicePixelRatio());
    return probe.printBounds({x, y}, text, {black, points, bold}, from, length);
}

std::string collisions(const std::vector<LayoutItem>& items, QSizeF picture) {
    std::string found;
    const QRectF edges(QPointF(0, 0), picture);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LayoutItem& a = items[i];
        if (!a.text) continue;
        const std::string name = a.name.toStdString() + " " + shown(a.area);
        if (a.area.isEmpty()) {
            found += name + " has no ink\n";
            continue;
        }
        // An area may touch the edge, since contains() counts the border as inside.
        if (!edges.contains(grown(a.area))) found += name + " reaches past the picture's edge\n";
        for (std::size_t j = 0; j < items.size(); ++j) {
            const LayoutItem& b = items[j];
            // Two texts are compared once, from the earlier one. Lines are skipped by the outer
            // loop, so each text has to look at the lines before it too: with texts at 0 and 2 and
            // a line at 1, the pairs are 0-1, 0-2 and 2-1.
            if (j == i || (b.text && j < i)) continue;
            if (!apart(a.area, b.area))
                found += name + " meets " + b.name.toStdString() + " " + shown(b.area) + "\n";
        }
    }
    return found;
}

double rowGap(double points) {
    // Relies on a font whose size is set in pixels, as QFont gives -1 for one set in points. At 20
    // px the gap is 6.
    return 0.3 * lessonFont(points).pixelSize();
}

std::string crowded(const std::vector<LayoutItem>& row, double gap) {
    std::string found;
    // Starts at the second text, so a row of none or one reports nothing. Overlapping neighbours
    // have a negative distance and are reported as well.
    for (std::size_t i = 1; i < row.size(); ++i) {
        const LayoutItem& a = row[i - 1];
        const LayoutItem& b = row[i];
        if (b.area.left() - a.area.right() < gap)
            found += a.name.toStdString() + " " + shown(a.area) + " crowds " +
                     b.name.toStdString() + " " + shown(b.area) + "\n";
    }
    return found;
}

QRectF inkBounds(const PictureSurface& s, const QRectF& area, Color colour) {
    const double k = s.devicePixelRatio();
    const QImage& image = s.image();
    // Rounded outwards to take in pixels the area covers in part, then held to the image: at ratio
    // 1.5, 10.2 to 20.4 scans columns 15 to 30.
    const int left = std::max(0, int(std::floor(area.left() * k)));
    const int top = std::max(0, int(std::floor(area.top() * k)));
    const int right = std::min(image.width(), int(std::ceil(area.right() * k)));
    const int bottom = std::min(image.height(), int(std::ceil(area.bottom() * k)));
    // These start just outside the scanned range, so the first matching pixel sets all four.
    int l = right, t = bottom, r = left - 1, b = top - 1;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (colorAt(image, x, y) == colour) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    if (r < l) return {};
    // r and b are the last matching pixels, and one more gives their far edge: columns 15 to 29 at
    // ratio 1.5 are 10 to 20.
    return QRectF(QPointF(l / k, t / k), QPointF((r + 1) / k, (b + 1) / k));
}

std::optional<QPoint> strayPixel(const PictureSurface& s, const std::vector<QRectF>& areas,
                                 Color colour) {
    const double k = s.devicePixelRatio();
    const QImage& image = s.image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (colorAt(image, x, y) != colour) continue;
            // The whole pixel has to lie in a single grown area; one that straddles two of them
            // counts as stray. The point returned is in device pixels, the first found row by row.
            const QRectF pixel(x / k, y / k, 1 / k, 1 / k);
            if (std::none_of(areas.begin(), areas.end(),
                             [&](const QRectF& a) { return grown(a).contains(pixel); }))
                return QPoint(x, y);
        }
    return std::nullopt;
}

bool paintedIn(const PictureSurface& s, const QRectF& area, Color colour) {
    // With no ink found the bounds are empty and within() says no. Ink farther out than printReach
    // is not looked at here; strayPixel finds that.
    return within(area, inkBounds(s, grown(area), colour), printSlack);
}

bool within(const QRectF& inner, const QRectF& outer, double margin) {
    // Emptiness is tested first, because an empty outer grown by the margin would become a real
    // rectangle.
    return !inner.isEmpty() && !outer.isEmpty() &&
           outer.adjusted(-margin, -margin, margin, margin).contains(inner);
}

} // namespace lessons
