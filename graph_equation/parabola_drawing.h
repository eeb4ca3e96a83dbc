#pragma once

#include "numbers.h"
#include "picture_surface.h"

namespace lessons::graph_equation {

/// Calls dot(x, y) with the surface pixel of every dot of the parabola y = x² on a plane with
/// its origin at (originX, originY) and pixelsPerUnit pixels to the unit: x from -138 to 138
/// in steps of 0.005 by repeated addition, as dense as the dots overlap at every size, with
/// x² and both coordinates taken in single precision.
template <typename Dot>
void forEachParabolaDot(double originX, double originY, int pixelsPerUnit, Dot&& dot) {
    const double p = pixelsPerUnit;
    for (double x = -138; x <= 138; x += 0.005) {
        const float square = toSingle(x * x);
        dot(toSingle(originX + x * p), toSingle(originY - square * p));
    }
}

/// The colour of the parabola's dots.
Color parabolaColor();

/// The outline of the parabola's dots; they are filled with its colour.
Pen parabolaPen();

/// Draws the parabola as a row of circles of radius 1, outlined and filled in its colour.
void drawParabola(PictureSurface& surface, double originX, double originY, int pixelsPerUnit);

} // namespace lessons::graph_equation
