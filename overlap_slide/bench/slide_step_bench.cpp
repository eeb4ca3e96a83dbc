// One step forward of the trapezoid lesson with the grid, the graph and the table shown.
#include "overlap_window.h"
#include "program.h"
#include "trapezoid_scenario.h"

#include <benchmark/benchmark.h>

using namespace lessons;
using namespace lessons::overlap;

namespace {

void BM_StepForwardWithEverythingShown(benchmark::State& state) {
    OverlapWindow window(std::make_unique<TrapezoidScenario>(), double(state.range(0)));
    window.load();
    window.check1->setValue(1);
    window.check2->setValue(1);
    window.check3->setValue(1);
    for (auto _ : state) {
        if (window.movingX == window.scenarioInUse().endPosition()) {
            state.PauseTiming();
            window.syokigamenClick();
            state.ResumeTiming();
        }
        window.susumuClick();
    }
}
BENCHMARK(BM_StepForwardWithEverythingShown)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    LessonApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
