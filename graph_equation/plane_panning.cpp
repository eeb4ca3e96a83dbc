// The size buttons and dragging the plane; both redraw what was shown.
#include "graph_window.h"

#include "lesson_font.h"

namespace lessons::graph_equation {

namespace {

constexpr std::array<int, 5> sizeOfButton{40, 22, 14, 250, 5};
constexpr double nearestOrigin = 40;
constexpr double farthestOrigin = 560;

double keptOnPlane(double v) {
    if (v < nearestOrigin) return nearestOrigin;
    if (v > farthestOrigin) return farthestOrigin;
    return v;
}

} // namespace

void GraphWindow::command3Click(int index) {
    if (index < 0 || index >= int(command3.size())) return;
    for (auto* b : command3)
        b->setFont(lessonFont(12));
    command3[std::size_t(index)]->setFont(lessonFont(20, true));
    pixelsPerUnit = sizeOfButton[std::size_t(index)];
    redrawShown();
}

// The draw handlers draw the plane again themselves and read their boxes again; the panel
// drawn last is replayed last, so that its line is the one left. The crossing texts come back
// only if the plane showed them for the line shown.
void GraphWindow::redrawShown() {
    const double shownSlope = slope, shownTypedIntercept = typedIntercept;
    const float shownIntercept = intercept;
    const Panel shownPanel = panelDrawnLast;
    const int crossings = crossingsOnPlane;
    drawPlane();
    panelDrawnLast = Panel::none;
    if (shownPanel == Panel::equation) {
        if (linesShown == 1) command4Click();
        if (equationShown == 1) command6Click();
    } else {
        if (equationShown == 1) command6Click();
        if (linesShown == 1) command4Click();
    }
    // Its replay stopped at an emptied box: the line stays, placed at the new scale.
    if (panelDrawnLast != shownPanel) {
        slope = shownSlope;
        intercept = shownIntercept;
        typedIntercept = shownTypedIntercept;
        panelDrawnLast = shownPanel;
        placeLine();
    }
    if (crossings == 1) printCrossings();
}

void GraphWindow::picture1MouseDown(int, int, float x, float y) {
    dragging = 1;
    lastMouseX = x;
    lastMouseY = y;
}

// The pointer position is taken even while the origin is held at a limit, so the plane
// follows again as soon as the pointer moves back.
void GraphWindow::picture1MouseMove(int, int, float x, float y) {
    if (dragging != 1) return;
    originX = keptOnPlane(originX + (x - lastMouseX));
    originY = keptOnPlane(originY + (y - lastMouseY));
    redrawShown();
    lastMouseX = x;
    lastMouseY = y;
}

void GraphWindow::picture1MouseUp(int, int, float, float) {
    dragging = 0;
}

} // namespace lessons::graph_equation
