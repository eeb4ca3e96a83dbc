#include "plane_picture.h"

#include "crossings_drawing.h"
#include "parabola_drawing.h"
#include "plane_drawing.h"

namespace lessons::graph_equation {

void renderPlanePicture(PictureSurface& surface, const GraphState& state) {
    preparePlaneSurface(surface);
    drawCoordinatePlane(surface, state.originX, state.originY, state.pixelsPerUnit);
    if (state.parabolaOnPlane == 1)
        drawParabola(surface, state.originX, state.originY, state.pixelsPerUnit);
    if (state.crossingsOnPlane == 1)
        drawCrossings(surface, state.slope, state.typedIntercept, state.originX, state.originY,
                      state.pixelsPerUnit, crossingTextColor(state.parabolaOnPlane == 1));
}

} // namespace lessons::graph_equation
