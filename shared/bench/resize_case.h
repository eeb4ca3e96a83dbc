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

/// The window resized each time to a size it has never shown, a little under 3 device pixels
/// to a design pixel and a little smaller at each resize, as the first F11 of a lesson or a
/// window edge dragged through new sizes: every text at a pixel size not drawn before, every
/// surface and picture made anew. Timed until all of it is painted.
void firstResizeNearScaleThreeAndPaint(benchmark::State& state, FormWindow& window);

/// Runs a first-resize case once in each of many windows: its median is a first visit of a
/// size; its counter first_ms is the first resize of the process near that scale, the first
/// window's, which also pays for what the process meets for the first time there.
void repeatFirstResizes(benchmark::internal::Benchmark* b);

/// The window shown full screen on the benchmarks' 4K screen, the first full screen of the
/// program, timed until it is painted: a teacher's first F11 a moment after the lesson opened.
void firstFullScreenAndPaint(benchmark::State& state, FormWindow& window);

/// Runs a case once, first of all cases in a fresh program of its own.
void onceInAFreshProgram(benchmark::internal::Benchmark* b);

/// Runs a resize case as one turn to and fro many times over, so that a moment of other
/// work on the machine spoils a few turns, not the result: its median and its best.
void repeatResizeTurns(benchmark::internal::Benchmark* b);

} // namespace lessons::bench
