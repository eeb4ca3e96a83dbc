#include "travel_graph_drawing.h"

#include "travel_lesson.h"

namespace lessons::travel {

void drawGraphFrame(PictureSurface& s) {
    const Color green = paletteColor(Palette::Green);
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

    s.drawWidth = segmentWidth;
}

void drawGraphSegment(PictureSurface& gamen, const GraphSegment& segment) {
    gamen.drawWidth = segmentWidth;
    gamen.line(lineStartGiven, segment.from.x, segment.from.y, segment.to.x, segment.to.y);
}

void renderTravelGraph(PictureSurface& gamen, const TravelLesson& lesson) {
    drawGraphFrame(gamen);
    for (const GraphSegment& segment : lesson.segments())
        drawGraphSegment(gamen, segment);
}

} // namespace lessons::travel
