#include "plane_picture.h"

#include "crossings_drawing.h"
#include "parabola_drawing.h"
#include "plane_drawing.h"

namespace lessons::graph_equation {

// The crossing texts take the pen the plane or the parabola left, as they did when printed.
void renderPlanePicture(PictureSurface& surface, const GraphState& state) {
    preparePlaneSurface(surface);
    surface.fontSize = 20;
    drawCoordinatePlane(surface, state.originX, state.originY, state.pixelsPerUnit);
    if (state.parabolaOnPlane == 1)
        drawParabola(surface, state.originX, state.originY, state.pixelsPerUnit);
    if (state.crossingsOnPlane == 1)
        drawCrossings(surface, state.slope, state.typedIntercept, state.originX, state.originY,
                      state.pixelsPerUnit);
}

} // namespace lessons::graph_equation
