#include "resize_case.h"

#include "form_window.h"
#include "paint_watch.h"
#include "ratio_runs.h"

#include <cmath>

namespace lessons::bench {

namespace {

// One turn: to 2.9 and back to 3.
constexpr int resizesATurn = 2;
constexpr int turns = 40;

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

void repeatResizeTurns(benchmark::internal::Benchmark* b) {
    b->Iterations(resizesATurn)->Repetitions(turns)->ReportAggregatesOnly(true);
}

} // namespace lessons::bench
