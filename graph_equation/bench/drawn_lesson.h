#pragma once

#include "graph_lesson.h"
#include "picture_surface.h"

namespace lessons::graph_equation::bench {

/// The lesson with y = x + 2 and x² + 2x - 3 = 0 drawn and their crossings printed, at a
/// size button's size, on a plane of its own at the device pixel ratio.
struct DrawnLesson {
    DrawnLesson(int sizeIndex, double ratio);

    GraphLesson lesson;
    PictureSurface plane;
};

} // namespace lessons::graph_equation::bench
