#include "overlap_lesson.h"

#include "format_x.h"
#include "numbers.h"
#include "overlap_board_drawing.h"
#include "paced_wait.h"

#include <algorithm>
#include <cmath>

namespace lessons::overlap {

OverlapLesson::OverlapLesson(std::unique_ptr<OverlapScenario> scenario)
    : figures(std::move(scenario)) {
    // "A" to "I" wait below the visible board until the reset places them; "H" is black.
    for (std::size_t i = 0; i < state.labels.vertices.size(); ++i)
        state.labels.vertices[i] = {240.0 + 32 * double(i), 312, i == 7 ? black : white};
    for (const ScenarioLabel& label : figures->boardLabels())
        state.labels.scenario.push_back(label.place);
}

void OverlapLesson::notifyChanged() {
    if (changed) changed();
}

void OverlapLesson::setButton(bool ButtonStates::*button, bool enabled) {
    state.buttons.*button = enabled;
    // One change at a time: a button that loses the focus with its enabled state passes it on
    // along the buttons enabled at that moment.
    notifyChanged();
}

void OverlapLesson::writeText1(const QString& text) {
    state.text1 = text;
    ++state.text1Writes;
}

double OverlapLesson::shownX() const {
    return leadingNumber(state.text1);
}

std::int32_t OverlapLesson::speedWait(int factor) const {
    return typedWait(state.speedText, factor);
}

void OverlapLesson::reset(const OverlapSurfaces& s) {
    writeText1(QStringLiteral("0.0"));
    figures->resetFigures();
    state.movingX = figures->startPosition();
    boardRenderer.render(s.board, *figures, state.movingX, state.gridShown);
    figures->placeResetLabels(state.labels, state.movingX);
    state.plotX = graphOriginX;
    state.plotY = roundToInt16(graphOriginY -
                               figures->graphScale().yScale * figures->area(state.quantity, 0).y);
    const double base = figures->baseY();
    state.line5 = {double(figures->gX(state.movingX)), base, double(figures->bX()), base};
    setButton(&ButtonStates::tomeru, false);
}

void OverlapLesson::showStep(PictureSurface& board, bool forward) {
    writeText1(formatX(state.movingX, figures->startPosition(), figures->stepSize(),
                       figures->unitPixels()));
    boardRenderer.render(board, *figures, state.movingX, state.gridShown);
    figures->placeMovingLabels(state.labels, state.movingX, forward);
    state.line5.x1 = figures->gX(state.movingX);
    state.line5.x2 = figures->bX();
}

void OverlapLesson::stepForward(const OverlapSurfaces& s) {
    state.movingX = std::min(state.movingX + figures->stepSize(), figures->endPosition());
    showStep(s.board, true);
    if (state.tableShown) drawTableColumn(s.table, false);
    plotGraphStep(s.graph, false);
    notifyChanged();
}

void OverlapLesson::stepBack(const OverlapSurfaces& s) {
    // While x is still the old value, the table loses that x's column, if it has one.
    if (state.tableShown && state.movingX != figures->startPosition())
        drawTableColumn(s.table, true);
    state.movingX = std::max(state.movingX - figures->stepSize(), figures->startPosition());
    showStep(s.board, false);
    plotGraphStep(s.graph, true);
    notifyChanged();
}

void OverlapLesson::autoPlay(const OverlapSurfaces& s) {
    if (state.autoPlayRunning) {
        // A second press starts no second loop; it takes back a stop not yet seen by the loop,
        // so the run under way goes on, with ストップ enabled as in any run: a quantity chosen
        // after the stop had it disabled by the reset.
        if (state.stopRequested == 1) {
            state.stopRequested = 0;
            setButton(&ButtonStates::jidou, false);
            setButton(&ButtonStates::tomeru, true);
        }
        return;
    }
    state.autoPlayRunning = true;
    if (const auto factor = figures->firstWaitFactor()) {
        notifyChanged();
        waitPaced(speedWait(*factor), *clock);
    }
    setButton(&ButtonStates::susumu, false);
    setButton(&ButtonStates::modoru, false);
    setButton(&ButtonStates::syokigamen, false);
    setButton(&ButtonStates::jidou, false);
    setButton(&ButtonStates::tomeru, true);
    while (state.stopRequested != 1 && state.movingX != figures->endPosition()) {
        stepForward(s);
        waitPaced(speedWait(20), *clock);
    }
    state.stopRequested = 0;
    setButton(&ButtonStates::susumu, true);
    setButton(&ButtonStates::modoru, true);
    setButton(&ButtonStates::syokigamen, true);
    setButton(&ButtonStates::tomeru, false);
    setButton(&ButtonStates::jidou, true);
    state.autoPlayRunning = false;
}

void OverlapLesson::stop() {
    state.stopRequested = 1;
    setButton(&ButtonStates::jidou, true);
}

void OverlapLesson::setGridShown(bool shown, const OverlapSurfaces& s) {
    state.gridShown = shown;
    if (shown) {
        boardRenderer.drawGrid(s.board, *figures);
        notifyChanged();
    } else {
        // One step back and one forward repaint the board where it is, without the grid.
        state.movingX -= figures->stepSize();
        stepForward(s);
    }
}

void OverlapLesson::setGraphShown(bool shown, PictureSurface& graph) {
    state.graphShown = shown;
    if (shown) {
        graph.cls();
        drawGraphFrame(graph, false);
    }
    notifyChanged();
}

void OverlapLesson::setTableShown(bool shown, PictureSurface& table) {
    state.tableShown = shown;
    if (shown) {
        clearTable(table);
        drawTableColumn(table, false);
    }
    notifyChanged();
}

void OverlapLesson::chooseQuantity(int quantity, const OverlapSurfaces& s) {
    state.quantity = quantity;
    reset(s);
    clearTable(s.table);
    drawTableColumn(s.table, false);
    drawGraphFrame(s.graph, false);
    // During auto-play the run goes on from the start, so its stop button must work again.
    if (!state.buttons.jidou) setButton(&ButtonStates::tomeru, true);
    notifyChanged();
}

void OverlapLesson::redrawBoard(PictureSurface& board) {
    // What the renderer knew of the board it drew last holds no more.
    boardRenderer = BoardRenderer();
    boardRenderer.render(board, *figures, state.movingX, state.gridShown);
}

void OverlapLesson::clearTable(PictureSurface& table) {
    table.cls();
    state.tablePrints.clear();
}

void OverlapLesson::drawGraphFrame(PictureSurface& graph, bool keepDrawing) {
    overlap::drawGraphFrame(graph, figures->graphScale(), keepDrawing);
    if (!keepDrawing) state.graphPicture.segments.clear();
    state.graphPicture.framed = true;
}

void OverlapLesson::plotGraphStep(PictureSurface& graph, bool erase) {
    const GraphScale& scale = figures->graphScale();
    const double x = shownX();
    const Area area = figures->area(state.quantity, x);
    const double newX = graphOriginX + scale.xScale * x;
    const double newY = graphOriginY - scale.yScale * area.y;
    if (state.graphShown) {
        const Color colour = erase           ? graphBack
                             : area.straight ? paletteColor(Palette::Red)
                                             : paletteColor(Palette::Black);
        const GraphSegment segment{state.plotX, double(state.plotY), newX, newY, colour};
        drawGraphSegment(graph, segment);
        state.graphPicture.segments.push_back(segment);
        // The frame was whole before the segment: only where the segment lies can it lack.
        if (state.graphPicture.framed) restoreGraphFrame(graph, scale, graphSegmentReach(segment));
    }
    state.plotX = newX;
    state.plotY = roundToInt16(newY);
    // Drawn again over itself, a whole frame changes nothing.
    if (!state.graphPicture.framed) drawGraphFrame(graph, true);
}

void OverlapLesson::drawTableColumn(PictureSurface& table, bool erase) {
    const double x = shownX();
    // Half positions have no column.
    if (x != std::floor(x) || x < 0 || x > 1000) return;
    const int whole = int(x);
    const int column = figures->tableColumn(whole);
    const Color colour = erase ? tableBack : paletteColor(Palette::Black);
    const TablePrint xText{double(column), 25, numberText(x), state.tablePoints, colour};
    const double valuePoints = figures->tableValuePoints().value_or(state.tablePoints);
    const TablePrint yText{double(column + figures->tableShift(whole, state.quantity)), 70,
                           numberText(figures->area(state.quantity, x).y), valuePoints, colour};
    for (const TablePrint& print : {xText, yText}) {
        printTableText(table, print);
        state.tablePrints.push_back(print);
    }
    if (const auto points = figures->tablePointsAfterValue()) state.tablePoints = *points;
}

} // namespace lessons::overlap
