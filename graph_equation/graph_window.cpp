// The window's start-up, reset and quit.
#include "graph_window.h"

#include "program.h"

namespace lessons::graph_equation {

GraphWindow::GraphWindow(double devicePixelRatio)
    : FormWindow(QStringLiteral("関数のグラフと方程式 (Vossel)"), 0x008000) {
    setClientSize(919, 648);
    // The frame's top-left corner at the screen's, so the client area follows the frame.
    move(0, 0);
    createControls(devicePixelRatio);
    connectHandlers();
    setKeyboardOrder();
    text1[0]->setFocus();
}

void GraphWindow::load() {
    picture1->surface.fontSize = 20;
    pixelsPerUnit = 22;
    resetState();
    drawPlane();
    disableGraphButtons();
}

void GraphWindow::command1Click() {
    endProgram();
}

// The size of the plane stays as chosen.
void GraphWindow::command2Click() {
    resetState();
    // Emptying a box raises its change event, which enables buttons that are disabled below.
    for (auto* box : {text1[0], text1[1], text2[0], text2[1]})
        box->setText(QString());
    text1[0]->setFocus();
    line1->setEnds(104, 616, 176, 616);
    drawPlane();
    disableGraphButtons();
}

void GraphWindow::resetState() {
    originX = 300;
    originY = 300;
    slope = 0;
    intercept = 0;
    typedIntercept = 0;
    panelDrawnLast = Panel::none;
    dragging = 0;
    crossingsShown = 0;
    rootsShown = 0;
    linesShown = 0;
    equationShown = 0;
}

void GraphWindow::disableGraphButtons() {
    for (auto* b : {command4, command5, command6, command7, command8[0], command8[1]})
        b->setEnabled(false);
}

} // namespace lessons::graph_equation
