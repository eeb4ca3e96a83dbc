// The value table and the choice of the quantity that both panels show.
#include "color.h"
#include "numbers.h"
#include "overlap_window.h"

#include <cmath>

namespace lessons::overlap {

void OverlapWindow::drawTableColumn(bool erase) {
    PictureSurface& s = hyo->surface;
    s.foreColor = erase ? tableBack : paletteColor(0);
    const double x = shownX();
    // Half positions have no column.
    if (x != std::floor(x) || x < 0 || x > 1000) return;
    const int whole = int(x);
    const int column = scenario->tableColumn(whole);
    s.currentX = column;
    s.currentY = 25;
    s.print(numberText(x));
    s.currentX = column;
    s.currentY = 70;
    if (const auto points = scenario->tableValuePoints()) s.fontSize = *points;
    s.currentX += scenario->tableShift(whole, quantity());
    s.print(numberText(scenario->area(quantity(), x).y));
    if (const auto points = scenario->tablePointsAfterValue()) s.fontSize = *points;
}

void OverlapWindow::option1Click(int index) {
    option4.select(index);
    syokigamenClick();
    hyo->surface.cls();
    drawTableColumn(false);
    drawGraphFrame(false);
    // During auto-play the run goes on from the start, so its stop button must work again.
    if (!jidou->isEnabled()) tomeru->setEnabled(true);
}

void OverlapWindow::option4Click(int index) {
    option1.select(index);
}

} // namespace lessons::overlap
