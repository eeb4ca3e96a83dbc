#pragma once

#include "placed_text.h"

#include <vector>

namespace lessons::graph_equation {

/// The texts that tell where the parabola y = x² meets the line y = slope·x + intercept, placed
/// on a plane with its origin at (originX, originY): "交点はありません" at a fixed place when
/// they do not meet; otherwise the larger crossing just right of its point and the smaller one
/// well left of it, exact when the square root of the discriminant is whole and else cut to
/// two decimals (x towards zero, y downwards) and marked "…". slope and intercept are taken as
/// the decimals they were typed as: a result that those decimals put on a whole number or a
/// hundredth, and that rounding left a hair away from it, counts as lying on it. A
/// discriminant, a square or a square's height in pixels beyond double range gives no text.
std::vector<PlacedText> crossingTexts(double slope, double intercept, double originX,
                                      double originY, int pixelsPerUnit);

} // namespace lessons::graph_equation
