#include "overlap_graph_drawing.h"

#include "numbers.h"

namespace lessons::overlap {

namespace {

// The surface keeps its default font, in which "(cm  )" at (2, 10) leaves room for the "2"
// printed at (22, 6).
constexpr TextStyle frameText{black, 9, false};
const Pen frameGridPen{paletteColor(Palette::Green), 1};
// The curve's segments are 2 pixels wide.
constexpr int segmentWidth = 2;

void printAt(PictureSurface& s, double x, double y, const QString& text) {
    s.printAt({x, y}, text, frameText);
}

} // namespace

void drawGraphFrame(PictureSurface& s, const GraphScale& scale, bool keepDrawing) {
    if (!keepDrawing) s.cls();
    for (int i = 0; i < scale.horizontalLines; ++i) {
        const double y = graphOriginY - scale.lineStep * i;
        s.line({graphOriginX, y}, {325, y}, frameGridPen);
    }
    for (int i = 0; i < scale.verticalLines; ++i) {
        const double x = graphOriginX + scale.lineStep * i;
        s.line({x, graphOriginY}, {x, 10}, frameGridPen);
    }
    // The axes, one pixel outside the grid.
    s.line({graphOriginX - 1, graphOriginY + 1}, {325, graphOriginY + 1}, frameGridPen);
    s.line({graphOriginX - 1, graphOriginY}, {graphOriginX - 1, 10}, frameGridPen);

    for (int i = 1; i <= scale.xTexts; ++i)
        printAt(s, 29 + scale.xTextStep * i - (i > 4 ? 3 : 0), 385, numberText(2 * i));
    printAt(s, 300, 385, scale.unit);
    printAt(s, 25, 385, QStringLiteral("0"));
    for (int i = 1; i <= scale.yTexts; ++i)
        printAt(s, 15, 375 - scale.yTextStep * i, numberText(10 * i));
    printAt(s, 2, 10, QStringLiteral("(cm  )"));
    printAt(s, 22, 6, QStringLiteral("2"));
}

void drawGraphSegment(PictureSurface& s, const GraphSegment& segment) {
    s.line({segment.x1, segment.y1}, {segment.x2, segment.y2}, {segment.colour, segmentWidth});
}

void renderGraph(PictureSurface& s, const GraphScale& scale, const GraphPicture& picture) {
    s.backColor = graphBack;
    s.cls();
    // The frame is drawn in fixed colours without blending, so drawing it again over itself
    // changes nothing: once after the clear and once over each segment gives every picture.
    if (picture.framed) drawGraphFrame(s, scale, true);
    for (const GraphSegment& segment : picture.segments) {
        drawGraphSegment(s, segment);
        drawGraphFrame(s, scale, true);
    }
}

} // namespace lessons::overlap
