// The two draw buttons: the parabola y = x² as a row of dots and the line line1.
#include "graph_window.h"

#include "numbers.h"
#include "single_precision.h"

namespace lessons::graph_equation {

void GraphWindow::command4Click() {
    if (text1[0]->text().isEmpty()) return;
    takeLine(leadingNumber(text1[0]->text()), leadingNumber(text1[1]->text()));
    drawPlane();
    plotGraphs();
    command5->setEnabled(true);
    linesShown = 1;
    panelDrawnLast = Panel::twoGraphs;
}

// The line of x² + px + q = 0 is y = -px - q: its crossings with the parabola are the roots.
void GraphWindow::command6Click() {
    if (text2[0]->text().isEmpty()) return;
    const QString q = text2[1]->text();
    takeLine(-leadingNumber(text2[0]->text()), q.isEmpty() ? 0.0 : -leadingNumber(q));
    drawPlane();
    plotGraphs();
    command7->setEnabled(true);
    equationShown = 1;
    panelDrawnLast = Panel::equation;
}

void GraphWindow::takeLine(double a, double b) {
    slope = a;
    intercept = toSingle(b);
    typedIntercept = b;
}

void GraphWindow::plotGraphs() {
    PictureSurface& s = picture1->surface;
    s.foreColor = paletteColor(9);
    const double p = pixelsPerUnit;
    // Steps of 0.005 by repeated addition, as dense as the dots overlap at every size.
    for (double x = -138; x <= 138; x += 0.005) {
        const float square = float(x * x);
        const float dotX = float(originX + x * p);
        const float dotY = float(originY - square * p);
        if (plainDots)
            s.circleDirect(dotX, dotY, 1);
        else
            s.circle(dotX, dotY, 1);
    }
    parabolaOnPlane = 1;
    placeLine();
}

void GraphWindow::drawPlaneWithShownGraphs() {
    const int parabola = parabolaOnPlane;
    drawPlane();
    if (parabola == 1)
        plotGraphs();
    else
        placeLine();
}

// The line runs from x = -100 to x = 100, far beyond the plane at every size; the surface
// clips it, and an end beyond single precision is not drawn.
void GraphWindow::placeLine() {
    const double p = pixelsPerUnit, b = intercept;
    line1->setX1(toSingle(originX - 100 * p));
    line1->setY1(toSingle(originY - (-100 * slope + b) * p));
    line1->setX2(toSingle(originX + 100 * p));
    line1->setY2(toSingle(originY - (100 * slope + b) * p));
}

} // namespace lessons::graph_equation
