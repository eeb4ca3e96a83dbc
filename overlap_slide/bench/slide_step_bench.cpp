// One step forward of the trapezoid lesson with the grid, the graph and the table shown: the
// lesson alone on surfaces of its own, and in its window, which shows the lesson after it.
#include "overlap_board_drawing.h"
#include "overlap_lesson.h"
#include "overlap_window.h"
#include "program.h"
#include "trapezoid_scenario.h"

#include <benchmark/benchmark.h>

using namespace lessons;
using namespace lessons::overlap;

namespace {

/// Steps forward on every iteration, back to the start at the end outside the timing.
void stepThroughTheRun(benchmark::State& state, OverlapLesson& lesson,
                       const OverlapSurfaces& surfaces) {
    for (auto _ : state) {
        if (lesson.movingX() == lesson.scenario().endPosition()) {
            state.PauseTiming();
            lesson.reset(surfaces);
            state.ResumeTiming();
        }
        lesson.stepForward(surfaces);
    }
}

void BM_StepForwardWithEverythingShown(benchmark::State& state) {
    const double ratio = double(state.range(0));
    OverlapLesson lesson(std::make_unique<TrapezoidScenario>());
    PictureSurface board(lesson.scenario().layout().boardWidth, boardHeight, ratio, boardBack);
    PictureSurface graph(graphWidth, graphHeight, ratio, graphBack);
    PictureSurface table(tableWidth, tableHeight, ratio, tableBack);
    prepareBoard(board);
    const OverlapSurfaces surfaces{board, graph, table};
    lesson.reset(surfaces);
    lesson.setGridShown(true, surfaces);
    lesson.setGraphShown(true, graph);
    lesson.setTableShown(true, table);
    stepThroughTheRun(state, lesson, surfaces);
}
BENCHMARK(BM_StepForwardWithEverythingShown)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_StepForwardInTheWindow(benchmark::State& state) {
    OverlapWindow window(std::make_unique<TrapezoidScenario>(), double(state.range(0)));
    window.load();
    for (const char* box : {"check1", "check2", "check3"})
        window.findChild<CheckBox*>(QString::fromLatin1(box))->setChecked(true);
    stepThroughTheRun(state, window.lesson(), window.surfaces());
}
BENCHMARK(BM_StepForwardInTheWindow)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    LessonApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
