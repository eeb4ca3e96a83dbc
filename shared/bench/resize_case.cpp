#include "resize_case.h"

#include "form_window.h"
#include "paint_watch.h"
#include "ratio_runs.h"

#include <cmath>

namespace lessons::bench {

void resizeToScaleThreeAndPaint(benchmark::State& state, FormWindow& window) {
    PaintWatch watch(window);
    const QSize design = window.designSize();
    const auto sizeAt = [&](double scale) {
        const double zoom = scale / runRatio();
        return QSize(int(std::lround(design.width() * zoom)),
                     int(std::lround(design.height() * zoom)));
    };
    bool large = true; // the window starts at the design size, which may be scale 3
    for (auto _ : state) {
        large = !large;
        if (!watch.paintAfter([&] { window.resize(sizeAt(large ? 3 : 2.9)); })) {
            state.SkipWithError("the window was not painted");
            break;
        }
    }
}

} // namespace lessons::bench
