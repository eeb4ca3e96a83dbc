#include "crossings_drawing.h"

#include "crossings.h"

namespace lessons::graph_equation {

namespace {

// The least move that brings [from, to] within [0, room], or puts it at 0 where it is longer.
double moveWithin(double from, double to, double room) {
    if (from < 0 || to - from > room) return -from;
    return to > room ? room - to : 0;
}

} // namespace

void drawCrossings(PictureSurface& s, double slope, double intercept, double originX,
                   double originY, int pixelsPerUnit) {
    for (const PlacedText& t : crossingTexts(slope, intercept, originX, originY, pixelsPerUnit)) {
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
}

} // namespace lessons::graph_equation
