// A drawing on a box's surface has the box paint again only around what it touched, in one
// paint; what the screen keeps from before, with that paint on it, is the whole picture.
#include "form_window.h"
#include "paint_recorder.h"
#include "picture_box.h"
#include "pixels.h"
#include "surface_drawings.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <gtest/gtest.h>
#include <string_view>

using namespace lessons;

namespace {

class PictureRepaint : public testing::TestWithParam<double> {};

TEST_P(PictureRepaint, PaintsWhatTheDrawingTouchedAndLeavesNothingStale) {
    const double ratio = GetParam();
    for (const SurfaceDrawing& drawing : surfaceDrawings()) {
        FormWindow window(QStringLiteral("t"), 0x008000);
        window.setClientSize(drawingsSize.width() + 20, drawingsSize.height() + 20);
        // Placed at odd places, so that its corner falls inside a device pixel at some ratios.
        PictureBox box(window, QRect(QPoint(7, 5), drawingsSize + QSize(4, 4)), 0x808000, 2, ratio);
        drawDrawingsBackground(box.surface);
        // Overlay controls above the picture are painted again with it.
        Label& label = box.addLabel(QStringLiteral("１２"), 25, 35);
        label.setAutoSize(true);
        box.addLine(0, 45, 120, 45, 0xFF0000, 3);
        window.show();
        QCoreApplication::processEvents();
        QImage screen = renderAt(box, ratio);
        const QImage before = screen;
        PaintRecorder recorder;
        box.installEventFilter(&recorder);

        drawing.draw(box.surface);
        QCoreApplication::processEvents();
        box.removeEventFilter(&recorder); // rendering below is a paint too

        const QImage whole = renderAt(box, ratio);
        ASSERT_FALSE(whole == before) << drawing.name << " changes what is seen";
        EXPECT_EQ(recorder.paints, 1) << drawing.name;
        if (drawing.small) {
            EXPECT_LT(area(recorder.painted), area(QRegion(box.rect())) / 4) << drawing.name;
        }
        box.render(&screen, recorder.painted.boundingRect().topLeft(), recorder.painted);
        EXPECT_TRUE(screen == whole) << drawing.name << " at " << ratio << " leaves a stale part";
    }
}

// Drawings one after another, each followed by the event loop or not, are all on the screen.
TEST_P(PictureRepaint, ShowsEveryDrawingOfASeries) {
    const double ratio = GetParam();
    FormWindow window(QStringLiteral("t"), 0x008000);
    window.setClientSize(drawingsSize.width(), drawingsSize.height());
    PictureBox box(window, QRect(QPoint(), drawingsSize), 0x808000, 0, ratio);
    drawDrawingsBackground(box.surface);
    window.show();
    QCoreApplication::processEvents();
    QImage screen = renderAt(box, ratio);
    PaintRecorder recorder;
    box.installEventFilter(&recorder);
    int step = 0;
    for (const SurfaceDrawing& drawing : surfaceDrawings()) {
        if (std::string_view(drawing.name) == "cls") continue;
        drawing.draw(box.surface);
        if (++step % 3 != 0) continue;
        recorder.painted = {};
        QCoreApplication::processEvents();
        box.removeEventFilter(&recorder);
        box.render(&screen, recorder.painted.boundingRect().topLeft(), recorder.painted);
        ASSERT_TRUE(screen == renderAt(box, ratio)) << "after " << drawing.name << " at " << ratio;
        box.installEventFilter(&recorder);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, PictureRepaint, testing::Values(1.0, 1.5, 2.0, 3.0));

} // namespace
