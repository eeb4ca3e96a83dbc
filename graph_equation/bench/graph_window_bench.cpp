// The graph explorer in its window, shown on the screen of the run's ratio: a redraw with
// both panels drawn and both crossings printed, and one 1-pixel move of a drag, each until
// the window has painted what changed into its backing store, as the screen would show it.
#include "buttons.h"
#include "graph_cases.h"
#include "graph_window.h"
#include "paint_watch.h"
#include "picture_box.h"
#include "resize_case.h"
#include "text_inputs.h"

#include <QTest>
#include <QWindow>

using namespace lessons::bench;

namespace lessons::graph_equation::bench {

namespace {

// Where the plane lies in the window.
constexpr QPoint planeCorner(16, 32);

GraphWindow& loaded(GraphWindow& window) {
    window.load();
    return window;
}

/// The window with y = x + 2 and x² + 2x - 3 = 0 drawn and their crossings printed, at a
/// size button's size, shown and painted.
struct ShownGraph {
    explicit ShownGraph(int sizeIndex) {
        for (auto [name, text] :
             {std::pair{"Text1(0)", "1"}, {"Text1(1)", "2"}, {"Text2(0)", "2"}, {"Text2(1)", "-3"}})
            control<TextBox>(QString::fromLatin1(name)).setText(QString::fromLatin1(text));
        for (const char* name : {"Command4", "Command5", "Command6", "Command7"})
            control<CommandButton>(QString::fromLatin1(name)).click();
        sizeButton = &control<CommandButton>(QStringLiteral("Command3(%1)").arg(sizeIndex));
        watch.paintAfter([&] { sizeButton->click(); });
    }

    template <typename Control> Control& control(const QString& designName) {
        return *window.findChild<Control*>(designName);
    }

    GraphWindow window;
    PaintWatch watch{loaded(window)};
    CommandButton* sizeButton = nullptr;
};

// A click on the size button shown: the lesson draws the plane, both panels and the
// crossings again.
void BM_GraphRedrawAndPaint(benchmark::State& state) {
    ShownGraph shown(int(state.range(0)));
    for (auto _ : state)
        if (!shown.watch.paintAfter([&] { shown.sizeButton->click(); })) {
            state.SkipWithError("the window was not painted");
            break;
        }
}

// The origin is dragged a pixel to and fro, so the axis names move too. The button goes
// down and the pointer moves through the window system's queue, as a person's do.
void BM_DragStepAndPaint(benchmark::State& state) {
    ShownGraph shown(int(state.range(0)));
    QWindow* screenWindow = shown.window.windowHandle();
    const QPoint start = planeCorner + QPoint(300, 300);
    shown.watch.paintAfter(
        [&] { QTest::mousePress(screenWindow, Qt::LeftButton, Qt::NoModifier, start); });
    QPoint at = start;
    for (auto _ : state) {
        at.setX(at.x() == start.x() ? start.x() + 1 : start.x());
        if (!shown.watch.paintAfter([&] { QTest::mouseMove(screenWindow, at); })) {
            state.SkipWithError("the window was not painted");
            break;
        }
    }
    QTest::mouseRelease(screenWindow, Qt::LeftButton, Qt::NoModifier, at);
}

// The window at a size button's size with both panels drawn, resized to 3 device pixels to
// a design pixel.
void BM_ResizeToScale3AndPaint(benchmark::State& state) {
    ShownGraph shown(int(state.range(0)));
    resizeToScaleThreeAndPaint(state, shown.window);
}

// The program's first full screen, the plane at the size given.
void BM_FirstFullScreenAndPaint(benchmark::State& state) {
    ShownGraph shown(int(state.range(0)));
    firstFullScreenAndPaint(state, shown.window);
}

// The same window resized each time to a size near 3 that it has never shown.
void BM_FirstResizeNearScale3AndPaint(benchmark::State& state) {
    ShownGraph shown(int(state.range(0)));
    firstResizeNearScaleThreeAndPaint(state, shown.window);
}

} // namespace

void registerWindowCases(int ratioPercent) {
    // First, while the program has shown nothing at a large size: at one size of the plane.
    auto* fullScreen =
        benchmark::RegisterBenchmark("BM_FirstFullScreenAndPaint", &BM_FirstFullScreenAndPaint);
    lessons::bench::withRatio(fullScreen, ratioPercent, {{2}}, {"size"});
    fullScreen->Unit(benchmark::kMillisecond);
    onceInAFreshProgram(fullScreen);
    // Second, while the process has shown no size near 3 but full screen.
    auto* firstResize = benchmark::RegisterBenchmark("BM_FirstResizeNearScale3AndPaint",
                                                     &BM_FirstResizeNearScale3AndPaint);
    atEverySize(firstResize, ratioPercent);
    repeatFirstResizes(firstResize);
    for (auto [name, run] : {std::pair{"BM_GraphRedrawAndPaint", &BM_GraphRedrawAndPaint},
                             {"BM_DragStepAndPaint", &BM_DragStepAndPaint}})
        atEverySize(benchmark::RegisterBenchmark(name, run), ratioPercent);
    auto* resize =
        benchmark::RegisterBenchmark("BM_ResizeToScale3AndPaint", &BM_ResizeToScale3AndPaint);
    atEverySize(resize, ratioPercent);
    repeatResizeTurns(resize);
}

} // namespace lessons::graph_equation::bench
