#pragma once

#include "placed_text.h"

#include <vector>

namespace lessons::graph_equation {

/// The tick numbers of the plane at one of its five sizes, with the origin at (originX,
/// originY), in the order they are printed: for each step outwards +x, -x, +y, -y. Any other
/// size has none.
std::vector<PlacedText> tickNumbers(int pixelsPerUnit, double originX, double originY);

} // namespace lessons::graph_equation
