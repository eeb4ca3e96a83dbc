#include "plane_drawing.h"

#include "tick_numbers.h"

namespace lessons::graph_equation {

void preparePlaneSurface(PictureSurface& surface) {
    surface.backColor = planeBack;
}

void drawCoordinatePlane(PictureSurface& s, double originX, double originY, int pixelsPerUnit) {
    const int p = pixelsPerUnit;
    const double width = s.width(), height = s.height();
    const double oX = originX, oY = originY;
    const Pen axis{planeInk, 3, LineStyle::Solid};
    const Pen grid{planeInk, 1, LineStyle::Solid};
    const Pen halfUnit{planeInk, 1, LineStyle::Dotted};
    auto horizontal = [&](double y, const Pen& pen) { s.line({0, y}, {width, y}, pen); };
    auto vertical = [&](double x, const Pen& pen) { s.line({x, 0}, {x, height}, pen); };

    s.cls();
    const int n = s.width() / p;
    horizontal(oY, axis);
    vertical(oX, axis);
    // At 5 pixels per unit only every tenth line; at 250 a dotted line halfway between two.
    const double half = p / 2.0;
    for (int i = 1; i <= n; ++i) {
        const double d = double(i) * p;
        if (p != 5 || i % 10 == 0) {
            horizontal(oY + d, grid);
            vertical(oX + d, grid);
            horizontal(oY - d, grid);
            vertical(oX - d, grid);
        }
        if (p == 250) {
            horizontal(oY + d + half, halfUnit);
            vertical(oX + d + half, halfUnit);
            horizontal(oY - d + half, halfUnit);
            vertical(oX - d + half, halfUnit);
        }
    }
    if (p == 250) {
        horizontal(oY + half, halfUnit);
        vertical(oX + half, halfUnit);
    }

    const TextStyle text = planeText(planeInk);
    s.printAt({oX - 20, oY - 2}, QStringLiteral("Ｏ"), text);
    for (const PlacedText& tick : tickNumbers(p, oX, oY))
        s.printAt({tick.x, tick.y}, tick.text, text);
}

} // namespace lessons::graph_equation
