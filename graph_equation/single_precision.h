#pragma once

#include <cmath>
#include <limits>

namespace lessons::graph_equation {

/// value rounded to single precision; magnitudes beyond its range become the infinity of
/// their sign, as IEEE rounding gives, without relying on an out-of-range conversion.
inline float toSingle(double value) {
    // The largest float plus half of its last step: from here on, rounding reaches infinity.
    constexpr double roundsToInfinity = 0x1.ffffffp127;
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (std::fabs(value) >= roundsToInfinity) return value < 0 ? -infinity : infinity;
    return float(value);
}

} // namespace lessons::graph_equation
