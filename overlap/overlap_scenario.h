#pragma once

#include "board_canvas.h"
#include "color.h"
#include "picture_surface.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace lessons::overlap {

/// A text of the sentence above the board: its place in twips and its point size.
struct SentenceLabel {
    QString text;
    int left, top, width, height;
    double points;
};

/// What differs between the lessons' windows.
struct WindowLayout {
    SentenceLabel label1;
    SentenceLabel label2;
    int text1Left = 0;              // twips
    int boardWidth = 0;             // pixels
    double line1[4] = {0, 0, 0, 0}; // line ℓ, board pixels: x1, y1, x2, y2
    double image1Left = 0, image1Top = 0;
    // The figures' names, as a description of the board tells them.
    QString movingFigure;
    QString fixedFigure;
};

/// Where a label stands, in the pixels of the surface that holds it, and the colour of its text.
struct LabelPlace {
    double left = 0;
    double top = 0;
    Color fore = white;
};

/// The places of the labels on the board: "A" to "I" (Label4(0) to Label4(8)), then the
/// scenario's own labels in the order of OverlapScenario::boardLabels.
struct BoardLabels {
    std::array<LabelPlace, 9> vertices;
    std::vector<LabelPlace> scenario;
};

/// A label of the scenario's own, auto-sized to its text: on a transparent background unless
/// it has one.
struct ScenarioLabel {
    QString text;
    double points;
    bool bold;
    std::optional<Color> back;
    LabelPlace place; // where it stands until the lesson moves it
};

/// The graph panel's scales and scale texts.
struct GraphScale {
    double xScale;       // pixels per unit of x
    double yScale;       // pixels per cm²
    int horizontalLines; // i = 0 .. horizontalLines - 1 at y = 380 - lineStep·i
    int verticalLines;   // i = 0 .. verticalLines - 1 at x = 35 + lineStep·i
    int lineStep;        // pixels between grid lines
    int xTexts;          // i = 1 .. xTexts, numberText(2i)
    int xTextStep;       // pixels between them
    QString unit;        // printed at (300, 385)
    int yTexts;          // i = 1 .. yTexts, numberText(10i)
    int yTextStep;       // pixels between them
};

/// The area y of a quantity at x, and whether the piece that holds x is straight.
struct Area {
    double y;
    bool straight;
};

/// The value of the chosen quantity among the three (0 overlap, 1 moving figure's rest,
/// 2 stationary figure's rest); anything else counts as the overlap.
constexpr double pickQuantity(int quantity, double overlap, double moving, double fixed) {
    return quantity == 1 ? moving : quantity == 2 ? fixed : overlap;
}

/// The figures of one sliding lesson, which the lesson shell steps, colours and tabulates.
/// Positions are board pixels; `movingX` is the shell's, handed in where it is needed.
class OverlapScenario {
public:
    virtual ~OverlapScenario() = default;

    virtual int startPosition() const = 0;
    virtual int endPosition() const = 0;
    virtual int stepSize() const = 0;
    virtual int unitPixels() const = 0;
    /// Auto-play waits speed × this many milliseconds before its first step, if there is one.
    virtual std::optional<int> firstWaitFactor() const = 0;

    virtual const WindowLayout& layout() const = 0;
    /// The scenario's own labels on the board, above the shell's; the lesson places them.
    virtual std::vector<ScenarioLabel> boardLabels() const { return {}; }
    /// The scenario's own labels on the graph surface, which stay where they are.
    virtual std::vector<ScenarioLabel> graphLabels() const { return {}; }

    /// Sets the figure variables of the start.
    virtual void resetFigures() = 0;
    /// Clears the board and draws both outlines.
    virtual void drawOutlines(BoardCanvas& board, int movingX) const = 0;
    /// Colours the regions of the phase that movingX is in.
    virtual void paintRegions(BoardCanvas& board, int movingX) const = 0;
    /// The smallest rectangle of board pixels that holds every corner of both outlines.
    virtual QRect outlineCorners(int movingX) const = 0;
    /// Places every label as the reset leaves them, the scenario's own board labels included.
    virtual void placeResetLabels(BoardLabels& labels, int movingX) const = 0;
    /// Places the labels of the moving figure and of the crossing points after a step.
    virtual void placeMovingLabels(BoardLabels& labels, int movingX, bool forward) const = 0;
    /// Draws the 1 cm grid over the board's picture.
    virtual void drawGrid(BoardCanvas& board) const = 0;
    /// The x of vertex G.
    virtual int gX(int movingX) const = 0;
    /// The x of corner B, where the segment BG starts.
    virtual int bX() const = 0;
    /// The y of line ℓ, the base of both figures.
    virtual int baseY() const = 0;

    virtual const GraphScale& graphScale() const = 0;
    /// The area of a quantity (0 overlap, 1 moving figure's rest, 2 stationary figure's rest).
    virtual Area area(int quantity, double x) const = 0;

    /// The table's column of a whole x, and the shift of its y text.
    virtual int tableColumn(int x) const = 0;
    virtual int tableShift(int x, int quantity) const = 0;
    /// The font size of the table's y text, and the size set after it, if the lesson sets them.
    virtual std::optional<double> tableValuePoints() const = 0;
    virtual std::optional<double> tablePointsAfterValue() const = 0;
};

} // namespace lessons::overlap
