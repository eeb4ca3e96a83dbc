// One step forward of the triangle lesson with the grid, the graph and the table shown, at
// every device pixel ratio.
#include "overlap_step_cases.h"
#include "ratio_runs.h"
#include "triangle_scenario.h"

int main(int argc, char** argv) {
    return lessons::bench::runAtEveryRatio(argc, argv, [](int ratioPercent) {
        lessons::overlap::bench::registerStepCases(
            ratioPercent, [] { return std::make_unique<lessons::overlap::TriangleScenario>(); });
    });
}
