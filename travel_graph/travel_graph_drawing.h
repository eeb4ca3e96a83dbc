#pragma once

#include "picture_surface.h"
#include "travel_run.h"

namespace lessons::travel {

class TravelLesson;

/// The pen of a vehicle's graph: black, 5 pixels wide.
inline constexpr Pen segmentPen{black, 5};

/// Clears gamen and draws the empty graph: the grid, the axes and their scale texts.
void drawGraphFrame(PictureSurface& gamen);
/// Draws one segment of a vehicle's graph with segmentPen.
void drawGraphSegment(PictureSurface& gamen, const GraphSegment& segment);
/// Draws gamen whole again from the lesson: the frame, then every segment drawn since, in the
/// order drawn. On a fresh surface this gives the pixels that the minutes drew one by one.
void renderTravelGraph(PictureSurface& gamen, const TravelLesson& lesson);

} // namespace lessons::travel
