#pragma once

#include "numbers.h"
#include "picture_surface.h"

#include <QRectF>
#include <array>
#include <cstddef>
#include <vector>

namespace lessons::graph_equation {

/// Calls f(x) with every x at which the parabola y = x² has a dot, in the order they are
/// drawn: from -138 to 138 in steps of 0.005 by repeated addition, as dense as the dots
/// overlap at every size.
template <typename F> void forEachParabolaX(F&& f) {
    for (double x = -138; x <= 138; x += 0.005)
        f(x);
}

/// The surface pixel of a dot of the parabola.
struct DotCentre {
    float x = 0;
    float y = 0;
};

/// The centre of the parabola's dot at x on a plane with its origin at (originX, originY) and
/// pixelsPerUnit pixels to the unit, with x² and both coordinates taken in single precision.
inline DotCentre parabolaDotCentre(double x, double originX, double originY, double pixelsPerUnit) {
    const float square = toSingle(x * x);
    return {toSingle(originX + x * pixelsPerUnit), toSingle(originY - square * pixelsPerUnit)};
}

/// Calls dot(x, y) with the centre of every dot of the parabola, on the surface or far off it.
template <typename Dot>
void forEachParabolaDot(double originX, double originY, int pixelsPerUnit, Dot&& dot) {
    forEachParabolaX([&](double x) {
        const DotCentre c = parabolaDotCentre(x, originX, originY, pixelsPerUnit);
        dot(c.x, c.y);
    });
}

/// The x of every dot of the parabola, in the order of forEachParabolaX; made once.
const std::vector<double>& parabolaXs();

/// A run of dots: the indices [from, to) into parabolaXs().
struct DotRun {
    std::size_t from = 0;
    std::size_t to = 0;
};

/// The dots whose centres lie within area (its edges included), as at most two runs in the
/// order they are drawn: the left branch of the parabola, then the right one.
std::array<DotRun, 2> parabolaDotRunsWithin(const QRectF& area, double originX, double originY,
                                            int pixelsPerUnit);

/// Calls dot(x, y) as forEachParabolaDot does, in the same order, for only those dots whose
/// centres lie within area.
template <typename Dot>
void forEachParabolaDotWithin(const QRectF& area, double originX, double originY, int pixelsPerUnit,
                              Dot&& dot) {
    const std::vector<double>& xs = parabolaXs();
    for (const DotRun& run : parabolaDotRunsWithin(area, originX, originY, pixelsPerUnit))
        for (std::size_t i = run.from; i < run.to; ++i) {
            const DotCentre c = parabolaDotCentre(xs[i], originX, originY, pixelsPerUnit);
            dot(c.x, c.y);
        }
}

/// The colour of the parabola's dots.
Color parabolaColor();

/// The outline of the parabola's dots; they are filled with its colour.
Pen parabolaPen();

/// The radius of the parabola's dots, in pixels.
inline constexpr double parabolaDotRadius = 1;

/// Draws the parabola as a row of circles of radius 1, outlined and filled in its colour: of
/// its dots only those that can reach the surface.
void drawParabola(PictureSurface& surface, double originX, double originY, int pixelsPerUnit);

} // namespace lessons::graph_equation
