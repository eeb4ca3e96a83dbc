// A surface that takes another device pixel ratio and comes back draws, from what it learnt
// before, the pixels of a new surface at that ratio: every kind of drawing, drawn twice at
// each ratio so that its stamps are learnt and used.
#include "surface_drawings.h"

#include <gtest/gtest.h>

#include <array>

using namespace lessons;

namespace {

constexpr Color paleYellow = 0xC0FFFF;

void drawAll(PictureSurface& surface) {
    for (const SurfaceDrawing& drawing : surfaceDrawings())
        drawing.draw(surface);
}

QImage drawnAfresh(double ratio) {
    PictureSurface fresh(drawingsSize.width(), drawingsSize.height(), ratio, paleYellow);
    drawAll(fresh);
    return fresh.image();
}

class RatioReturn : public testing::TestWithParam<std::array<double, 2>> {};

TEST_P(RatioReturn, DrawsAsANewSurfaceAtEachRatio) {
    const auto [first, other] = GetParam();
    PictureSurface surface(drawingsSize.width(), drawingsSize.height(), first, paleYellow);
    for (double ratio : {first, other, first, other}) {
        surface.setDevicePixelRatio(ratio);
        ASSERT_EQ(surface.devicePixelRatio(), ratio);
        for (int pass = 0; pass < 2; ++pass) {
            surface.cls();
            drawAll(surface);
        }
        EXPECT_TRUE(surface.image() == drawnAfresh(ratio)) << "at " << ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, RatioReturn,
                         testing::Values(std::array{1.0, 1.5}, std::array{1.5, 2.0},
                                         std::array{2.0, 3.0}, std::array{3.0, 2.9}));

} // namespace
