#pragma once

#include "overlap_scenario.h"
#include "picture_surface.h"

namespace lessons::overlap {

/// The board's height in pixels; its width is the scenario's.
inline constexpr int boardHeight = 297;
inline constexpr Color boardBack = darkGreen;

/// Gives a board surface the colours and the pen of the board's design: green, with white
/// outlines 3 pixels wide.
void prepareBoard(PictureSurface& board);

/// Draws the board of a position from scratch: both outlines, the coloured regions, and the
/// grid over them when it is shown.
void renderBoard(PictureSurface& board, const OverlapScenario& scenario, int movingX,
                 bool gridShown);

} // namespace lessons::overlap
