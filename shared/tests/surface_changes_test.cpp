// What a drawing reports as changed holds every device pixel it changed, at any pixel ratio,
// and not much more.
#include "picture_surface.h"
#include "pixels.h"
#include "surface_drawings.h"

#include <gtest/gtest.h>

using namespace lessons;

namespace {

class SurfaceChanges : public testing::TestWithParam<double> {};

// Compares the image before and after each drawing, pixel by pixel, with the united areas that the
// changed callback received.
TEST_P(SurfaceChanges, TakeInEveryPixelADrawingChanged) {
    const double ratio = GetParam();
    for (const SurfaceDrawing& drawing : surfaceDrawings()) {
        PictureSurface s(drawingsSize.width(), drawingsSize.height(), ratio);
        drawDrawingsBackground(s);
        const QImage before = s.image();
        QRegion touched;
        int calls = 0;
        // Set only after the background is drawn, so that touched holds the reports of the drawing
        // alone.
        s.changed = [&](const QRect& area) {
            touched += area;
            ++calls;
        };
        drawing.draw(s);
        const QImage& after = s.image();
        // Without a changed pixel the loop below would check nothing and pass.
        ASSERT_NE(after, before) << drawing.name << " draws something";
        EXPECT_GT(calls, 0) << drawing.name;
        EXPECT_TRUE(QRect(QPoint(), drawingsSize).contains(touched.boundingRect()))
            << drawing.name << " is cut to the surface";
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                // A device pixel can straddle logical ones, and toAlignedRect rounds outwards: at
                // ratio 1.5, device x 1 covers 0.67 to 1.33, so logical pixels 0 and 1 must both
                // be reported. The cut to drawingsSize drops what reaches past the edge.
                if (after.pixel(x, y) == before.pixel(x, y)) continue;
                // The logical pixels that the device pixel overlaps.
                const QRect logical = QRectF(x / ratio, y / ratio, 1 / ratio, 1 / ratio)
                                          .toAlignedRect()
                                          .intersected(QRect(QPoint(), drawingsSize));
                ASSERT_TRUE(touched.contains(logical)) << drawing.name << ": device pixel " << x
                                                       << "," << y << " changed at " << ratio;
            }
        if (drawing.small) {
            // The rectangles of a QRegion don't overlap, so the sum counts no pixel twice. A small
            // drawing must stay under a quarter of the surface.
            long long area = 0;
            for (const QRect& r : touched)
                area += 1LL * r.width() * r.height();
            EXPECT_LT(area, drawingsSize.width() * drawingsSize.height() / 4) << drawing.name;
        }
    }
}

// A text printed from what the surface learnt of it is reported around its glyphs alone.
TEST_P(SurfaceChanges, ATextPrintedAgainIsReportedAroundItsGlyphs) {
    const double ratio = GetParam();
    PictureSurface s(drawingsSize.width(), drawingsSize.height(), ratio);
    const TextStyle style{0xFF0000, 12};
    const QString text = QStringLiteral("4000");
    // The first print happens before the callback is set; only the second one is measured.
    s.printAt({57, 83}, text, style);
    QRect again;
    // Keeps the last report only. If none comes, the rectangle stays null, and QRectF::contains is
    // false for it, so the test fails.
    s.changed = [&](const QRect& area) { again = area; };
    s.printAt({57, 83}, text, style);
    const double slack = PictureSurface::printBoundsReach + 3;
    const QRectF ink = s.printBounds({57, 83}, text, style);
    EXPECT_TRUE(ink.adjusted(-slack, -slack, slack, slack).contains(QRectF(again)))
        << again.x() << "," << again.y() << " " << again.width() << "x" << again.height();
}

// One counter serves all the calls, so a failure tells that something was reported but not by
// which call. The cases are shapes and text placed off the surface, a line with a NaN coordinate
// and a fill that starts at x -1.
TEST(SurfaceChanges, NothingIsReportedForWhatDrawsNothing) {
    PictureSurface s(drawingsSize.width(), drawingsSize.height(), 1.5);
    int calls = 0;
    s.changed = [&](const QRect&) { ++calls; };
    s.line({-100, -100}, {-50, -60}, {0, 3});
    s.circle({500, 40}, 5, {0, 1}, std::nullopt);
    s.printAt({400, 20}, QStringLiteral("1"), {});
    s.line({std::nan(""), 3}, {4, 5}, {0, 1});
    s.floodFill({-1, 4}, 0, 0xFF);
    EXPECT_EQ(calls, 0);
}

// Runs the two TEST_P bodies at each of the five ratios; the plain TEST above keeps its own 1.5.
INSTANTIATE_TEST_SUITE_P(Ratios, SurfaceChanges, testing::Values(1.0, 1.25, 1.5, 2.0, 3.0));

} // namespace
