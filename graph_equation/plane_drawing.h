#pragma once

#include "picture_surface.h"

namespace lessons::graph_equation {

/// The background colour of the plane.
inline constexpr Color planeBack = 0xC0FFFF;

/// Gives a surface the colours the plane is designed with: its background, blue lines and
/// dots filled solid blue.
void preparePlaneSurface(PictureSurface& surface);

/// Clears the surface and draws the coordinate plane with its origin at (originX, originY)
/// and pixelsPerUnit pixels to the unit: the thick axes, a grid line at every unit (at 5
/// pixels every tenth, at 250 with dotted half units), "Ｏ" and the tick numbers. It leaves
/// the surface with the black pen and bold print.
void drawCoordinatePlane(PictureSurface& surface, double originX, double originY,
                         int pixelsPerUnit);

} // namespace lessons::graph_equation
