#pragma once

#include "picture_surface.h"

namespace lessons::graph_equation {

/// Prints the texts of crossingTexts for the line y = slope·x + intercept on a plane with its
/// origin at (originX, originY), in the surface's pen and print font. A text whose place
/// beside its point runs past an edge of the surface is moved just inside it.
void drawCrossings(PictureSurface& surface, double slope, double intercept, double originX,
                   double originY, int pixelsPerUnit);

} // namespace lessons::graph_equation
