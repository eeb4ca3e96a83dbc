// The redraw of a pan with both panels drawn and both crossings printed, at every size and
// at device pixel ratios 1 and 2: with the cached dot stamp, and the plain way with every dot
// through the general circle painter.
#include "graph_window.h"
#include "program.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

using namespace lessons::graph_equation;

namespace {

constexpr int sizeButtons = 5;

// The window with y = x + 2 and x² + 2x - 3 = 0 drawn and their crossings printed.
void prepare(GraphWindow& window, int sizeIndex, bool plainDots) {
    window.load();
    window.plainDots = plainDots;
    window.show();
    window.text1[0]->setText(QStringLiteral("1"));
    window.text1[1]->setText(QStringLiteral("2"));
    window.text2[0]->setText(QStringLiteral("2"));
    window.text2[1]->setText(QStringLiteral("-3"));
    window.command4Click();
    window.command5Click();
    window.command6Click();
    window.command7Click();
    window.command3Click(sizeIndex);
    QCoreApplication::processEvents();
}

void redraw(benchmark::State& state, bool plainDots) {
    const int sizeIndex = int(state.range(0));
    const double ratio = double(state.range(1));
    GraphWindow window(ratio);
    prepare(window, sizeIndex, plainDots);
    for (auto _ : state) {
        window.redrawShown();
        benchmark::DoNotOptimize(window.picture1->surface.image().constBits());
    }
    state.counters["pixelsPerUnit"] = window.pixelsPerUnit;
    QCoreApplication::processEvents();
}

void BM_RedrawShown(benchmark::State& state) {
    redraw(state, false);
}
void BM_RedrawShownPlain(benchmark::State& state) {
    redraw(state, true);
}

// The dots and the line alone, without the plane: what the cached stamp saves.
void plot(benchmark::State& state, bool plainDots) {
    GraphWindow window(double(state.range(1)));
    prepare(window, int(state.range(0)), plainDots);
    for (auto _ : state) {
        window.plotGraphs();
        benchmark::DoNotOptimize(window.picture1->surface.image().constBits());
    }
    QCoreApplication::processEvents();
}

void BM_PlotGraphs(benchmark::State& state) {
    plot(state, false);
}
void BM_PlotGraphsPlain(benchmark::State& state) {
    plot(state, true);
}

// One mouse move of a drag: the origin moves a pixel to and fro, so the axis names move too.
void BM_DragStep(benchmark::State& state) {
    GraphWindow window(double(state.range(1)));
    prepare(window, int(state.range(0)), false);
    window.picture1MouseDown(1, 0, 300, 300);
    float x = 300;
    for (auto _ : state) {
        x = x == 300 ? 301 : 300;
        window.picture1MouseMove(1, 0, x, 300);
        benchmark::DoNotOptimize(window.picture1->surface.image().constBits());
    }
    QCoreApplication::processEvents();
}

void sizesAndRatios(benchmark::internal::Benchmark* b) {
    for (int ratio : {1, 2})
        for (int size = 0; size < sizeButtons; ++size)
            b->Args({size, ratio});
    // Other work on the machine slows single runs down; the median and the best of five show
    // what a redraw costs.
    b->ArgNames({"size", "ratio"})->Unit(benchmark::kMillisecond)->Repetitions(5);
    b->ReportAggregatesOnly(true)->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK(BM_RedrawShown)->Apply(sizesAndRatios);
BENCHMARK(BM_RedrawShownPlain)->Apply(sizesAndRatios);
BENCHMARK(BM_DragStep)->Apply(sizesAndRatios);
BENCHMARK(BM_PlotGraphs)->Apply(sizesAndRatios);
BENCHMARK(BM_PlotGraphsPlain)->Apply(sizesAndRatios);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    lessons::LessonApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
