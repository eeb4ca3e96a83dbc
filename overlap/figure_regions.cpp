/*
 * Sorts a position of the moving figure into one of five phases and floods each region of that
 * phase from a seed near one of its corners. The fills stop at the colour of outlinePen, so both
 * outlines must be on the board before paintPhaseRegions runs. Heights are subtracted from the y
 * of a base, since y grows downwards. The same places give the box around both figures and the
 * label positions.
 */
#include "figure_regions.h"

#include "overlap_board_drawing.h"

namespace lessons::overlap {

namespace {

// The colours of the regions: the moving figure's part outside, the stationary figure's
// uncovered part, the overlap.
constexpr Palette outside = Palette::Cyan;
constexpr Palette uncovered = Palette::Yellow;
constexpr Palette overlap = Palette::Red;

// A fill bounded by the outlines.
void fill(BoardCanvas& board, Palette colour, double x, double y) {
    board.floodFill({x, y}, outlinePen.color, paletteColor(colour));
}

} // namespace

// The tests run from left to right, and each relies on those before it having failed. With fixedX
// 200, fixedWidth 100 and a start below 200, a movingX of 299 is still Leaving and 300 is Apart.
Phase phaseOf(const FigurePlaces& f) {
    if (f.movingX <= f.startPosition) return Phase::Start;
    if (f.movingX < f.fixedX) return Phase::Entering;
    if (f.movingX == f.fixedX) return Phase::Inside;
    if (f.movingX < f.fixedX + f.fixedWidth) return Phase::Leaving;
    return Phase::Apart;
}

void paintPhaseRegions(BoardCanvas& board, const FigurePlaces& f) {
    const int right = f.fixedX + f.fixedWidth;
    const int top = f.fixedY - f.fixedHeight;
    switch (phaseOf(f)) {
    case Phase::Start:
        fill(board, outside, f.movingX + 5, f.movingY - 5);
        fill(board, uncovered, right - 5, f.fixedY - 5);
        break;
    case Phase::Entering:
        fill(board, outside, f.movingX + 5, f.movingY - 5);
        // G is already inside BC, so a seed near C could land in the overlap; this one starts
        // below corner D instead.
        fill(board, uncovered, right - 5, top + 5);
        fill(board, overlap, f.fixedX + 3, f.fixedY - 3);
        break;
    case Phase::Inside:
        fill(board, uncovered, right - 5, top + 5);
        fill(board, overlap, f.fixedX + 3, f.fixedY - 3);
        break;
    case Phase::Leaving:
        // Where a flat top covers corner D, the second fill paints the overlap yellow and the
        // last one paints it light red again: the later fill wins.
        fill(board, outside, right + 5, f.fixedY - 5);
        fill(board, uncovered, right - 3, top + 3);
        fill(board, uncovered, f.fixedX + 3, f.fixedY - 3);
        fill(board, overlap, f.movingX + 5, f.movingY - 5);
        break;
    case Phase::Apart:
        fill(board, outside, f.movingX + 5, f.movingY - 5);
        fill(board, uncovered, right - 5, f.fixedY - 5);
        break;
    }
}

QRect outlineCorners(const FigurePlaces& f) {
    // QRect counts both corner points as inside, so a figure at x 100 that is 50 wide spans
    // columns 100 to 150, 51 in all.
    const QRect fixed(QPoint(f.fixedX, f.fixedY - f.fixedHeight),
                      QPoint(f.fixedX + f.fixedWidth, f.fixedY));
    const QRect moving(QPoint(f.movingX, f.movingY - f.movingHeight),
                       QPoint(f.movingX + f.movingWidth, f.movingY));
    return fixed.united(moving);
}

void moveLabel(LabelPlace& label, double left, double top) {
    label.left = left;
    label.top = top;
}

// Sets entries 0 to 3 only; placeMovingVertexLabels sets 4 to 6, so neither disturbs the other's
// labels.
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
