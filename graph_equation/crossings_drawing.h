#pragma once

#include "picture_surface.h"

namespace lessons::graph_equation {

/// The colour of the crossing texts: the parabola's while it is on the plane, else the
/// plane's own.
Color crossingTextColor(bool parabolaOnPlane);

/// Prints the texts of crossingTexts for the line y = slope·x + intercept on a plane with its
/// origin at (originX, originY), as the plane's texts in the given colour. A text whose place
/// beside its point runs past an edge of the surface is moved just inside it.
void drawCrossings(PictureSurface& surface, double slope, double intercept, double originX,
                   double originY, int pixelsPerUnit, Color color);

} // namespace lessons::graph_equation
