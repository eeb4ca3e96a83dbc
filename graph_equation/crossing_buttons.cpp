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

// The place nearest to place at which a text of this extent lies wholly within room.
double keptWithin(double place, double extent, double room) {
    return std::clamp(place, 0.0, std::max(0.0, room - extent));
}

} // namespace

// In the colour and font the plane was left with: blue after plotting, bold at 20 points. A
// text whose place beside its point runs past an edge of the plane is moved just inside it.
void GraphWindow::printCrossings() {
    PictureSurface& s = picture1->surface;
    for (const PlacedText& t :
         crossingTexts(slope, typedIntercept, originX, originY, pixelsPerUnit)) {
        const QSizeF box = s.textSize(t.text);
        s.currentX = keptWithin(t.x, box.width(), s.width());
        s.currentY = keptWithin(t.y, box.height(), s.height());
        s.print(t.text);
    }
    crossingsOnPlane = 1;
}

} // namespace lessons::graph_equation
