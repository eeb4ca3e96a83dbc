#pragma once

#include <benchmark/benchmark.h>

namespace lessons {
class FormWindow;
}

namespace lessons::bench {

/// The window resized to and fro between 3 and 2.9 device pixels to a design pixel, each
/// time until it has painted all that the resize changed: every control placed and every
/// picture drawn again from the lesson at the new ratio. The window is shown at the run's
/// ratio and its lesson loaded.
void resizeToScaleThreeAndPaint(benchmark::State& state, FormWindow& window);

} // namespace lessons::bench
