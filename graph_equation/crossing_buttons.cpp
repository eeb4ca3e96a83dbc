// The two crossing buttons: the coordinates where the parabola meets the line drawn last.
#include "graph_window.h"

#include "crossings.h"

namespace lessons::graph_equation {

void GraphWindow::command5Click() {
    crossingsShown = 1;
    printCrossings();
}

void GraphWindow::command7Click() {
    rootsShown = 1;
    printCrossings();
}

// In the colour and font the plane was left with: blue after plotting, bold at 20 points.
void GraphWindow::printCrossings() {
    PictureSurface& s = picture1->surface;
    for (const PlacedText& t : crossingTexts(slope, intercept, originX, originY, pixelsPerUnit)) {
        s.currentX = t.x;
        s.currentY = t.y;
        s.print(t.text);
    }
}

} // namespace lessons::graph_equation
