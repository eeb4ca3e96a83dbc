// The time of one minute of a both-vehicle run with every check box ticked: the markers,
// two graph segments, the guides and the labels; and of drawing gamen again whole.
#include "program.h"
#include "travel_graph_drawing.h"
#include "travel_lesson.h"
#include "travel_window.h"

#include <benchmark/benchmark.h>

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
    lessons::PictureSurface gamen(429, 509, double(state.range(0)), 0xC0FFFF);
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
BENCHMARK(BM_LessonStepMinuteBothEveryBoxTicked)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same minute in the window, which shows it in its controls.
void BM_StepMinuteBothEveryBoxTicked(benchmark::State& state) {
    TravelWindow window(double(state.range(0)));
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
BENCHMARK(BM_StepMinuteBothEveryBoxTicked)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same minute followed by the repaint that the run's pause lets the window do.
void BM_StepMinuteAndRepaint(benchmark::State& state) {
    TravelWindow window(1.0);
    window.show();
    tickAll(window);
    TravelRun run = ab1Run;
    int t = 0;
    for (auto _ : state) {
        window.lesson().stepMinute(run, t, gamenOf(window));
        window.repaint();
        if (t == lastMinute) window.lesson().drawTravelFrame(gamenOf(window));
        t = t == lastMinute ? 0 : t + 1;
    }
}
BENCHMARK(BM_StepMinuteAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_ResetScreen(benchmark::State& state) {
    TravelWindow window(1.0);
    for (auto _ : state)
        window.lesson().resetScreen(gamenOf(window));
}
BENCHMARK(BM_ResetScreen)->Unit(benchmark::kMicrosecond);

// gamen drawn again whole after a both-vehicle run: the frame and 122 segments.
void BM_RenderTravelGraphAfterABothRun(benchmark::State& state) {
    lessons::PictureSurface gamen(429, 509, double(state.range(0)), 0xC0FFFF);
    TravelLesson lesson;
    lesson.setChecks({.sen = true});
    lesson.setPauseText(QStringLiteral("0"));
    lesson.requestRun(ab1Run, gamen);
    for (auto _ : state)
        renderTravelGraph(gamen, lesson);
}
BENCHMARK(BM_RenderTravelGraphAfterABothRun)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    lessons::LessonApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
