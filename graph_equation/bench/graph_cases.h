#pragma once

// The cases of the graph explorer's benchmark, registered for one device pixel ratio. Each
// runs at every size button: size:0 to size:4 are 小, 中, 大, 最小 and 最大 (40, 22, 14, 250
// and 5 pixels to the unit).
#include "ratio_runs.h"

#include <benchmark/benchmark.h>

namespace lessons::graph_equation::bench {

inline constexpr int sizeButtons = 5;

/// The redraw of the lesson on a surface of its own, and the same drawing the plain way.
void registerSurfaceCases(int ratioPercent);
/// The redraw and one move of a drag in the window, until the window is painted.
void registerWindowCases(int ratioPercent);
/// The parabola's dots drawn the plain way with one painter, and the floor.
void registerReferenceCases(int ratioPercent);

inline void atEverySize(benchmark::internal::Benchmark* b, int ratioPercent) {
    lessons::bench::withRatio(b, ratioPercent, {{0}, {1}, {2}, {3}, {4}}, {"size"});
    b->Unit(benchmark::kMillisecond);
}

} // namespace lessons::graph_equation::bench
