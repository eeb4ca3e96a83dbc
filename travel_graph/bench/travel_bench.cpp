// The time of one minute of a both-vehicle run with every check box ticked: the markers,
// two graph segments, the guides and the labels.
#include "program.h"
#include "travel_window.h"

#include <benchmark/benchmark.h>

using namespace lessons::travel;

namespace {

void tickAll(TravelWindow& window) {
    for (auto* box : {window.sen, window.iti, window.atai2, window.jikan, window.atai})
        box->setValue(1);
}

void BM_StepMinuteBothEveryBoxTicked(benchmark::State& state) {
    TravelWindow window(double(state.range(0)));
    tickAll(window);
    TravelRun run{.vehicles = Vehicles::Both, .trainOffset = 34, .bicycleOffset = 20};
    int t = 0;
    for (auto _ : state) {
        window.stepMinute(run, t);
        t = t == lastMinute ? 0 : t + 1;
    }
}
BENCHMARK(BM_StepMinuteBothEveryBoxTicked)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same minute followed by the repaint that the run's pause lets the window do.
void BM_StepMinuteAndRepaint(benchmark::State& state) {
    TravelWindow window(1.0);
    window.show();
    tickAll(window);
    TravelRun run{.vehicles = Vehicles::Both, .trainOffset = 34, .bicycleOffset = 20};
    int t = 0;
    for (auto _ : state) {
        window.stepMinute(run, t);
        window.repaint();
        t = t == lastMinute ? 0 : t + 1;
    }
}
BENCHMARK(BM_StepMinuteAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_ResetScreen(benchmark::State& state) {
    TravelWindow window(1.0);
    for (auto _ : state)
        window.resetScreen();
}
BENCHMARK(BM_ResetScreen)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    lessons::LessonApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
