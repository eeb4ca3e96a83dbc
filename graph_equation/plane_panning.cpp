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

// The draw handlers draw the plane again themselves, so when both panels were drawn the
// equation's line is the one left, and both crossing buttons print its crossings.
void GraphWindow::redrawShown() {
    drawPlane();
    if (linesShown == 1) command4Click();
    if (equationShown == 1) command6Click();
    if (crossingsShown == 1) command5Click();
    if (rootsShown == 1) command7Click();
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
