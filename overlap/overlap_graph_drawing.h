#pragma once

#include "overlap_scenario.h"
#include "picture_surface.h"

#include <vector>

namespace lessons::overlap {

/// The graph surface gamen: its size in pixels and its background, in which erasing draws.
inline constexpr int graphWidth = 337;
inline constexpr int graphHeight = 417;
inline constexpr Color graphBack = 0xC0FFFF;

/// The graph's origin, x = 0 and y = 0, in pixels of the graph surface.
inline constexpr double graphOriginX = 35;
inline constexpr double graphOriginY = 380;

/// One segment of the curve, 2 pixels wide, from the pen to the point of a step; an erased
/// segment is drawn in the background colour.
struct GraphSegment {
    double x1, y1, x2, y2;
    Color colour;
};

/// What the graph surface holds since it was last cleared: whether the frame was drawn, and
/// the segments drawn and erased in order, each with the frame drawn again over it.
struct GraphPicture {
    bool framed = false;
    std::vector<GraphSegment> segments;
};

/// Draws the grid, the axes and the scale texts; with keepDrawing false it clears first.
void drawGraphFrame(PictureSurface& graph, const GraphScale& scale, bool keepDrawing);

/// Draws again the parts of the grid, the axes and the scale texts that lie within area, with
/// the pixels that drawGraphFrame(graph, scale, true) gives there. Outside area it changes
/// nothing, provided the frame was whole there: drawn, and nothing drawn over it since.
void restoreGraphFrame(PictureSurface& graph, const GraphScale& scale, const QRectF& area);

void drawGraphSegment(PictureSurface& graph, const GraphSegment& segment);
/// The area that holds every pixel that drawGraphSegment paints for segment.
QRectF graphSegmentReach(const GraphSegment& segment);

/// Draws the graph again whole on a surface of the graph's size, fresh or not: the same
/// pixels as the drawing that the picture records.
void renderGraph(PictureSurface& graph, const GraphScale& scale, const GraphPicture& picture);

} // namespace lessons::overlap
