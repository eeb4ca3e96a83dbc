// Stepping, auto-play and the grid switch of the sliding lessons.
#include "format_x.h"
#include "numbers.h"
#include "overlap_window.h"
#include "paced_wait.h"

namespace lessons::overlap {

std::int32_t OverlapWindow::speedWait(int factor) const {
    return roundToInt32(leadingNumber(combo1->text()) * factor);
}

void OverlapWindow::susumuClick() {
    movingX = std::min(movingX + scenario->stepSize(), scenario->endPosition());
    scenario->drawOutlines(kokuban->surface, movingX);
    text1->setText(
        formatX(movingX, scenario->startPosition(), scenario->stepSize(), scenario->unitPixels()));
    scenario->paintRegions(kokuban->surface, movingX);
    scenario->placeMovingLabels(label4, movingX, true);
    setLine5();
    if (check1->value() == 1) scenario->drawGrid(kokuban->surface);
    if (check3->value() == 1) drawTableColumn(false);
    plotGraphStep(false);
}

void OverlapWindow::modoruClick() {
    // While x is still the old value, the table loses that x's column, if it has one.
    if (check3->value() == 1 && movingX != scenario->startPosition()) drawTableColumn(true);
    movingX = std::max(movingX - scenario->stepSize(), scenario->startPosition());
    scenario->drawOutlines(kokuban->surface, movingX);
    text1->setText(
        formatX(movingX, scenario->startPosition(), scenario->stepSize(), scenario->unitPixels()));
    scenario->paintRegions(kokuban->surface, movingX);
    scenario->placeMovingLabels(label4, movingX, false);
    setLine5();
    if (check1->value() == 1) scenario->drawGrid(kokuban->surface);
    plotGraphStep(true);
}

void OverlapWindow::jidouClick() {
    if (autoPlayRunning) {
        // A second press starts no second loop; it takes back a stop not yet seen by the loop,
        // so the run under way goes on.
        if (stopRequested == 1) {
            stopRequested = 0;
            jidou->setEnabled(false);
        }
        return;
    }
    autoPlayRunning = true;
    if (const auto factor = scenario->firstWaitFactor()) waitPaced(speedWait(*factor), *clock);
    susumu->setEnabled(false);
    modoru->setEnabled(false);
    syokigamen->setEnabled(false);
    jidou->setEnabled(false);
    tomeru->setEnabled(true);
    while (stopRequested != 1 && movingX != scenario->endPosition()) {
        susumuClick();
        waitPaced(speedWait(20), *clock);
    }
    stopRequested = 0;
    susumu->setEnabled(true);
    modoru->setEnabled(true);
    syokigamen->setEnabled(true);
    tomeru->setEnabled(false);
    jidou->setEnabled(true);
    autoPlayRunning = false;
}

void OverlapWindow::tomeruClick() {
    stopRequested = 1;
    jidou->setEnabled(true);
}

void OverlapWindow::check1Click() {
    if (check1->value() == 1) {
        scenario->drawGrid(kokuban->surface);
    } else {
        // One step back and one forward repaint the board where it is, without the grid.
        movingX -= scenario->stepSize();
        susumuClick();
    }
}

} // namespace lessons::overlap
