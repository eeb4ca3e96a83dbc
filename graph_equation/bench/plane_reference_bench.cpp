// What the lesson's figures read against, on an image of the plane's size at the run's ratio:
// the plain way, one painter that fills the plane and draws every dot of the parabola with
// drawEllipse, antialiasing off as Qt has it; and the floor, the plane filled and only the
// pixels of the dots that are visible written directly.
#include "drawn_lesson.h"
#include "graph_cases.h"
#include "parabola_drawing.h"
#include "plane_drawing.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

using namespace lessons::bench;

namespace lessons::graph_equation::bench {

namespace {

QImage planeImage(double ratio) {
    QImage image(int(std::ceil(600 * ratio)), int(std::ceil(599 * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

void BM_PlainWayDots(benchmark::State& state) {
    const double ratio = runRatio();
    const GraphState s = DrawnLesson(int(state.range(0)), ratio).lesson.state();
    QImage image = planeImage(ratio);
    const QColor back = toQColor(planeBack), ink = toQColor(parabolaColor());
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(QRectF(0, 0, 600, 599), back);
        painter.setPen(QPen(ink, 1));
        painter.setBrush(ink);
        forEachParabolaDot(s.originX, s.originY, s.pixelsPerUnit,
                           [&](float x, float y) { painter.drawEllipse(QPointF(x, y), 1, 1); });
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

/// The rows of a dot of radius 1 with its 1-pixel outline, in device pixels about its centre.
struct DotRow {
    int dy;
    int halfWidth;
};

std::vector<DotRow> dotRows(double ratio) {
    const double radius = 1.5 * ratio;
    const int reach = int(std::floor(radius));
    std::vector<DotRow> rows;
    for (int dy = -reach; dy <= reach; ++dy)
        rows.push_back({dy, int(std::floor(std::sqrt(radius * radius - dy * dy)))});
    return rows;
}

void BM_FloorDots(benchmark::State& state) {
    const double ratio = runRatio();
    const GraphState s = DrawnLesson(int(state.range(0)), ratio).lesson.state();
    QImage image = planeImage(ratio);
    const std::vector<DotRow> rows = dotRows(ratio);
    const int reach = rows.back().dy;
    // Which dots are visible is known beforehand: the floor only writes them.
    std::vector<QPoint> visible;
    forEachParabolaDot(s.originX, s.originY, s.pixelsPerUnit, [&](float x, float y) {
        const QPoint centre(int(std::lround(x * ratio)), int(std::lround(y * ratio)));
        if (centre.x() + reach >= 0 && centre.x() - reach < image.width() &&
            centre.y() + reach >= 0 && centre.y() - reach < image.height())
            visible.push_back(centre);
    });
    const QRgb back = toQColor(planeBack).rgb(), ink = toQColor(parabolaColor()).rgb();
    const int width = image.width(), height = image.height();
    for (auto _ : state) {
        image.fill(back);
        uchar* bits = image.bits();
        const qsizetype stride = image.bytesPerLine();
        for (const QPoint& centre : visible)
            for (const DotRow& row : rows) {
                const int y = centre.y() + row.dy;
                if (y < 0 || y >= height) continue;
                const int from = std::max(0, centre.x() - row.halfWidth);
                const int to = std::min(width, centre.x() + row.halfWidth + 1);
                auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
                std::fill(line + std::min(from, to), line + to, ink);
            }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["visibleDots"] = double(visible.size());
}

} // namespace

void registerReferenceCases(int ratioPercent) {
    for (auto [name, run] :
         {std::pair{"BM_PlainWayDots", &BM_PlainWayDots}, {"BM_FloorDots", &BM_FloorDots}})
        atEverySize(benchmark::RegisterBenchmark(name, run), ratioPercent);
}

} // namespace lessons::graph_equation::bench
