/*
 * Supplies the figures, labels, grid, area formulas and table shifts for a trapezoid that slides
 * over a rectangle. resetFigures() sets the sizes and places in board pixels, and places() joins
 * them with the current movingX for the code that paints regions and places labels. At 22 pixels
 * to the centimetre, the time x is (movingX - 54) / 22. The area formulas and the label limits
 * hold these sizes as plain numbers, so a change in resetFigures() has to be carried over to them.
 */
#include "trapezoid_scenario.h"

#include "figure_regions.h"
#include "overlap_board_drawing.h"

#include <array>

namespace lessons::overlap {

namespace {

// The shift of the y text in the table, by x (0 .. 17) and quantity.
constexpr std::array<std::array<int, 18>, 3> shifts = {{
    {0, -10, 0, -10, 0, -10, -5, -5, -5, -10, 0, -5, 0, -5, 5, 10, 10, 10},
    {0, -10, 0, -10, 0, -10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, -10, -5, -10, 0, -10, 0, 0, 0, -10, 0, 0, 5, 0, 5, 0, 0, 0},
}};

} // namespace

TrapezoidScenario::TrapezoidScenario() {
    windowLayout.label1 = {QString::fromUtf16(u"秒速１cmで移動してχ"), 4560, 240, 3420, 360, 18};
    windowLayout.label2 = {QString::fromUtf16(u"秒後"), 8880, 300, 720, 360, 18};
    // The text box starts where label1 ends: 4560 + 3420 = 7980.
    windowLayout.text1Left = 7980;
    windowLayout.boardWidth = 633;
    windowLayout.line1[0] = 16;
    windowLayout.line1[1] = 220;
    windowLayout.line1[2] = 616;
    windowLayout.line1[3] = 220;
    windowLayout.image1Left = 16;
    windowLayout.image1Top = 224;
    windowLayout.movingFigure = QString::fromUtf16(u"台形");
    windowLayout.fixedFigure = QString::fromUtf16(u"長方形ＡＢＣＤ");
    scale = {15, 7.5, 25, 20, 15, 8, 30, QString::fromUtf16(u"(秒)"), 4, 75};
}

// The places given here are only 0, 0. placeResetLabels() moves the labels by their index in this
// list, so the order must stay as it is.
std::vector<ScenarioLabel> TrapezoidScenario::boardLabels() const {
    std::vector<ScenarioLabel> labels;
    for (const char16_t* text : {u"６cm", u"８cm", u"８cm", u"２cm"})
        labels.push_back({QString::fromUtf16(text), 12, true, darkGreen, {0, 0, white}});
    return labels;
}

// The legend explains the flag that area() returns with each value: black for false, a parabola,
// and red for true, a straight piece.
std::vector<ScenarioLabel> TrapezoidScenario::graphLabels() const {
    return {{QString::fromUtf16(u"黒線は，放物線　　赤線は，直線"),
             9.75,
             false,
             std::nullopt,
             {72, 400, 0x004040}}};
}

FigurePlaces TrapezoidScenario::places(int movingX) const {
    return {fixedX,  fixedY,      fixedWidth,   fixedHeight,    movingX,
            movingY, movingWidth, movingHeight, startPosition()};
}

void TrapezoidScenario::resetFigures() {
    fixedX = 230;
    fixedY = 220;
    fixedWidth = 176;
    fixedHeight = 132;
    movingY = 220;
    movingWidth = 176;
    movingHeight = 132;
}

// lineBy() goes on from the end of the line before, so the sides must be drawn in this order.
void TrapezoidScenario::drawOutlines(BoardCanvas& board, int movingX) const {
    board.cls();
    // Each outline from its lower-left corner, one side after the other.
    board.line({double(fixedX), double(fixedY)}, {double(fixedX + fixedWidth), double(fixedY)},
               outlinePen);
    board.lineBy({0, -double(fixedHeight)}, outlinePen);
    board.lineBy({-double(fixedWidth), 0}, outlinePen);
    board.lineBy({0, double(fixedHeight)}, outlinePen);
    board.line({double(movingX), double(movingY)}, {double(movingX + movingWidth), double(movingY)},
               outlinePen);
    // Equal steps across and up give the slanted side its 45 degrees. The top is then 176 - 132 =
    // 44 pixels long, or 2 cm, and the last side ends at the lower-left corner again.
    board.lineBy({-double(movingHeight), -double(movingHeight)}, outlinePen);
    board.lineBy({double(movingHeight - movingWidth), 0}, outlinePen);
    board.lineBy({0, double(movingHeight)}, outlinePen);
}

void TrapezoidScenario::paintRegions(BoardCanvas& board, int movingX) const {
    paintPhaseRegions(board, places(movingX));
}

void TrapezoidScenario::placeResetLabels(BoardLabels& labels, int movingX) const {
    auto& v = labels.vertices;
    placeCornerLabels(labels, places(movingX));
    placeMovingVertexLabels(labels, places(movingX), false);
    // Row 320 is below the visible board. The two labels wait there until their crossing points
    // exist.
    moveLabel(v[7], 467, 320);
    moveLabel(v[8], 496, 320);
    // A run may have left these two letters black, so the reset sets their colour again.
    v[4].fore = paletteColor(Palette::White);
    v[5].fore = paletteColor(Palette::White);
    auto& dimensions = labels.scenario;
    // at() throws if the list from boardLabels() has fewer than four entries.
    moveLabel(dimensions.at(0), 10, 140);
    moveLabel(dimensions.at(3), 60, 50);
    moveLabel(dimensions.at(1), 100, 260);
    moveLabel(dimensions.at(2), 300, 260);
}

void TrapezoidScenario::placeMovingLabels(BoardLabels& labels, int movingX, bool forward) const {
    auto& v = labels.vertices;
    placeMovingVertexLabels(labels, places(movingX), forward);
    // Until x = 6 (54 + 132 = 186) the slanted side crosses the rectangle's left side, movingX -
    // 54 pixels above the base. The label moves up with that point: at movingX = 98 the crossing
    // is at 176 and the label's top at 162.
    if (movingX > startPosition() && movingX < 186)
        moveLabel(v[7], fixedX + 5, fixedY + 40 - movingX);
    else
        moveLabel(v[7], 467, 320);
    // The same for the right side between x = 8 (230) and x = 14 (362). At movingX = 252 the
    // crossing is at 198 and the label's top at 183.
    if (movingX > 230 && movingX < 362)
        moveLabel(v[8], fixedX + fixedWidth + 6, fixedY + 215 - movingX);
    else
        moveLabel(v[8], 496, 320);
    const Color ef = movingX > 230 && movingX < 428 ? paletteColor(Palette::Black)
                                                    : paletteColor(Palette::White);
    v[4].fore = ef;
    v[5].fore = ef;
}

void TrapezoidScenario::drawGrid(BoardCanvas& board) const {
    for (int i = 1; i <= 6; ++i) {
        const double y = fixedY - unitPixels() * i;
        board.line({10, y}, {10 + 595, y}, gridPen);
    }
    // The columns stand at 10, 32, 54 and so on, so they meet the start position 54 and the
    // rectangle's sides at 230 and 406.
    for (int i = 1; i <= 28; ++i) {
        const double x = -12 + unitPixels() * i;
        board.line({x, double(fixedY)}, {x, double(fixedY - fixedHeight)}, gridPen);
    }
}

// Quantity 0 is the overlap, 1 the rest of the trapezoid and 2 the rest of the rectangle. The
// overlap is a growing triangle up to x = 6, then gains 6 cm² per second until the trapezoid is
// wholly inside at x = 8. After that the tip leaves on the right, 30 - (x - 8)² / 2, and from x =
// 14 to 16 the rest follows. Neighbouring pieces agree at their limits: both give 18 at x = 6 and
// 12 at x = 14.
Area TrapezoidScenario::area(int quantity, double x) const {
    // The trapezoid has 30 cm², the rectangle 48 cm²; the pieces between the corners' times
    // are parabolas or straight.
    const double half = x * x / 2;
    if (x <= 6) return {pickQuantity(quantity, half, 30 - half, 48 - half), false};
    if (x <= 8) return {pickQuantity(quantity, 6 * x - 18, 48 - 6 * x, 66 - 6 * x), true};
    if (x <= 14)
        return {pickQuantity(quantity, -half + 8 * x - 2, half - 8 * x + 32, half - 8 * x + 50),
                false};
    if (x <= 16) return {pickQuantity(quantity, 96 - 6 * x, 6 * x - 66, 6 * x - 48), true};
    return {pickQuantity(quantity, 0, 30, 48), true};
}

int TrapezoidScenario::tableShift(int x, int quantity) const {
    // Checked before the casts, since a negative index would turn into a huge one.
    if (x < 0 || x > 17 || quantity < 0 || quantity > 2) return 0;
    return shifts[std::size_t(quantity)][std::size_t(x)];
}

} // namespace lessons::overlap
