#include "parabola_drawing.h"

namespace lessons::graph_equation {

Color parabolaColor() {
    return paletteColor(9);
}

void drawParabola(PictureSurface& surface, double originX, double originY, int pixelsPerUnit) {
    surface.foreColor = parabolaColor();
    forEachParabolaDot(originX, originY, pixelsPerUnit,
                       [&](float x, float y) { surface.circle(x, y, 1); });
}

} // namespace lessons::graph_equation
