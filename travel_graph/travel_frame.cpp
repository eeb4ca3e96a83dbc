// The reset screen and the empty graph on gamen.
#include "travel_window.h"

namespace lessons::travel {

void TravelWindow::resetScreen() {
    drawTravelFrame();
    nextRequested = 1;
    tugihe->setEnabled(false);
    Shape1[0]->setTop(488);
    Shape1[1]->setTop(60);
    // gamen's labels and guides are parked below its drawing area, out of sight.
    Text2->move(160, 512);
    Text3->move(208, 512);
    Text4->move(280, 512);
    Line3[0]->setEnds(40, 472, 64, 472);
    Line4[0]->setEnds(88, 472, 112, 472);
    Line3[1]->setEnds(8, 520, 32, 520);
    Line4[1]->setEnds(40, 520, 64, 520);
    Line6->setEnds(104, 520, 128, 520);
}

void TravelWindow::drawTravelFrame() {
    using lessons::lineColor;
    using lessons::lineStartGiven;
    lessons::PictureSurface& s = gamen->surface;
    const lessons::Color green = lessons::paletteColor(2);
    const int given = lineStartGiven | lineColor;

    s.cls();
    s.drawWidth = 2;
    for (int i = 0; i <= 12; ++i)
        s.line(given, 70, 440 - 33 * i, 410, 440 - 33 * i, green);
    for (int i = 0; i <= 6; ++i)
        s.line(given, 70 + 50 * i, 440, 70 + 50 * i, 10, green);
    s.line(given, 70, 441, 410, 441, green);
    s.line(given, 69, 441, 69, 10, green);

    s.fontSize = 23;
    s.currentX = 50;
    s.currentY = 445;
    s.print(QStringLiteral("0    10  20  30  40  50  60"));

    // Each distance text sits 15 pixels above its grid line, where a vehicle's label would.
    s.fontSize = 21;
    for (int i = 1; i <= 6; ++i) {
        s.currentX = i < 5 ? 15 : 0;
        s.currentY = 425 - 66 * i;
        s.print(200.0 * i);
    }

    s.fontSize = 16;
    s.currentX = 35;
    s.currentY = 5;
    s.print(QStringLiteral("(m)"));
    s.currentX = 390;
    s.currentY = 455;
    s.print(QStringLiteral("(分)"));

    // The graph's segments are drawn with this width.
    s.drawWidth = 5;
}

} // namespace lessons::travel
