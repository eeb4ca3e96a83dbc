/*
 * Describes one lesson to the shared overlap code through the virtual methods of OverlapScenario:
 * the run of positions, the drawing, the labels and the areas. Positions are in pixels at 30 to
 * the centimetre, and the distance x is gX() less bX(), divided by 30.
 */
#pragma once

#include "figure_regions.h"
#include "overlap_scenario.h"

#include <cstdint>

namespace lessons::overlap {

/// A right isosceles triangle EFG slides along line ℓ onto square ABCD; x is the distance
/// between the vertices B and G in cm.
class TriangleScenario : public OverlapScenario {
public:
    TriangleScenario();

    int startPosition() const override { return 50; }
    // The run of 390 pixels is 26 whole steps of 15, each half a centimetre, so stepping lands
    // exactly on the end, where x is 13.
    int endPosition() const override { return 440; }
    int stepSize() const override { return 15; }
    int unitPixels() const override { return 30; }
    std::optional<int> firstWaitFactor() const override { return std::nullopt; }

    const WindowLayout& layout() const override { return windowLayout; }

    void resetFigures() override;
    void drawOutlines(BoardCanvas& board, int movingX) const override;
    void paintRegions(BoardCanvas& board, int movingX) const override;
    // The qualified name is needed because this member hides the free function of the same name.
    QRect outlineCorners(int movingX) const override {
        return overlap::outlineCorners(places(movingX));
    }
    void placeResetLabels(BoardLabels& labels, int movingX) const override;
    void placeMovingLabels(BoardLabels& labels, int movingX, bool forward) const override;
    void drawGrid(BoardCanvas& board) const override;
    int gX(int movingX) const override { return movingX + movingSide; }
    int bX() const override { return fixedX; }
    int baseY() const override { return fixedY; }

    const GraphScale& graphScale() const override { return scale; }
    Area area(int quantity, double x) const override;

    int tableColumn(int x) const override { return 60 + 41 * x; }
    int tableShift(int x, int quantity) const override;
    std::optional<double> tableValuePoints() const override { return std::nullopt; }
    std::optional<double> tablePointsAfterValue() const override { return std::nullopt; }

    // The figure variables, set by the reset.
    int fixedX = 230;
    int fixedY = 250;
    // Six centimetres at 30 pixels each; drawGrid() counts on this for its six horizontal lines.
    std::int16_t fixedSide = 180;
    int movingY = 250;
    std::int16_t movingSide = 180;

private:
    FigurePlaces places(int movingX) const;

    // layout() and graphScale() hand out references to these two, valid only while the scenario
    // lives.
    WindowLayout windowLayout;
    GraphScale scale;
};

} // namespace lessons::overlap
