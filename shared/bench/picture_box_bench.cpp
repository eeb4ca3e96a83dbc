// What a window pays to show a picture box, at the run's ratio: the whole box of the graph
// explorer's plane painted again, and a label beside it moved by a pixel, each until the
// window has painted it into its backing store.
#include "paint_watch.h"
#include "picture_box.h"
#include "ratio_runs.h"
#include "runtime_cases.h"

#include "lesson_font.h"

namespace lessons::bench {

namespace {

/// A window with a 600 x 599 picture box that holds a red line, as the graph explorer's
/// plane does, and a label beside the box, shown and painted.
struct ShownBox {
    ShownBox() {
        host.setBackColor(0x008000);
        host.resize(660, 640);
        box.surface.cls();
        box.addLine(104, 400, 500, 200, 0x0000FF, 3);
        label.setFont(lessonFont(20.25, true));
        label.setAutoSize(true);
        label.setBackColor(0x008000);
    }

    ControlHost host;
    PictureBox box{host, {16, 32, 600, 599}, 0xC0FFFF};
    Label& label = host.addLabel(QString::fromUtf16(u"ｙ"), 304, 0);
    PaintWatch watch{host};
};

void BM_PictureBoxPaint(benchmark::State& state) {
    ShownBox shown;
    for (auto _ : state)
        if (!shown.watch.paintAfter([&] { shown.box.update(); })) {
            state.SkipWithError("the window was not painted");
            break;
        }
}

void BM_LabelMoveAndPaint(benchmark::State& state) {
    ShownBox shown;
    for (auto _ : state) {
        const double left = shown.label.left() == 304 ? 305 : 304;
        if (!shown.watch.paintAfter([&] { shown.label.setLeft(left); })) {
            state.SkipWithError("the window was not painted");
            break;
        }
    }
}

} // namespace

void registerPictureBoxCases(int ratioPercent) {
    for (auto [name, run] : {std::pair{"BM_PictureBoxPaint", &BM_PictureBoxPaint},
                             {"BM_LabelMoveAndPaint", &BM_LabelMoveAndPaint}}) {
        auto* b = benchmark::RegisterBenchmark(name, run);
        withRatio(b, ratioPercent);
        b->Unit(benchmark::kMicrosecond);
    }
}

} // namespace lessons::bench
