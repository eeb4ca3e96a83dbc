#pragma once

#include "figure_regions.h"
#include "overlap_scenario.h"

#include <cstdint>

namespace lessons::overlap {

/// A right trapezoid EFG slides along line ℓ onto rectangle ABCD, 1 cm per second; x is the
/// time in seconds.
class TrapezoidScenario : public OverlapScenario {
public:
    TrapezoidScenario();

    int startPosition() const override { return 54; }
    int endPosition() const override { return 428; }
    int stepSize() const override { return 11; }
    int unitPixels() const override { return 22; }
    std::optional<int> firstWaitFactor() const override { return 40; }

    const WindowLayout& layout() const override { return windowLayout; }
    /// The dimension labels Label8 "６cm", Label9(0) "８cm" below FG, Label9(1) "８cm" below
    /// BC and Label10 "２cm", in this order.
    std::vector<ScenarioLabel> boardLabels() const override;
    /// The legend Label11 under the graph.
    std::vector<ScenarioLabel> graphLabels() const override;

    void resetFigures() override;
    void drawOutlines(BoardCanvas& board, int movingX) const override;
    void paintRegions(BoardCanvas& board, int movingX) const override;
    QRect outlineCorners(int movingX) const override {
        return overlap::outlineCorners(places(movingX));
    }
    void placeResetLabels(BoardLabels& labels, int movingX) const override;
    void placeMovingLabels(BoardLabels& labels, int movingX, bool forward) const override;
    void drawGrid(BoardCanvas& board) const override;
    int gX(int movingX) const override { return movingX + movingWidth; }
    int bX() const override { return fixedX; }
    int baseY() const override { return fixedY; }

    const GraphScale& graphScale() const override { return scale; }
    Area area(int quantity, double x) const override;

    int tableColumn(int x) const override { return 40 + 33 * x; }
    int tableShift(int x, int quantity) const override;
    std::optional<double> tableValuePoints() const override { return 12; }
    std::optional<double> tablePointsAfterValue() const override { return 14; }

    // The figure variables, set by the reset.
    int fixedX = 230;
    int fixedY = 220;
    int fixedWidth = 176;
    std::int16_t fixedHeight = 132;
    int movingY = 220;
    int movingWidth = 176;
    std::int16_t movingHeight = 132;

private:
    FigurePlaces places(int movingX) const;

    WindowLayout windowLayout;
    GraphScale scale;
};

} // namespace lessons::overlap
