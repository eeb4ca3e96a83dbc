#pragma once

#include "picture_surface.h"

namespace lessons::graph_equation {

/// The background colour of the plane.
inline constexpr Color planeBack = 0xC0FFFF;

/// The colour of the plane's lines and texts.
inline constexpr Color planeInk = black;

/// The texts on the plane, in the given colour: bold at 20 points.
inline constexpr TextStyle planeText(Color color) {
    return {color, 20, true};
}

/// Gives a surface the background the plane is designed with.
void preparePlaneSurface(PictureSurface& surface);

/// Clears the surface and draws the coordinate plane with its origin at (originX, originY)
/// and pixelsPerUnit pixels to the unit: the thick axes, a grid line at every unit (at 5
/// pixels every tenth, at 250 with dotted half units), "Ｏ" and the tick numbers, all in
/// planeInk.
void drawCoordinatePlane(PictureSurface& surface, double originX, double originY,
                         int pixelsPerUnit);

} // namespace lessons::graph_equation
