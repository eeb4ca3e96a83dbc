#pragma once

#include "overlap_scenario.h"

#include <functional>
#include <memory>

namespace lessons::overlap::bench {

using ScenarioMaker = std::function<std::unique_ptr<OverlapScenario>()>;

/// One step forward of a sliding lesson with the grid, the graph and the table shown, for
/// one device pixel ratio: the lesson alone on surfaces of its own, the same to a position the
/// lesson has not drawn before, the lesson in its window, and a click on 進む in the shown
/// window until the window is painted.
void registerStepCases(int ratioPercent, const ScenarioMaker& makeScenario);

} // namespace lessons::overlap::bench
