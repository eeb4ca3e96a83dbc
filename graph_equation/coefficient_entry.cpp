// Typing the coefficients, Enter in the two-graphs panel, and stepping b with ▲ and ▼.
#include "graph_window.h"

#include "intercept_text.h"
#include "numbers.h"
#include "single_precision.h"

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

// Moves the line by half a unit without redrawing the plane, so texts printed for the
// former line stay beside it.
void GraphWindow::command8Click(int index) {
    if (text1[0]->text().isEmpty()) return;
    slope = leadingNumber(text1[0]->text());
    const float b = text1[1]->text().isEmpty() ? 0.0f : toSingle(leadingNumber(text1[1]->text()));
    intercept = index == 0 ? b + 0.5f : b - 0.5f;
    text1[1]->setText(interceptText(intercept));
    placeLine();
    command5->setEnabled(true);
    linesShown = 1;
}

} // namespace lessons::graph_equation
