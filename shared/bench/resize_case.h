#pragma once

#include <benchmark/benchmark.h>

namespace lessons {
class FormWindow;
}

namespace lessons::bench {

/// The window resized to and fro between 3 and 2.9 device pixels to a design pixel, each
/// time until it has painted all that the resize changed: every control placed and every
/// picture drawn again from the lesson at the new ratio. The window is shown at the run's
/// ratio and its lesson loaded. Before the timing starts it has been shown once at each of
/// the two sizes, as a window whose full screen is turned on and off again.
void resizeToScaleThreeAndPaint(benchmark::State& state, FormWindow& window);

/// Runs a resize case as one turn to and fro many times over, so that a moment of other
/// work on the machine spoils a few turns, not the result: its median and its best.
void repeatResizeTurns(benchmark::internal::Benchmark* b);

} // namespace lessons::bench
