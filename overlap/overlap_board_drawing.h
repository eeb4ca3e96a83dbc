#pragma once

#include "overlap_scenario.h"
#include "picture_surface.h"

namespace lessons::overlap {

/// The board's height in pixels; its width is the scenario's.
inline constexpr int boardHeight = 297;
inline constexpr Color boardBack = darkGreen;
/// The figures' outlines, which also bound the regions' fills: white, 3 pixels wide.
inline constexpr Pen outlinePen{white, 3};
/// The lines of the 1 cm grid laid over the board.
inline constexpr Pen gridPen{black, 1};

/// Gives a board surface the background of the board's design, green.
void prepareBoard(PictureSurface& board);

/// Draws the board of a position from scratch: both outlines, the coloured regions, and the
/// grid over them when it is shown.
void renderBoard(PictureSurface& board, const OverlapScenario& scenario, int movingX,
                 bool gridShown);

} // namespace lessons::overlap
