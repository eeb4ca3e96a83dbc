#include "overlap_board_drawing.h"

namespace lessons::overlap {

void prepareBoard(PictureSurface& board) {
    board.backColor = boardBack;
}

void renderBoard(PictureSurface& board, const OverlapScenario& scenario, int movingX,
                 bool gridShown) {
    scenario.drawOutlines(board, movingX);
    scenario.paintRegions(board, movingX);
    if (gridShown) scenario.drawGrid(board);
}

} // namespace lessons::overlap
