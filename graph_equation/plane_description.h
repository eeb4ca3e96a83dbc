#pragma once

#include "graph_lesson.h"

#include <QString>

namespace lessons::graph_equation {

/// What the plane shows, in Japanese, for a person who hears it: its size and the part of the
/// plane in view, the parabola and the line drawn on it with their equations, and the crossing
/// texts printed, as printed. A function of the lesson's state alone, built when a screen
/// reader asks.
QString planeDescription(const GraphState& state);

} // namespace lessons::graph_equation
