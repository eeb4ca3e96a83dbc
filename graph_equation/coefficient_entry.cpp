// Typing the coefficients, Enter in the two-graphs panel, and stepping b with ▲ and ▼.
#include "graph_window.h"

#include "intercept_text.h"
#include "numbers.h"
#include "single_precision.h"

#include <algorithm>
#include <limits>

namespace lessons::graph_equation {

void GraphWindow::text1Change() {
    for (auto* b : {command4, command8[0], command8[1]})
        b->setEnabled(true);
}

void GraphWindow::text1KeyPress(int keyCode) {
    if (keyCode == 13 && command4->isEnabled()) command4->setFocus();
}

void GraphWindow::text2Change() {
    command6->setEnabled(true);
}

// Moves the line by half a unit. The plane is drawn again only to take away crossing texts,
// which then follow the stepped line if they were its own and are gone if they were the
// other panel's line.
void GraphWindow::command8Click(int index) {
    if (text1[0]->text().isEmpty()) return;
    slope = leadingNumber(text1[0]->text());
    const float b = text1[1]->text().isEmpty() ? 0.0f : toSingle(leadingNumber(text1[1]->text()));
    // Held at the largest single-precision value, so that the box keeps a number to read back.
    constexpr float largest = std::numeric_limits<float>::max();
    intercept = std::clamp(index == 0 ? b + 0.5f : b - 0.5f, -largest, largest);
    text1[1]->setText(interceptText(intercept));
    typedIntercept = leadingNumber(text1[1]->text());
    const bool crossingsFollow = crossingsOnPlane == 1 && panelDrawnLast == Panel::twoGraphs;
    panelDrawnLast = Panel::twoGraphs;
    if (crossingsOnPlane == 1) {
        drawPlaneWithShownGraphs();
        if (crossingsFollow) printCrossings();
    } else {
        placeLine();
    }
    command5->setEnabled(true);
    linesShown = 1;
}

} // namespace lessons::graph_equation
