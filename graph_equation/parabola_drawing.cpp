#include "parabola_drawing.h"

#include <algorithm>

namespace lessons::graph_equation {

namespace {

// The first index in [from, to) at which holds turns false; it holds on a leading part only.
template <typename Holds> std::size_t firstNot(std::size_t from, std::size_t to, Holds holds) {
    while (from < to) {
        const std::size_t middle = from + (to - from) / 2;
        if (holds(middle))
            from = middle + 1;
        else
            to = middle;
    }
    return from;
}

// The indices i in [from, to) with low <= value(i) <= high, for a value that rises or falls
// (never both) over them. A value that is not a number lies within nothing.
template <typename Value>
DotRun runWithin(std::size_t from, std::size_t to, double low, double high, Value value) {
    if (from >= to) return {from, from};
    const bool rising = value(from) <= value(to - 1);
    const std::size_t first = firstNot(from, to, [&](std::size_t i) {
        const double v = value(i);
        return rising ? !(v >= low) : !(v <= high);
    });
    const std::size_t end = firstNot(first, to, [&](std::size_t i) {
        const double v = value(i);
        return rising ? v <= high : v >= low;
    });
    return {first, end};
}

DotRun common(DotRun a, DotRun b) {
    const std::size_t from = std::max(a.from, b.from);
    return {from, std::max(from, std::min(a.to, b.to))};
}

} // namespace

const std::vector<double>& parabolaXs() {
    static const std::vector<double> xs = [] {
        std::vector<double> all;
        forEachParabolaX([&](double x) { all.push_back(x); });
        return all;
    }();
    return xs;
}

// Along the row the dots' x only grows (or only falls, or stays, with the size), and their y
// only moves one way on each side of the vertex, as the rounding of every step keeps the
// order of its operands: so on each branch the dots within the area are one run.
std::array<DotRun, 2> parabolaDotRunsWithin(const QRectF& area, double originX, double originY,
                                            int pixelsPerUnit) {
    const std::vector<double>& xs = parabolaXs();
    auto centre = [&](std::size_t i) {
        return parabolaDotCentre(xs[i], originX, originY, pixelsPerUnit);
    };
    auto branch = [&](std::size_t from, std::size_t to) {
        return common(runWithin(from, to, area.left(), area.right(),
                                [&](std::size_t i) { return centre(i).x; }),
                      runWithin(from, to, area.top(), area.bottom(),
                                [&](std::size_t i) { return centre(i).y; }));
    };
    const std::size_t vertex = firstNot(0, xs.size(), [&](std::size_t i) { return xs[i] < 0; });
    return {branch(0, vertex), branch(vertex, xs.size())};
}

Color parabolaColor() {
    return paletteColor(Palette::Blue);
}

Pen parabolaPen() {
    return {parabolaColor(), 1, LineStyle::Solid};
}

void drawParabola(PictureSurface& surface, double originX, double originY, int pixelsPerUnit) {
    const Pen outline = parabolaPen();
    const Color fill = parabolaColor();
    // A dot paints whole device pixels within its radius and pen of its centre, which the
    // surface takes to the nearest device pixel: two device pixels more hold all it paints.
    const double reach = parabolaDotRadius + outline.width + 2 / surface.devicePixelRatio();
    const QRectF reachable =
        QRectF(0, 0, surface.width(), surface.height()).adjusted(-reach, -reach, reach, reach);
    forEachParabolaDotWithin(reachable, originX, originY, pixelsPerUnit, [&](float x, float y) {
        surface.circle({x, y}, parabolaDotRadius, outline, fill);
    });
}

} // namespace lessons::graph_equation
