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
    void addBoardControls(ControlHost& board) override;
    void addGraphControls(ControlHost& graph) override;

    void resetFigures() override;
    void drawOutlines(PictureSurface& board, int movingX) override;
    void paintRegions(PictureSurface& board, int movingX) override;
    void placeResetLabels(VertexLabels& labels, int movingX) override;
    void placeMovingLabels(VertexLabels& labels, int movingX, bool forward) override;
    void drawGrid(PictureSurface& board) override;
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

    // The dimension labels: "６cm", "８cm" below FG, "８cm" below BC, "２cm".
    Label* label8 = nullptr;
    Label* label9[2] = {nullptr, nullptr};
    Label* label10 = nullptr;
    Label* label11 = nullptr; // the legend on the graph

private:
    FigurePlaces places(int movingX) const;

    WindowLayout windowLayout;
    GraphScale scale;
};

} // namespace lessons::overlap
