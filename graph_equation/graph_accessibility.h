#pragma once

#include "graph_lesson.h"
#include "live_description.h"

class QWidget;

namespace lessons::graph_equation {

/// What a screen reader tells of the explorer's window: the names of its controls, by their
/// captions or the labels around them, the panel each belongs to, and the description of the
/// plane, which follows the lesson.
class GraphAccessibility {
public:
    GraphAccessibility(QWidget& window, QWidget& picture1, const GraphLesson& lesson);

    /// After every change of the lesson.
    void update() { plane.update(); }

private:
    LiveDescription plane;
};

} // namespace lessons::graph_equation
