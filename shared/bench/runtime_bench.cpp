// The processor time of a paced wait against busy polling, a full-surface Cls and flood fill
// against merely writing that many pixels, and the surface's lines and printed texts.
#include "numbers.h"
#include "paced_wait.h"
#include "picture_surface.h"
#include "program.h"
#include "ratio_runs.h"
#include "runtime_cases.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <vector>

namespace lessons::bench {

namespace {

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void reportShare(benchmark::State& state, double cpu, double wall) {
    state.counters["cpu_share_percent"] = 100.0 * cpu / wall;
}

void BM_WaitPaced2s(benchmark::State& state) {
    for (auto _ : state) {
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = processSeconds();
        waitPaced(2000);
        const double cpu = processSeconds() - cpuStart;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        reportShare(state, cpu, wall);
    }
}

// What the wait would cost if it polled the counter and the events without ever sleeping.
void BM_BusyPoll2s(benchmark::State& state) {
    for (auto _ : state) {
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = processSeconds();
        const auto start = tickCount();
        while (tickCount() - start < 2000u)
            pumpEvents();
        const double cpu = processSeconds() - cpuStart;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        reportShare(state, cpu, wall);
    }
}

// The board of the sliding lessons: 633 x 297 pixels.
void BM_ClsAndFloodFill(benchmark::State& state) {
    const double ratio = runRatio();
    PictureSurface surface(633, 297, ratio, 0x008000);
    Color fill = 0x0000FF;
    for (auto _ : state) {
        surface.cls();
        surface.floodFill({10, 10}, 0xFFFFFF, fill);
        benchmark::DoNotOptimize(surface.image().constBits());
        fill ^= 0x00FF00;
    }
    state.counters["pixels"] = double(surface.image().width()) * surface.image().height();
}

// The floor: writing every pixel of the kept image once for Cls and once for the fill.
void BM_WriteSurfacePixelsTwice(benchmark::State& state) {
    const double ratio = runRatio();
    std::vector<std::uint32_t> pixels(std::size_t(633 * ratio) * std::size_t(297 * ratio));
    std::uint32_t value = 0xFF008000;
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), value);
        benchmark::ClobberMemory();
        std::fill(pixels.begin(), pixels.end(), value ^ 0xFF);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
        value ^= 0x0000FF00;
    }
}

enum class LineKind { Horizontal, Vertical, Dotted, Slanted };

// Twenty lines of one kind across a 640 x 480 surface, the way the lessons draw their grids and
// outlines; the ratio is the argument in hundredths. With `newEnds`, every run moves the ends
// of the lines a pixel further, over more places than the surface keeps ends for, so that the
// ends are never known before: the worst case of a drag.
void surfaceLines(benchmark::State& state, LineKind kind, bool newEnds) {
    const int width = int(state.range(0));
    const double ratio = double(state.range(1)) / 100;
    PictureSurface surface(640, 480, ratio, 0xC0FFFF);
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

void lineArguments(benchmark::internal::Benchmark* b) {
    for (int ratio : {100, 150, 200, 300})
        for (int width : {1, 2, 3, 5})
            b->Args({width, ratio});
    b->ArgNames({"width", "ratio%"})->Unit(benchmark::kMicrosecond);
}

void BM_SurfaceHorizontalLines(benchmark::State& state) {
    surfaceLines(state, LineKind::Horizontal, false);
}
BENCHMARK(BM_SurfaceHorizontalLines)->Apply(lineArguments);

void BM_SurfaceVerticalLines(benchmark::State& state) {
    surfaceLines(state, LineKind::Vertical, false);
}
BENCHMARK(BM_SurfaceVerticalLines)->Apply(lineArguments);

void BM_SurfaceVerticalLinesNewEnds(benchmark::State& state) {
    surfaceLines(state, LineKind::Vertical, true);
}
BENCHMARK(BM_SurfaceVerticalLinesNewEnds)->Apply(lineArguments);

void BM_SurfaceDottedLines(benchmark::State& state) {
    surfaceLines(state, LineKind::Dotted, false);
}
BENCHMARK(BM_SurfaceDottedLines)->Apply(lineArguments);

void BM_SurfaceSlantedLines(benchmark::State& state) {
    surfaceLines(state, LineKind::Slanted, false);
}
BENCHMARK(BM_SurfaceSlantedLines)->Apply(lineArguments);

// The tick numbers of a plane at 50 pixels to the unit, bold at 20 points, printed as a redraw
// prints them: -9 to 9 along each axis. With `moving`, every run moves them a pixel further,
// as a drag of the plane does.
void printTickNumbers(benchmark::State& state, bool moving) {
    const double ratio = double(state.range(0)) / 100;
    PictureSurface surface(640, 480, ratio, 0xC0FFFF);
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

void printArguments(benchmark::internal::Benchmark* b) {
    b->ArgName("ratio%")->Arg(100)->Arg(150)->Arg(167)->Arg(200)->Arg(300);
    b->Unit(benchmark::kMicrosecond);
}

void BM_SurfacePrintTickNumbers(benchmark::State& state) {
    printTickNumbers(state, false);
}
BENCHMARK(BM_SurfacePrintTickNumbers)->Apply(printArguments);

void BM_SurfacePrintMovingTickNumbers(benchmark::State& state) {
    printTickNumbers(state, true);
}
BENCHMARK(BM_SurfacePrintMovingTickNumbers)->Apply(printArguments);

} // namespace

void registerRuntimeCases(int ratioPercent) {
    // The waits draw nothing: once is enough.
    if (ratioPercent == 100) {
        for (auto [name, run] :
             {std::pair{"BM_WaitPaced2s", &BM_WaitPaced2s}, {"BM_BusyPoll2s", &BM_BusyPoll2s}})
            benchmark::RegisterBenchmark(name, run)->Iterations(1)->Repetitions(1)->Unit(
                benchmark::kMillisecond);
    }
    for (auto [name, run] : {std::pair{"BM_ClsAndFloodFill", &BM_ClsAndFloodFill},
                             {"BM_WriteSurfacePixelsTwice", &BM_WriteSurfacePixelsTwice}}) {
        auto* b = benchmark::RegisterBenchmark(name, run);
        withRatio(b, ratioPercent);
        b->Unit(benchmark::kMicrosecond);
    }
}

} // namespace lessons::bench

int main(int argc, char** argv) {
    return lessons::bench::runAtEveryRatio(argc, argv, [](int ratioPercent) {
        lessons::bench::registerRuntimeCases(ratioPercent);
        lessons::bench::registerPictureBoxCases(ratioPercent);
    });
}
