#include "parabola_drawing.h"

namespace lessons::graph_equation {

Color parabolaColor() {
    return paletteColor(Palette::Blue);
}

Pen parabolaPen() {
    return {parabolaColor(), 1, LineStyle::Solid};
}

void drawParabola(PictureSurface& surface, double originX, double originY, int pixelsPerUnit) {
    const Pen outline = parabolaPen();
    const Color fill = parabolaColor();
    forEachParabolaDot(originX, originY, pixelsPerUnit, [&](float x, float y) {
        surface.circle({x, y}, 1, outline, fill);
    });
}

} // namespace lessons::graph_equation
