#include "overlap_step_cases.h"

#include "overlap_board_drawing.h"
#include "overlap_lesson.h"
#include "overlap_window.h"
#include "paint_watch.h"
#include "ratio_runs.h"
#include "resize_case.h"

#include <benchmark/benchmark.h>

using namespace lessons::bench;

namespace lessons::overlap::bench {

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

void tickEveryBox(OverlapWindow& window) {
    for (const char* box : {"check1", "check2", "check3"})
        window.findChild<CheckBox*>(QString::fromLatin1(box))->setChecked(true);
}

void stepForwardWithEverythingShown(benchmark::State& state, const ScenarioMaker& make) {
    const double ratio = runRatio();
    OverlapLesson lesson(make());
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

// The same step when its position is drawn for the first time: every run starts with a lesson
// of its own, which has drawn none of its boxes yet.
void stepForwardToAPlaceNotDrawnBefore(benchmark::State& state, const ScenarioMaker& make) {
    const double ratio = runRatio();
    std::unique_ptr<OverlapLesson> lesson;
    PictureSurface board(make()->layout().boardWidth, boardHeight, ratio, boardBack);
    PictureSurface graph(graphWidth, graphHeight, ratio, graphBack);
    PictureSurface table(tableWidth, tableHeight, ratio, tableBack);
    prepareBoard(board);
    const OverlapSurfaces surfaces{board, graph, table};
    for (auto _ : state) {
        if (!lesson || lesson->movingX() == lesson->scenario().endPosition()) {
            state.PauseTiming();
            lesson = std::make_unique<OverlapLesson>(make());
            lesson->reset(surfaces);
            lesson->setGridShown(true, surfaces);
            lesson->setGraphShown(true, graph);
            lesson->setTableShown(true, table);
            state.ResumeTiming();
        }
        lesson->stepForward(surfaces);
    }
}

void stepForwardInTheWindow(benchmark::State& state, const ScenarioMaker& make) {
    OverlapWindow window(make());
    window.load();
    tickEveryBox(window);
    stepThroughTheRun(state, window.lesson(), window.surfaces());
}

OverlapWindow& loaded(OverlapWindow& window) {
    window.load();
    tickEveryBox(window);
    return window;
}

// The click on 進む as a person makes it, and the window's paint of the board, the table, the
// graph and the labels that moved. At the end of the run 初期画面 starts it again, untimed.
void stepForwardAndPaint(benchmark::State& state, const ScenarioMaker& make) {
    OverlapWindow window(make());
    PaintWatch watch{loaded(window)};
    auto* susumu = window.findChild<CommandButton*>(QStringLiteral("susumu"));
    auto* syokigamen = window.findChild<CommandButton*>(QStringLiteral("syokigamen"));
    for (auto _ : state) {
        if (!susumu->isEnabled()) {
            state.PauseTiming();
            watch.paintAfter([&] { syokigamen->click(); });
            state.ResumeTiming();
        }
        if (!watch.paintAfter([&] { susumu->click(); })) {
            state.SkipWithError("the window was not painted");
            break;
        }
    }
}

// The window with every panel shown, eight steps in, handed to a resize case: the board, the
// graph and the table drawn again from the lesson.
void eightStepsIn(benchmark::State& state, const ScenarioMaker& make,
                  void (*resizeCase)(benchmark::State&, FormWindow&)) {
    OverlapWindow window(make());
    loaded(window);
    for (int i = 0; i < 8; ++i)
        window.findChild<CommandButton*>(QStringLiteral("susumu"))->click();
    resizeCase(state, window);
}

// Resized to 3 device pixels to a design pixel and back.
void resizeToScale3AndPaint(benchmark::State& state, const ScenarioMaker& make) {
    eightStepsIn(state, make, &resizeToScaleThreeAndPaint);
}

// The program's first full screen.
void fullScreenFirstTime(benchmark::State& state, const ScenarioMaker& make) {
    eightStepsIn(state, make, &firstFullScreenAndPaint);
}

// Resized each time to a size near 3 that it has never shown.
void firstResizeNearScale3AndPaint(benchmark::State& state, const ScenarioMaker& make) {
    eightStepsIn(state, make, &firstResizeNearScaleThreeAndPaint);
}

} // namespace

void registerStepCases(int ratioPercent, const ScenarioMaker& makeScenario) {
    // First, while the program has shown nothing at a large size.
    auto* fullScreen = benchmark::RegisterBenchmark(
        "BM_FirstFullScreenAndPaint",
        [makeScenario](benchmark::State& state) { fullScreenFirstTime(state, makeScenario); });
    withRatio(fullScreen, ratioPercent);
    fullScreen->Unit(benchmark::kMicrosecond);
    onceInAFreshProgram(fullScreen);
    for (auto [name, run] :
         {// Second, while the process has shown no size near 3 but full screen.
          std::pair{"BM_FirstResizeNearScale3AndPaint", &firstResizeNearScale3AndPaint},
          {"BM_StepForwardAndPaint", &stepForwardAndPaint},
          {"BM_StepForwardWithEverythingShown", &stepForwardWithEverythingShown},
          {"BM_StepForwardToAPlaceNotDrawnBefore", &stepForwardToAPlaceNotDrawnBefore},
          {"BM_StepForwardInTheWindow", &stepForwardInTheWindow},
          {"BM_ResizeToScale3AndPaint", &resizeToScale3AndPaint}}) {
        auto* b = benchmark::RegisterBenchmark(
            name, [run, makeScenario](benchmark::State& state) { run(state, makeScenario); });
        withRatio(b, ratioPercent);
        b->Unit(benchmark::kMicrosecond);
        if (run == &resizeToScale3AndPaint) repeatResizeTurns(b);
        if (run == &firstResizeNearScale3AndPaint) repeatFirstResizes(b);
    }
}

} // namespace lessons::overlap::bench
