#include "figure_regions.h"

namespace lessons::overlap {

namespace {

void fill(PictureSurface& board, int colour, double x, double y) {
    board.fillColor = paletteColor(colour);
    board.floodFill(x, y, board.foreColor);
}

} // namespace

Phase phaseOf(const FigurePlaces& f) {
    if (f.movingX <= f.startPosition) return Phase::Start;
    if (f.movingX < f.fixedX) return Phase::Entering;
    if (f.movingX == f.fixedX) return Phase::Inside;
    if (f.movingX < f.fixedX + f.fixedWidth) return Phase::Leaving;
    return Phase::Apart;
}

void paintPhaseRegions(PictureSurface& board, const FigurePlaces& f) {
    board.fillStyle = 0;
    const int right = f.fixedX + f.fixedWidth;
    const int top = f.fixedY - f.fixedHeight;
    switch (phaseOf(f)) {
    case Phase::Start:
        fill(board, 11, f.movingX + 5, f.movingY - 5);
        fill(board, 14, right - 5, f.fixedY - 5);
        break;
    case Phase::Entering:
        fill(board, 11, f.movingX + 5, f.movingY - 5);
        fill(board, 14, right - 5, top + 5);
        fill(board, 12, f.fixedX + 3, f.fixedY - 3);
        break;
    case Phase::Inside:
        fill(board, 14, right - 5, top + 5);
        fill(board, 12, f.fixedX + 3, f.fixedY - 3);
        break;
    case Phase::Leaving:
        // Where a flat top covers corner D, the second fill paints the overlap yellow and the
        // last one paints it light red again: the later fill wins.
        fill(board, 11, right + 5, f.fixedY - 5);
        fill(board, 14, right - 3, top + 3);
        fill(board, 14, f.fixedX + 3, f.fixedY - 3);
        fill(board, 12, f.movingX + 5, f.movingY - 5);
        break;
    case Phase::Apart:
        fill(board, 11, f.movingX + 5, f.movingY - 5);
        fill(board, 14, right - 5, f.fixedY - 5);
        break;
    }
    board.fillStyle = 1;
}

void moveLabel(LabelPlace& label, double left, double top) {
    label.left = left;
    label.top = top;
}

void placeCornerLabels(BoardLabels& labels, const FigurePlaces& f) {
    const int top = f.fixedY - f.fixedHeight - 28;
    moveLabel(labels.vertices[0], f.fixedX - 10, top);
    moveLabel(labels.vertices[1], f.fixedX - 10, f.fixedY + 3);
    moveLabel(labels.vertices[2], f.fixedX + f.fixedWidth - 10, f.fixedY + 3);
    moveLabel(labels.vertices[3], f.fixedX + f.fixedWidth - 10, top);
}

void placeMovingVertexLabels(BoardLabels& labels, const FigurePlaces& f, bool forward) {
    moveLabel(labels.vertices[4], f.movingX - 18, f.movingY - f.movingHeight + 2);
    moveLabel(labels.vertices[5], f.movingX - 18, f.movingY - 27);
    moveLabel(labels.vertices[6], f.movingX + f.movingWidth - (forward ? 10 : 9), f.movingY + 3);
}

} // namespace lessons::overlap
