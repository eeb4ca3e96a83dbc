/*
 * Supplies the geometry, labels, grid and area formulas for a right isosceles triangle sliding
 * over a fixed square. The triangle's position comes in as movingX on each call and is not stored
 * here, while the square's place and both side lengths are fields that resetFigures() sets.
 * Outlines, regions and labels are worked out from those same fields. Some label offsets and the
 * area formulas hold plain numbers for sides of 180 pixels, or 6 cm, so a new size has to be
 * carried into them as well.
 */
#include "triangle_scenario.h"

#include "figure_regions.h"
#include "overlap_board_drawing.h"

#include <array>

namespace lessons::overlap {

namespace {

// The shift of the y text in the table, by x (0 .. 13) and quantity.
constexpr std::array<std::array<int, 14>, 3> shifts = {{
    {0, -10, 0, -10, 0, -20, -10, -20, -10, -20, 0, 0, 10, 10},
    {-10, -20, -10, -20, -10, -10, 0, -10, 0, -10, 10, -10, 0, 0},
    {-10, -20, -10, -20, -10, -20, -10, -20, -10, -20, 0, -10, 0, 0},
}};

} // namespace

// text1Left counts fifteen to a pixel, so 8040 lands at pixel 536. The line and the image are
// placed in pixels, on y = 250, the base line that resetFigures() gives both figures.
TriangleScenario::TriangleScenario() {
    windowLayout.label1 = {QString::fromUtf16(u"点ＢとＧとの距離χ"), 4560, 240, 3510, 435, 21.75};
    windowLayout.label2 = {QStringLiteral("cm"), 9000, 360, 540, 435, 21.75};
    windowLayout.text1Left = 8040;
    windowLayout.boardWidth = 637;
    windowLayout.line1[0] = 8;
    windowLayout.line1[1] = 250;
    windowLayout.line1[2] = 624;
    windowLayout.line1[3] = 250;
    windowLayout.image1Left = 8;
    windowLayout.image1Top = 250;
    windowLayout.movingFigure = QString::fromUtf16(u"三角形ＥＦＧ");
    windowLayout.fixedFigure = QString::fromUtf16(u"正方形ＡＢＣＤ");
    scale = {20, 10, 19, 15, 20, 6, 40, QStringLiteral("(cm)"), 3, 100};
}

FigurePlaces TriangleScenario::places(int movingX) const {
    return {fixedX,  fixedY,     fixedSide,  fixedSide,      movingX,
            movingY, movingSide, movingSide, startPosition()};
}

void TriangleScenario::resetFigures() {
    fixedX = 230;
    fixedY = 250;
    fixedSide = 180;
    movingY = 250;
    movingSide = 180;
}

void TriangleScenario::drawOutlines(BoardCanvas& board, int movingX) const {
    board.cls();
    // Each outline from its lower-left corner, one side after the other.
    board.line({double(fixedX), double(fixedY)}, {double(fixedX + fixedSide), double(fixedY)},
               outlinePen);
    // Each side goes on from the end of the one before, so the order matters: (410, 250), (410,
    // 70), (230, 70) and back to (230, 250).
    board.lineBy({0, -double(fixedSide)}, outlinePen);
    board.lineBy({-double(fixedSide), 0}, outlinePen);
    board.lineBy({0, double(fixedSide)}, outlinePen);
    board.line({double(movingX), double(movingY)}, {double(movingX + movingSide), double(movingY)},
               outlinePen);
    board.lineBy({-double(movingSide), -double(movingSide)}, outlinePen);
    board.lineBy({0, double(movingSide)}, outlinePen);
}

void TriangleScenario::paintRegions(BoardCanvas& board, int movingX) const {
    paintPhaseRegions(board, places(movingX));
}

void TriangleScenario::placeResetLabels(BoardLabels& labels, int movingX) const {
    auto& v = labels.vertices;
    placeCornerLabels(labels, places(movingX));
    // With false the label of G stands one pixel further right than after a step forward.
    placeMovingVertexLabels(labels, places(movingX), false);
    moveLabel(v[7], 467, 312);
    moveLabel(v[8], 496, 312);
    v[4].fore = paletteColor(Palette::White);
    v[5].fore = paletteColor(Palette::White);
}

void TriangleScenario::placeMovingLabels(BoardLabels& labels, int movingX, bool forward) const {
    auto& v = labels.vertices;
    placeMovingVertexLabels(labels, places(movingX), forward);
    // The slanted side meets the square's left side at y = 300 - movingX, and the label stands 20
    // pixels above that. At movingX = 65 the crossing is at 235 and the label at 215.
    if (movingX > startPosition() && movingX < 230)
        moveLabel(v[7], fixedX + 5, 280 - movingX);
    else
        moveLabel(v[7], 467, 312);
    // The same for the right side, crossed at y = 480 - movingX. At exactly 230 the slanted side
    // joins two corners of the square, so both labels are parked.
    if (movingX > 230 && movingX < 410)
        moveLabel(v[8], fixedX + fixedSide + 5, 460 - movingX);
    else
        moveLabel(v[8], 496, 312);
    // No reachable position is 430: "E" and "F" are black from x = 6.5 to 12.5.
    const Color ef = movingX > 230 && movingX < 430 ? paletteColor(Palette::Black)
                                                    : paletteColor(Palette::White);
    v[4].fore = ef;
    v[5].fore = ef;
}

void TriangleScenario::drawGrid(BoardCanvas& board) const {
    // The grid's base line and height are those of the square.
    for (int i = 1; i <= 6; ++i) {
        const double y = fixedY - unitPixels() * i;
        board.line({20, y}, {20 + 600, y}, gridPen);
    }
    for (int i = 1; i <= 25; ++i) {
        // The offset of -10 puts a grid line on each upright side of the square: i = 8 gives 230
        // and i = 14 gives 410.
        const double x = -10 + unitPixels() * i;
        board.line({x, double(fixedY)}, {x, double(fixedY - fixedSide)}, gridPen);
    }
}

Area TriangleScenario::area(int quantity, double x) const {
    // The triangle has 18 cm², the square 36 cm²; every piece is drawn black.
    const double half = x * x / 2;
    if (x <= 6) return {pickQuantity(quantity, half, 18 - half, 36 - half), false};
    // The tip past the square has legs of x - 6. At x = 9 the pieces are 13.5, 4.5 and 22.5; at x
    // = 6 both formulas give 18, 0 and 18.
    if (x <= 12)
        return {pickQuantity(quantity, 6 * x - half, (x - 6) * (x - 6) / 2, half - 6 * x + 36),
                false};
    return {pickQuantity(quantity, 0, 18, 36), false};
}

int TriangleScenario::tableShift(int x, int quantity) const {
    // Checked before the casts, since a negative index would turn into a huge unsigned one.
    if (x < 0 || x > 13 || quantity < 0 || quantity > 2) return 0;
    return shifts[std::size_t(quantity)][std::size_t(x)];
}

} // namespace lessons::overlap
