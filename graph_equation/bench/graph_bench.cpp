// The redraw of a pan with both panels drawn and both crossings printed, on a plane of its
// own: the lesson's own redraw with the cached dot stamp, and the same drawing the plain way
// with every dot through the general circle painter.
#include "crossings_drawing.h"
#include "drawn_lesson.h"
#include "graph_cases.h"
#include "parabola_drawing.h"
#include "plane_drawing.h"

using namespace lessons::bench;

namespace lessons::graph_equation::bench {

namespace {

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
    DrawnLesson drawn(int(state.range(0)), runRatio());
    for (auto _ : state) {
        drawn.lesson.redrawShown(drawn.plane);
        benchmark::DoNotOptimize(drawn.plane.image().constBits());
    }
    state.counters["pixelsPerUnit"] = drawn.lesson.state().pixelsPerUnit;
}

void BM_RedrawShownPlain(benchmark::State& state) {
    DrawnLesson drawn(int(state.range(0)), runRatio());
    for (auto _ : state) {
        redrawPlainly(drawn.plane, drawn.lesson.state());
        benchmark::DoNotOptimize(drawn.plane.image().constBits());
    }
    state.counters["pixelsPerUnit"] = drawn.lesson.state().pixelsPerUnit;
}

// The dots alone, without the plane: what the cached stamp saves.
void BM_ParabolaDots(benchmark::State& state) {
    DrawnLesson drawn(int(state.range(0)), runRatio());
    const GraphState& s = drawn.lesson.state();
    for (auto _ : state) {
        drawParabola(drawn.plane, s.originX, s.originY, s.pixelsPerUnit);
        benchmark::DoNotOptimize(drawn.plane.image().constBits());
    }
}

void BM_ParabolaDotsPlain(benchmark::State& state) {
    DrawnLesson drawn(int(state.range(0)), runRatio());
    for (auto _ : state) {
        plainParabola(drawn.plane, drawn.lesson.state());
        benchmark::DoNotOptimize(drawn.plane.image().constBits());
    }
}

} // namespace

void registerSurfaceCases(int ratioPercent) {
    for (auto [name, run] : {std::pair{"BM_RedrawShown", &BM_RedrawShown},
                             {"BM_RedrawShownPlain", &BM_RedrawShownPlain},
                             {"BM_ParabolaDots", &BM_ParabolaDots},
                             {"BM_ParabolaDotsPlain", &BM_ParabolaDotsPlain}})
        atEverySize(benchmark::RegisterBenchmark(name, run), ratioPercent);
}

} // namespace lessons::graph_equation::bench
