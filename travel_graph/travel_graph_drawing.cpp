#include "travel_graph_drawing.h"

#include "numbers.h"
#include "travel_lesson.h"

namespace lessons::travel {

namespace {

// The grid spans 0 to 60 minutes in 7 columns and 0 to 1200 m in 13 rows, from the origin
// where the train starts to its top-right corner.
constexpr double gridLeft = trainStart.x;
constexpr double gridBottom = trainStart.y;
constexpr double gridRight = 410;
constexpr double gridTop = 10;
constexpr double columnWidth = 50; // 10 minutes
constexpr double rowHeight = 33;   // 100 m
constexpr Color scaleInk = black;

} // namespace

void drawGraphFrame(PictureSurface& s) {
    const Pen gridPen{paletteColor(Palette::Green), 2};

    s.cls();
    for (int i = 0; i <= 12; ++i)
        s.line({gridLeft, gridBottom - rowHeight * i}, {gridRight, gridBottom - rowHeight * i},
               gridPen);
    for (int i = 0; i <= 6; ++i)
        s.line({gridLeft + columnWidth * i, gridBottom}, {gridLeft + columnWidth * i, gridTop},
               gridPen);
    s.line({gridLeft, gridBottom + 1}, {gridRight, gridBottom + 1}, gridPen);
    s.line({gridLeft - 1, gridBottom + 1}, {gridLeft - 1, gridTop}, gridPen);

    s.printAt({50, 445}, QStringLiteral("0    10  20  30  40  50  60"), {scaleInk, 23});

    // Each distance text sits 15 pixels above its grid line, where a vehicle's label would.
    const TextStyle distanceStyle{scaleInk, 21};
    for (int i = 1; i <= 6; ++i)
        s.printAt({i < 5 ? 15.0 : 0.0, gridBottom - 15 - 2 * rowHeight * i}, numberText(200.0 * i),
                  distanceStyle);

    const TextStyle unitStyle{scaleInk, 16};
    s.printAt({35, 5}, QStringLiteral("(m)"), unitStyle);
    s.printAt({390, 455}, QStringLiteral("(分)"), unitStyle);
}

void drawGraphSegment(PictureSurface& gamen, const GraphSegment& segment) {
    gamen.line({segment.from.x, segment.from.y}, {segment.to.x, segment.to.y}, segmentPen);
}

void renderTravelGraph(PictureSurface& gamen, const TravelLesson& lesson) {
    drawGraphFrame(gamen);
    for (const GraphSegment& segment : lesson.segments())
        drawGraphSegment(gamen, segment);
}

} // namespace lessons::travel
