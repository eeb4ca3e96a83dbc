// The redraw of a pan with both panels drawn and both crossings printed, at every size and
// at device pixel ratios 1 and 2: the lesson's own redraw with the cached dot stamp, the same
// drawing the plain way with every dot through the general circle painter, and one mouse
// move of a drag through the window, which also shows each plane drawn at once.
#include "buttons.h"
#include "crossings_drawing.h"
#include "graph_lesson.h"
#include "graph_window.h"
#include "parabola_drawing.h"
#include "picture_box.h"
#include "plane_drawing.h"
#include "program.h"
#include "text_inputs.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

using namespace lessons;
using namespace lessons::graph_equation;

namespace {

constexpr int sizeButtons = 5;

// The lesson with y = x + 2 and x² + 2x - 3 = 0 drawn and their crossings printed, on a
// plane of its own.
struct DrawnLesson {
    DrawnLesson(int sizeIndex, double ratio) : plane(600, 599, ratio) {
        preparePlaneSurface(plane);
        lesson.load(plane);
        lesson.setText1(0, QStringLiteral("1"));
        lesson.setText1(1, QStringLiteral("2"));
        lesson.setText2(0, QStringLiteral("2"));
        lesson.setText2(1, QStringLiteral("-3"));
        lesson.drawLines(plane);
        lesson.printLineCrossings(plane);
        lesson.drawEquation(plane);
        lesson.printRoots(plane);
        lesson.chooseSize(sizeIndex, plane);
    }

    GraphLesson lesson;
    PictureSurface plane;
};

void plainParabola(PictureSurface& plane, const GraphState& s) {
    forEachParabolaDot(s.originX, s.originY, s.pixelsPerUnit, [&](float x, float y) {
        plane.circleDirect({x, y}, 1, parabolaPen(), parabolaColor());
    });
}

// What the lesson's redraw of both panels draws: the plane, each panel's plane and parabola,
// and the crossings.
void redrawPlainly(PictureSurface& plane, const GraphState& s) {
    drawCoordinatePlane(plane, s.originX, s.originY, s.pixelsPerUnit);
    for (int panel = 0; panel < 2; ++panel) {
        drawCoordinatePlane(plane, s.originX, s.originY, s.pixelsPerUnit);
        plainParabola(plane, s);
    }
    drawCrossings(plane, s.slope, s.typedIntercept, s.originX, s.originY, s.pixelsPerUnit,
                  parabolaColor());
}

void BM_RedrawShown(benchmark::State& state) {
    DrawnLesson drawn(int(state.range(0)), double(state.range(1)));
    for (auto _ : state) {
        drawn.lesson.redrawShown(drawn.plane);
        benchmark::DoNotOptimize(drawn.plane.image().constBits());
    }
    state.counters["pixelsPerUnit"] = drawn.lesson.state().pixelsPerUnit;
}

void BM_RedrawShownPlain(benchmark::State& state) {
    DrawnLesson drawn(int(state.range(0)), double(state.range(1)));
    for (auto _ : state) {
        redrawPlainly(drawn.plane, drawn.lesson.state());
        benchmark::DoNotOptimize(drawn.plane.image().constBits());
    }
    state.counters["pixelsPerUnit"] = drawn.lesson.state().pixelsPerUnit;
}

// The dots alone, without the plane: what the cached stamp saves.
void BM_ParabolaDots(benchmark::State& state) {
    DrawnLesson drawn(int(state.range(0)), double(state.range(1)));
    const GraphState& s = drawn.lesson.state();
    for (auto _ : state) {
        drawParabola(drawn.plane, s.originX, s.originY, s.pixelsPerUnit);
        benchmark::DoNotOptimize(drawn.plane.image().constBits());
    }
}

void BM_ParabolaDotsPlain(benchmark::State& state) {
    DrawnLesson drawn(int(state.range(0)), double(state.range(1)));
    for (auto _ : state) {
        plainParabola(drawn.plane, drawn.lesson.state());
        benchmark::DoNotOptimize(drawn.plane.image().constBits());
    }
}

template <typename Control> Control& control(GraphWindow& window, const QString& designName) {
    return *window.findChild<Control*>(designName);
}

void sendMouse(PictureBox& picture, QEvent::Type type, QPointF at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, picture.mapToGlobal(at), button, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&picture, &event);
}

// One mouse move of a drag: the origin moves a pixel to and fro, so the axis names move too.
void BM_DragStep(benchmark::State& state) {
    GraphWindow window(double(state.range(1)));
    window.load();
    window.show();
    control<TextBox>(window, QStringLiteral("Text1(0)")).setText(QStringLiteral("1"));
    control<TextBox>(window, QStringLiteral("Text1(1)")).setText(QStringLiteral("2"));
    control<TextBox>(window, QStringLiteral("Text2(0)")).setText(QStringLiteral("2"));
    control<TextBox>(window, QStringLiteral("Text2(1)")).setText(QStringLiteral("-3"));
    for (const char* name : {"Command4", "Command5", "Command6", "Command7"})
        control<CommandButton>(window, QString::fromLatin1(name)).click();
    control<CommandButton>(window, QStringLiteral("Command3(%1)").arg(state.range(0))).click();
    QCoreApplication::processEvents();
    auto& picture = control<PictureBox>(window, QStringLiteral("Picture1"));
    sendMouse(picture, QEvent::MouseButtonPress, {300, 300});
    double x = 300;
    for (auto _ : state) {
        x = x == 300 ? 301 : 300;
        sendMouse(picture, QEvent::MouseMove, {x, 300});
        benchmark::DoNotOptimize(picture.surface.image().constBits());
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
BENCHMARK(BM_ParabolaDots)->Apply(sizesAndRatios);
BENCHMARK(BM_ParabolaDotsPlain)->Apply(sizesAndRatios);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    LessonApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
