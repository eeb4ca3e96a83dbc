// The redraw of a pan with both panels drawn and both crossings printed, at every size and
// at device pixel ratios 1 and 2: with the cached dot stamp, and the plain way with every dot
// through the general circle painter.
#include "graph_window.h"
#include "program.h"

#include <benchmark/benchmark.h>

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

void sizesAndRatios(benchmark::internal::Benchmark* b) {
    for (int ratio : {1, 2})
        for (int size = 0; size < sizeButtons; ++size)
            b->Args({size, ratio});
    b->ArgNames({"size", "ratio"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_RedrawShown)->Apply(sizesAndRatios);
BENCHMARK(BM_RedrawShownPlain)->Apply(sizesAndRatios);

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
