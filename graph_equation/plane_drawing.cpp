#include "plane_drawing.h"

#include "tick_numbers.h"

namespace lessons::graph_equation {

namespace {

void printAt(PictureSurface& surface, const QString& text, double x, double y) {
    surface.currentX = x;
    surface.currentY = y;
    surface.print(text);
}

} // namespace

void preparePlaneSurface(PictureSurface& surface) {
    surface.backColor = planeBack;
    surface.foreColor = blue;
    surface.fillStyle = 0;
    surface.fillColor = blue;
}

void drawCoordinatePlane(PictureSurface& s, double originX, double originY, int pixelsPerUnit) {
    const int p = pixelsPerUnit;
    const double width = s.width(), height = s.height();
    const double oX = originX, oY = originY;
    auto horizontal = [&](double y) { s.line(lineStartGiven, 0, y, width, y); };
    auto vertical = [&](double x) { s.line(lineStartGiven, x, 0, x, height); };

    s.cls();
    s.foreColor = paletteColor(0);
    const int n = s.width() / p;
    s.drawWidth = 3;
    horizontal(oY);
    vertical(oX);
    s.drawWidth = 1;
    // At 5 pixels per unit only every tenth line; at 250 a dotted line halfway between two.
    const double half = p / 2.0;
    for (int i = 1; i <= n; ++i) {
        const double d = double(i) * p;
        if (p != 5 || i % 10 == 0) {
            horizontal(oY + d);
            vertical(oX + d);
            horizontal(oY - d);
            vertical(oX - d);
        }
        if (p == 250) {
            s.drawStyle = 2;
            horizontal(oY + d + half);
            vertical(oX + d + half);
            horizontal(oY - d + half);
            vertical(oX - d + half);
            s.drawStyle = 0;
        }
    }
    if (p == 250) {
        s.drawStyle = 2;
        horizontal(oY + half);
        vertical(oX + half);
        s.drawStyle = 0;
    }

    s.fontBold = true;
    printAt(s, QStringLiteral("Ｏ"), oX - 20, oY - 2);
    for (const PlacedText& tick : tickNumbers(p, oX, oY))
        printAt(s, tick.text, tick.x, tick.y);
}

} // namespace lessons::graph_equation
