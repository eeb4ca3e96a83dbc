// The two crossing buttons: the coordinates where the parabola meets the line drawn last.
#include "graph_window.h"

#include "crossings.h"

#include <algorithm>

namespace lessons::graph_equation {

void GraphWindow::command5Click() {
    crossingsShown = 1;
    printCrossings();
}

void GraphWindow::command7Click() {
    rootsShown = 1;
    printCrossings();
}

namespace {

// The least move that brings [from, to] within [0, room], or puts it at 0 where it is longer.
double moveWithin(double from, double to, double room) {
    if (from < 0 || to - from > room) return -from;
    return to > room ? room - to : 0;
}

} // namespace

// In the colour and font the plane was left with: blue after plotting, bold at 20 points. A
// text whose place beside its point runs past an edge of the plane is moved just inside it.
void GraphWindow::printCrossings() {
    PictureSurface& s = picture1->surface;
    for (const PlacedText& t :
         crossingTexts(slope, typedIntercept, originX, originY, pixelsPerUnit)) {
        s.currentX = t.x;
        s.currentY = t.y;
        const double reach = PictureSurface::printBoundsReach;
        const QRectF ink = s.printBounds(t.text).adjusted(-reach, -reach, reach, reach);
        if (!ink.isEmpty()) {
            s.currentX += moveWithin(ink.left(), ink.right(), s.width());
            s.currentY += moveWithin(ink.top(), ink.bottom(), s.height());
        }
        s.print(t.text);
    }
    crossingsOnPlane = 1;
}

} // namespace lessons::graph_equation
