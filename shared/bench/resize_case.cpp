#include "resize_case.h"

#include "form_window.h"
#include "paint_watch.h"
#include "ratio_runs.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace lessons::bench {

namespace {

// One turn: to 2.9 and back to 3.
constexpr int resizesATurn = 2;
constexpr int turns = 40;

// First resizes timed in a process, one each in a new window.
constexpr int firstResizes = 20;

} // namespace

void resizeToScaleThreeAndPaint(benchmark::State& state, FormWindow& window) {
    PaintWatch watch(window);
    const QSize design = window.designSize();
    const auto sizeAt = [&](double scale) {
        const double zoom = scale / runRatio();
        return QSize(int(std::lround(design.width() * zoom)),
                     int(std::lround(design.height() * zoom)));
    };
    const auto resizeTo = [&](double scale) {
        return watch.paintAfter([&] { window.resize(sizeAt(scale)); });
    };
    if (!resizeTo(2.9) || !resizeTo(3)) {
        state.SkipWithError("the window was not painted");
        return;
    }
    bool large = true;
    for (auto _ : state) {
        large = !large;
        if (!resizeTo(large ? 3 : 2.9)) {
            state.SkipWithError("the window was not painted");
            break;
        }
    }
}

void firstResizeNearScaleThreeAndPaint(benchmark::State& state, FormWindow& window) {
    PaintWatch watch(window);
    const QSize design = window.designSize();
    // Each resize is one device pixel narrower or lower than the last, in this window and in
    // the ones made before it in this process, so no font pixel size and no surface size
    // repeats.
    const double stepOfScale = 1.0 / std::max(design.width(), design.height());
    static double scale = 3;
    // The first resize of the process, in milliseconds, shown with every repetition.
    static double first = 0;
    for (auto _ : state) {
        const double zoom = scale / runRatio();
        const QSize size(int(std::lround(design.width() * zoom)),
                         int(std::lround(design.height() * zoom)));
        scale -= stepOfScale;
        QElapsedTimer timer;
        timer.start();
        if (!watch.paintAfter([&] { window.resize(size); })) {
            state.SkipWithError("the window was not painted");
            break;
        }
        if (first == 0) first = double(timer.nsecsElapsed()) / 1e6;
    }
    state.counters["first_ms"] = first;
}

void firstFullScreenAndPaint(benchmark::State& state, FormWindow& window) {
    PaintWatch watch(window);
    for (auto _ : state)
        if (!watch.paintAfter([&] { window.showFullScreen(); })) {
            state.SkipWithError("the window was not painted");
            break;
        }
    state.counters["zoom"] = window.zoom() * runRatio();
}

void onceInAFreshProgram(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Repetitions(1);
}

void repeatResizeTurns(benchmark::internal::Benchmark* b) {
    b->Iterations(resizesATurn)->Repetitions(turns)->ReportAggregatesOnly(true);
}

void repeatFirstResizes(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Repetitions(firstResizes)->ReportAggregatesOnly(true);
    b->ComputeStatistics(
        "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

} // namespace lessons::bench
