/*
 * Draws a whole board: outlines first, since the region fills are bounded by them, then the grid
 * over the coloured regions.
 */
#include "overlap_board_drawing.h"

namespace lessons::overlap {

void prepareBoard(PictureSurface& board) {
    board.backColor = boardBack;
}

void renderBoard(PictureSurface& board, const OverlapScenario& scenario, int movingX,
                 bool gridShown) {
    BoardCanvas canvas(board);
    scenario.drawOutlines(canvas, movingX);
    scenario.paintRegions(canvas, movingX);
    if (gridShown) scenario.drawGrid(canvas);
}

} // namespace lessons::overlap
