// The time of one minute of a both-vehicle run with every check box ticked: the markers,
// two graph segments, the guides and the labels; and of drawing gamen again whole; at every
// device pixel ratio.
#include "paint_watch.h"
#include "ratio_runs.h"
#include "resize_case.h"
#include "travel_graph_drawing.h"
#include "travel_lesson.h"
#include "travel_window.h"

#include <benchmark/benchmark.h>

using namespace lessons::bench;
using namespace lessons::travel;

namespace {

constexpr TravelChecks everyBoxTicked{
    .sen = true, .iti = true, .atai2 = true, .jikan = true, .atai = true};

lessons::PictureSurface& gamenOf(TravelWindow& window) {
    return window.findChild<lessons::PictureBox*>(QStringLiteral("gamen"))->surface;
}

void tickAll(TravelWindow& window) {
    for (const char* name : {"sen", "iti", "atai2", "jikan", "atai"})
        window.findChild<lessons::CheckBox*>(QString::fromLatin1(name))->setChecked(true);
}

// The lesson alone, on a surface of its own.
void BM_LessonStepMinuteBothEveryBoxTicked(benchmark::State& state) {
    lessons::PictureSurface gamen(429, 509, runRatio(), 0xC0FFFF);
    TravelLesson lesson;
    lesson.load(gamen);
    lesson.setChecks(everyBoxTicked);
    TravelRun run = ab1Run;
    int t = 0;
    for (auto _ : state) {
        lesson.stepMinute(run, t, gamen);
        // A run starts from the empty frame: the segments recorded stay those of one run.
        if (t == lastMinute) lesson.drawTravelFrame(gamen);
        t = t == lastMinute ? 0 : t + 1;
    }
}

// The same minute in the window, which shows it in its controls.
void BM_StepMinuteBothEveryBoxTicked(benchmark::State& state) {
    TravelWindow window;
    tickAll(window);
    TravelRun run = ab1Run;
    int t = 0;
    for (auto _ : state) {
        window.lesson().stepMinute(run, t, gamenOf(window));
        // A run starts from the empty frame: the segments recorded stay those of one run.
        if (t == lastMinute) window.lesson().drawTravelFrame(gamenOf(window));
        t = t == lastMinute ? 0 : t + 1;
    }
}

TravelWindow& ticked(TravelWindow& window) {
    tickAll(window);
    return window;
}

// The same minute in the shown window until the window has painted what it changed: gamen,
// the scene's markers and guides, the minutes and the labels, as the run's pause lets it.
void BM_StepMinuteAndPaint(benchmark::State& state) {
    TravelWindow window;
    PaintWatch watch{ticked(window)};
    TravelRun run = ab1Run;
    int t = 0;
    for (auto _ : state) {
        if (!watch.paintAfter([&] { window.lesson().stepMinute(run, t, gamenOf(window)); })) {
            state.SkipWithError("the window was not painted");
            break;
        }
        if (t == lastMinute) {
            state.PauseTiming();
            watch.paintAfter([&] { window.lesson().drawTravelFrame(gamenOf(window)); });
            state.ResumeTiming();
        }
        t = t == lastMinute ? 0 : t + 1;
    }
}

void BM_ResetScreen(benchmark::State& state) {
    TravelWindow window;
    for (auto _ : state)
        window.lesson().resetScreen(gamenOf(window));
}

// gamen drawn again whole after a both-vehicle run: the frame and 122 segments.
void BM_RenderTravelGraphAfterABothRun(benchmark::State& state) {
    lessons::PictureSurface gamen(429, 509, runRatio(), 0xC0FFFF);
    TravelLesson lesson;
    lesson.setChecks({.sen = true});
    lesson.setPauseText(QStringLiteral("0"));
    lesson.requestRun(ab1Run, gamen);
    for (auto _ : state)
        renderTravelGraph(gamen, lesson);
}

// The window with a both-vehicle run drawn and every box ticked, handed to a resize case.
void inABothRun(benchmark::State& state,
                void (*resizeCase)(benchmark::State&, lessons::FormWindow&)) {
    TravelWindow window;
    tickAll(window);
    window.lesson().setPauseText(QStringLiteral("0"));
    window.lesson().requestRun(ab1Run, gamenOf(window));
    resizeCase(state, window);
}

// Resized to 3 device pixels to a design pixel and back.
void BM_ResizeToScale3AndPaint(benchmark::State& state) {
    inABothRun(state, &resizeToScaleThreeAndPaint);
}

// Resized each time to a size near 3 that it has never shown.
void BM_FirstResizeNearScale3AndPaint(benchmark::State& state) {
    inABothRun(state, &firstResizeNearScaleThreeAndPaint);
}

// The program's first full screen.
void BM_FirstFullScreenAndPaint(benchmark::State& state) {
    inABothRun(state, &firstFullScreenAndPaint);
}

void registerCases(int ratioPercent) {
    // First, while the program has shown nothing at a large size.
    auto* fullScreen =
        benchmark::RegisterBenchmark("BM_FirstFullScreenAndPaint", &BM_FirstFullScreenAndPaint);
    withRatio(fullScreen, ratioPercent);
    fullScreen->Unit(benchmark::kMicrosecond);
    onceInAFreshProgram(fullScreen);
    for (auto [name, run] :
         {// Second, while the process has shown no size near 3 but full screen.
          std::pair{"BM_FirstResizeNearScale3AndPaint", &BM_FirstResizeNearScale3AndPaint},
          {"BM_StepMinuteAndPaint", &BM_StepMinuteAndPaint},
          {"BM_LessonStepMinuteBothEveryBoxTicked", &BM_LessonStepMinuteBothEveryBoxTicked},
          {"BM_StepMinuteBothEveryBoxTicked", &BM_StepMinuteBothEveryBoxTicked},
          {"BM_ResetScreen", &BM_ResetScreen},
          {"BM_RenderTravelGraphAfterABothRun", &BM_RenderTravelGraphAfterABothRun},
          {"BM_ResizeToScale3AndPaint", &BM_ResizeToScale3AndPaint}}) {
        auto* b = benchmark::RegisterBenchmark(name, run);
        withRatio(b, ratioPercent);
        b->Unit(benchmark::kMicrosecond);
        if (run == &BM_ResizeToScale3AndPaint) repeatResizeTurns(b);
        if (run == &BM_FirstResizeNearScale3AndPaint) repeatFirstResizes(b);
    }
}

} // namespace

int main(int argc, char** argv) {
    return runAtEveryRatio(argc, argv, registerCases);
}
