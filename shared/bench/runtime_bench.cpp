// The processor time of a paced wait against busy polling, and a full-surface Cls and flood
// fill against merely writing that many pixels.
#include "paced_wait.h"
#include "picture_surface.h"
#include "program.h"
#include "ratio_runs.h"
#include "runtime_cases.h"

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
        lessons::bench::registerSurfaceCases(ratioPercent);
    });
}
