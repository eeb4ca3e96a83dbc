// The graph panel: the frame, and the curve that grows and shrinks by one segment a step.
#include "color.h"
#include "numbers.h"
#include "overlap_window.h"

namespace lessons::overlap {

namespace {

constexpr double originX = 35;
constexpr double originY = 380;

void printAt(PictureSurface& s, double x, double y, const QString& text) {
    s.currentX = x;
    s.currentY = y;
    s.print(text);
}

} // namespace

// With keepDrawing true the frame goes over what is there, so the curve stays.
void OverlapWindow::drawGraphFrame(bool keepDrawing) {
    PictureSurface& s = gamen->surface;
    const GraphScale& scale = scenario->graphScale();
    s.drawWidth = 1;
    if (!keepDrawing) s.cls();
    const Color grid = paletteColor(2);
    for (int i = 0; i < scale.horizontalLines; ++i) {
        const double y = originY - scale.lineStep * i;
        s.line(lineStartGiven | lineColor, 35, y, 325, y, grid);
    }
    for (int i = 0; i < scale.verticalLines; ++i) {
        const double x = originX + scale.lineStep * i;
        s.line(lineStartGiven | lineColor, x, 380, x, 10, grid);
    }
    // The axes lie one pixel outside the grid: 34 is originX - 1 and 381 is originY + 1.
    s.line(lineStartGiven | lineColor, 34, 381, 325, 381, grid);
    s.line(lineStartGiven | lineColor, 34, 380, 34, 10, grid);

    s.foreColor = paletteColor(0);
    // From the fifth text on the number has two digits (i = 5 prints 10), so it starts 3 pixels
    // further left.
    for (int i = 1; i <= scale.xTexts; ++i)
        printAt(s, 29 + scale.xTextStep * i - (i > 4 ? 3 : 0), 385, numberText(2 * i));
    printAt(s, 300, 385, scale.unit);
    printAt(s, 25, 385, QStringLiteral("0"));
    for (int i = 1; i <= scale.yTexts; ++i)
        printAt(s, 15, 375 - scale.yTextStep * i, numberText(10 * i));
    printAt(s, 2, 10, QStringLiteral("(cm  )"));
    printAt(s, 22, 6, QStringLiteral("2"));
}

// The segment runs from the pen to the point of the x shown now, so x must change before the call.
void OverlapWindow::plotGraphStep(bool erase) {
    PictureSurface& s = gamen->surface;
    const GraphScale& scale = scenario->graphScale();
    s.foreColor = erase ? graphBack : paletteColor(0);
    s.drawWidth = 2;
    const double x = shownX();
    const Area area = scenario->area(quantity(), x);
    const double newX = originX + scale.xScale * x;
    const double newY = originY - scale.yScale * area.y;
    if (!erase && area.straight) s.foreColor = paletteColor(12);
    // Without the tick nothing is drawn, yet the pen still moves below, so a later tick goes on
    // from the current point.
    if (check2->value() == 1) s.line(lineStartGiven, plotX, plotY, newX, newY);
    plotX = newX;
    // The next segment starts at a whole height: 200.4 is kept as 200.
    plotY = roundToInt16(newY);
    // The segment, drawn or erased, may cover grid lines or texts, so the frame is laid over it
    // again.
    drawGraphFrame(true);
}

} // namespace lessons::overlap
