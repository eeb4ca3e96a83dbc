#pragma once

#include "graph_lesson.h"

namespace lessons::graph_equation {

/// Draws the picture of the plane that a lesson in that state shows, whole, on a surface of
/// the plane's size: the plane, the parabola if it was plotted and the crossing texts if they
/// were printed for the line shown. It gives the pixels the lesson's own drawing left, at the
/// surface's device pixel ratio.
void renderPlanePicture(PictureSurface& surface, const GraphState& state);

} // namespace lessons::graph_equation
