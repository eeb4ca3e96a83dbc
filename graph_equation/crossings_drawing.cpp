/*
 * Takes the texts and their places from crossingTexts, then measures, shifts and prints them one
 * at a time, keeping nothing between calls.
 */
#include "crossings_drawing.h"

#include "crossings.h"
#include "parabola_drawing.h"
#include "plane_drawing.h"

namespace lessons::graph_equation {

namespace {

// The least move that brings [from, to] within [0, room], or puts it at 0 where it is longer.
double moveWithin(double from, double to, double room) {
    // In a room of 100, [-5, 20] moves by 5, [80, 110] by -10, and [10, 130] by -10, which keeps
    // its start in view.
    if (from < 0 || to - from > room) return -from;
    return to > room ? room - to : 0;
}

} // namespace

Color crossingTextColor(bool parabolaOnPlane) {
    return parabolaOnPlane ? parabolaColor() : planeInk;
}

void drawCrossings(PictureSurface& s, double slope, double intercept, double originX,
                   double originY, int pixelsPerUnit, Color color) {
    const TextStyle style = planeText(color);
    for (const PlacedText& t : crossingTexts(slope, intercept, originX, originY, pixelsPerUnit)) {
        QPointF at(t.x, t.y);
        const double reach = PictureSurface::printBoundsReach;
        // The bounds grow by reach on all four sides, so the shift counts that margin as ink.
        const QRectF ink = s.printBounds(at, t.text, style).adjusted(-reach, -reach, reach, reach);
        if (!ink.isEmpty()) {
            at += QPointF(moveWithin(ink.left(), ink.right(), s.width()),
                          moveWithin(ink.top(), ink.bottom(), s.height()));
        }
        s.printAt(at, t.text, style);
    }
}

} // namespace lessons::graph_equation
