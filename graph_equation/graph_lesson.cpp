#include "graph_lesson.h"

#include "crossings_drawing.h"
#include "intercept_text.h"
#include "numbers.h"
#include "plane_picture.h"

#include <algorithm>
#include <limits>

namespace lessons::graph_equation {

namespace {

constexpr std::array<int, 5> sizeOfButton{40, 22, 14, 250, 5};
constexpr double nearestOrigin = 40;
constexpr double farthestOrigin = 560;
constexpr LineEnds line1BelowThePlane{104, 616, 176, 616};

double keptOnPlane(double v) {
    if (v < nearestOrigin) return nearestOrigin;
    if (v > farthestOrigin) return farthestOrigin;
    return v;
}

// The grid has a line at every unit, at 5 pixels to the unit at every tenth.
double gridStep(int pixelsPerUnit) {
    return pixelsPerUnit == 5 ? 10.0 * pixelsPerUnit : pixelsPerUnit;
}

bool isBoxIndex(int index) {
    return index == 0 || index == 1;
}

} // namespace

void GraphLesson::notify() {
    if (changed) changed();
}

// Start-up, reset and the size of the plane.

void GraphLesson::load(PictureSurface& plane) {
    now.pixelsPerUnit = 22;
    resetState();
    showPicture(plane);
    disableGraphButtons();
    notify();
}

// The size of the plane stays as chosen.
void GraphLesson::reset(PictureSurface& plane) {
    resetState();
    // Emptying a box raises its change handler, which enables buttons that are disabled below.
    writeText1(0, {});
    writeText1(1, {});
    writeText2(0, {});
    writeText2(1, {});
    requestFocus(FocusRequest::Target::text1First);
    now.line1 = line1BelowThePlane;
    showPicture(plane);
    disableGraphButtons();
    notify();
}

void GraphLesson::resetState() {
    now.originX = 300;
    now.originY = 300;
    now.slope = 0;
    now.intercept = 0;
    now.typedIntercept = 0;
    now.panelDrawnLast = Panel::none;
    now.dragging = 0;
    now.crossingsShown = 0;
    now.rootsShown = 0;
    now.linesShown = 0;
    now.equationShown = 0;
    now.parabolaOnPlane = 0;
    now.crossingsOnPlane = 0;
}

void GraphLesson::disableGraphButtons() {
    now.buttons = {false, false, false, false, {false, false}};
}

void GraphLesson::chooseSize(int index, PictureSurface& plane) {
    if (index < 0 || index >= int(sizeOfButton.size())) return;
    now.chosenSize = index;
    now.pixelsPerUnit = sizeOfButton[std::size_t(index)];
    replayShown();
    showPicture(plane);
    notify();
}

// Dragging the plane.

void GraphLesson::mouseDown(float x, float y) {
    now.dragging = 1;
    now.lastMouseX = x;
    now.lastMouseY = y;
    notify();
}

// The pointer position is taken even while the origin is held at a limit, so the plane
// follows again as soon as the pointer moves back.
void GraphLesson::mouseMove(float x, float y, PictureSurface& plane) {
    if (now.dragging != 1) return;
    followPointer(x, y);
    replayShown();
    showPicture(plane);
    notify();
}

void GraphLesson::followPointer(float x, float y) {
    if (now.dragging != 1) return;
    now.originX = keptOnPlane(now.originX + (x - now.lastMouseX));
    now.originY = keptOnPlane(now.originY + (y - now.lastMouseY));
    now.lastMouseX = x;
    now.lastMouseY = y;
}

void GraphLesson::mouseUp() {
    now.dragging = 0;
    notify();
}

void GraphLesson::panByGrid(int columns, int rows, PictureSurface& plane) {
    const double step = gridStep(now.pixelsPerUnit);
    const double x = keptOnPlane(now.originX + columns * step);
    const double y = keptOnPlane(now.originY + rows * step);
    if (x == now.originX && y == now.originY) return;
    now.originX = x;
    now.originY = y;
    replayShown();
    showPicture(plane);
    notify();
}

void GraphLesson::redrawShown(PictureSurface& plane) {
    replayShown();
    showPicture(plane);
    notify();
}

// The draw handlers take their boxes again as on a click; the panel drawn last is replayed
// last, so that its line is the one left. The crossing texts come back only if the plane
// showed them for the line shown. Every replay starts from a cleared plane, so the picture
// drawn once at the end is the one the replays would leave.
void GraphLesson::replayShown() {
    const double shownSlope = now.slope, shownTypedIntercept = now.typedIntercept;
    const float shownIntercept = now.intercept;
    const Panel shownPanel = now.panelDrawnLast;
    const int crossings = now.crossingsOnPlane;
    now.parabolaOnPlane = 0;
    now.crossingsOnPlane = 0;
    now.panelDrawnLast = Panel::none;
    if (shownPanel == Panel::equation) {
        if (now.linesShown == 1) takeLines();
        if (now.equationShown == 1) takeEquation();
    } else {
        if (now.equationShown == 1) takeEquation();
        if (now.linesShown == 1) takeLines();
    }
    // Its replay stopped at an emptied box: the line stays, placed at the new scale.
    if (now.panelDrawnLast != shownPanel) {
        now.slope = shownSlope;
        now.intercept = shownIntercept;
        now.typedIntercept = shownTypedIntercept;
        now.panelDrawnLast = shownPanel;
        placeLine();
    }
    now.crossingsOnPlane = crossings;
}

// The two draw buttons and the two crossing buttons.

void GraphLesson::drawLines(PictureSurface& plane) {
    if (!takeLines()) return;
    showPicture(plane);
    notify();
}

void GraphLesson::drawEquation(PictureSurface& plane) {
    if (!takeEquation()) return;
    showPicture(plane);
    notify();
}

bool GraphLesson::takeLines() {
    if (now.text1[0].isEmpty()) return false;
    takeGraphs(leadingNumber(now.text1[0]), leadingNumber(now.text1[1]), Panel::twoGraphs);
    now.buttons.command5 = true;
    now.linesShown = 1;
    return true;
}

// The line of x² + px + q = 0 is y = -px - q: its crossings with the parabola are the roots.
bool GraphLesson::takeEquation() {
    if (now.text2[0].isEmpty()) return false;
    const QString& q = now.text2[1];
    takeGraphs(-leadingNumber(now.text2[0]), q.isEmpty() ? 0.0 : -leadingNumber(q),
               Panel::equation);
    now.buttons.command7 = true;
    now.equationShown = 1;
    return true;
}

void GraphLesson::takeGraphs(double a, double b, Panel panel) {
    now.slope = a;
    now.intercept = toSingle(b);
    now.typedIntercept = b;
    now.panelDrawnLast = panel;
    now.parabolaOnPlane = 1;
    now.crossingsOnPlane = 0;
    placeLine();
}

void GraphLesson::printLineCrossings(PictureSurface& plane) {
    now.crossingsShown = 1;
    printCrossings(plane);
    notify();
}

void GraphLesson::printRoots(PictureSurface& plane) {
    now.rootsShown = 1;
    printCrossings(plane);
    notify();
}

// In the parabola's colour once it is plotted, else in the plane's.
void GraphLesson::printCrossings(PictureSurface& plane) {
    drawCrossings(plane, now.slope, now.typedIntercept, now.originX, now.originY, now.pixelsPerUnit,
                  crossingTextColor(now.parabolaOnPlane == 1));
    now.crossingsOnPlane = 1;
}

// The plane, the parabola and the line.

// The whole picture of the state, drawn at once: a handler works out what the plane shows
// before it draws, so no picture of a step on the way is drawn. The axis names follow it.
void GraphLesson::showPicture(PictureSurface& plane) {
    renderPlanePicture(plane, now);
    ++now.planeDrawings;
    now.axisNames = {now.originX + 4, now.originY + 28};
}

// The line runs from x = -100 to x = 100, far beyond the plane at every size; the surface
// clips it, and an end beyond single precision is not drawn.
void GraphLesson::placeLine() {
    const double oX = now.originX, oY = now.originY, p = now.pixelsPerUnit, b = now.intercept;
    now.line1 = {toSingle(oX - 100 * p), toSingle(oY - (-100 * now.slope + b) * p),
                 toSingle(oX + 100 * p), toSingle(oY - (100 * now.slope + b) * p)};
}

// Typing the coefficients, Enter in the two-graphs panel, and stepping b with ▲ and ▼.

void GraphLesson::setText1(int index, const QString& text) {
    if (!isBoxIndex(index) || now.text1[std::size_t(index)] == text) return;
    writeText1(index, text);
    notify();
}

void GraphLesson::setText2(int index, const QString& text) {
    if (!isBoxIndex(index) || now.text2[std::size_t(index)] == text) return;
    writeText2(index, text);
    notify();
}

void GraphLesson::writeText1(int index, const QString& text) {
    QString& box = now.text1[std::size_t(index)];
    if (box == text) return;
    box = text;
    text1Change();
}

void GraphLesson::writeText2(int index, const QString& text) {
    QString& box = now.text2[std::size_t(index)];
    if (box == text) return;
    box = text;
    text2Change();
}

void GraphLesson::text1Change() {
    now.buttons.command4 = true;
    now.buttons.command8 = {true, true};
}

void GraphLesson::text2Change() {
    now.buttons.command6 = true;
}

void GraphLesson::text1KeyPress(Qt::Key key) {
    if (key != Qt::Key_Enter || !now.buttons.command4) return;
    requestFocus(FocusRequest::Target::command4);
    notify();
}

void GraphLesson::requestFocus(FocusRequest::Target target) {
    now.focus.target = target;
    ++now.focus.count;
}

// Moves the line by half a unit. The plane is drawn again only to take away crossing texts,
// which then follow the stepped line if they were its own and are gone if they were the
// other panel's line.
void GraphLesson::stepIntercept(int index, PictureSurface& plane) {
    if (now.text1[0].isEmpty()) return;
    now.slope = leadingNumber(now.text1[0]);
    const float b = now.text1[1].isEmpty() ? 0.0f : toSingle(leadingNumber(now.text1[1]));
    // Held at the largest single-precision value, so that the box keeps a number to read back.
    constexpr float largest = std::numeric_limits<float>::max();
    now.intercept = std::clamp(index == 0 ? b + 0.5f : b - 0.5f, -largest, largest);
    writeText1(1, interceptText(now.intercept));
    now.typedIntercept = leadingNumber(now.text1[1]);
    const bool crossingsFollow =
        now.crossingsOnPlane == 1 && now.panelDrawnLast == Panel::twoGraphs;
    now.panelDrawnLast = Panel::twoGraphs;
    placeLine();
    if (now.crossingsOnPlane == 1) {
        now.crossingsOnPlane = crossingsFollow ? 1 : 0;
        showPicture(plane);
    }
    now.buttons.command5 = true;
    now.linesShown = 1;
    notify();
}

} // namespace lessons::graph_equation
