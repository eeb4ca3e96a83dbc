// The surface's lines and printed texts at the run's ratio: grids of lines along rows and
// columns of the lessons' pen widths, dotted and slanted ones beside them, and a plane's tick
// numbers, each drawn twenty or so times a run.
#include "numbers.h"
#include "picture_surface.h"
#include "ratio_runs.h"
#include "runtime_cases.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <vector>

namespace lessons::bench {

namespace {

enum class LineKind { Horizontal, Vertical, Dotted, Slanted };

// Twenty lines of one kind across a 640 x 480 surface, the way the lessons draw their grids
// and outlines. With `newEnds`, every run moves the ends of the lines a pixel further, over
// more places than the surface keeps ends for, so that no end is known before: the worst case
// of a drag.
void BM_SurfaceLines(benchmark::State& state, LineKind kind, bool newEnds) {
    const int width = int(state.range(0));
    PictureSurface surface(640, 480, runRatio(), 0xC0FFFF);
    const Pen pen{0x000000, width, kind == LineKind::Dotted ? LineStyle::Dotted : LineStyle::Solid};
    constexpr int lines = 20;
    int shift = 0;
    for (auto _ : state) {
        for (int i = 0; i < lines; ++i) {
            const double at = 12 + 22 * i;
            switch (kind) {
            case LineKind::Horizontal:
            case LineKind::Dotted:
                surface.line({30, at}, {610, at}, pen);
                break;
            case LineKind::Vertical:
                surface.line({at + 100, 10.0 + shift}, {at + 100, 470.0 - shift}, pen);
                break;
            case LineKind::Slanted:
                surface.line({30, at}, {610, at + 17}, pen);
                break;
            }
        }
        benchmark::DoNotOptimize(surface.image().constBits());
        if (newEnds) shift = (shift + 1) % 200;
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

// The tick numbers of a plane at 50 pixels to the unit, bold at 20 points, printed as a redraw
// prints them: -9 to 9 along each axis. With `moving`, every run moves them a pixel further,
// as a drag of the plane does.
void BM_SurfaceTickNumbers(benchmark::State& state, bool moving) {
    PictureSurface surface(640, 480, runRatio(), 0xC0FFFF);
    std::vector<QString> texts;
    for (int i = -9; i <= 9; ++i)
        if (i != 0) texts.push_back(numberText(i));
    const TextStyle style{0x000000, 20, true};
    int shift = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            surface.printAt({20.0 + 32 * double(i) + shift, 250.0 + shift}, texts[i], style);
            surface.printAt({330.0 + shift, 10.0 + 25 * double(i) + shift}, texts[i], style);
        }
        benchmark::DoNotOptimize(surface.image().constBits());
        if (moving) shift = (shift + 1) % 40;
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(texts.size()) * 2);
}

} // namespace

void registerSurfaceCases(int ratioPercent) {
    for (auto [name, kind, newEnds] :
         {std::tuple{"BM_SurfaceHorizontalLines", LineKind::Horizontal, false},
          {"BM_SurfaceVerticalLines", LineKind::Vertical, false},
          {"BM_SurfaceVerticalLinesNewEnds", LineKind::Vertical, true},
          {"BM_SurfaceDottedLines", LineKind::Dotted, false},
          {"BM_SurfaceSlantedLines", LineKind::Slanted, false}}) {
        auto* b = benchmark::RegisterBenchmark(name, BM_SurfaceLines, kind, newEnds);
        withRatio(b, ratioPercent, {{1}, {2}, {3}, {5}}, {"width"});
        b->Unit(benchmark::kMicrosecond);
    }
    for (auto [name, moving] :
         {std::pair{"BM_SurfaceTickNumbers", false}, {"BM_SurfaceMovingTickNumbers", true}}) {
        auto* b = benchmark::RegisterBenchmark(name, BM_SurfaceTickNumbers, moving);
        withRatio(b, ratioPercent);
        b->Unit(benchmark::kMicrosecond);
    }
}

} // namespace lessons::bench
