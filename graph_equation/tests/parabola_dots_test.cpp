// The parabola's dots: of its row only those that can reach the surface are drawn, and they
// leave the pixels of drawing every dot, wherever the plane stands and at every size.
#include "parabola_drawing.h"
#include "plane_drawing.h"

#include <gtest/gtest.h>
#include <vector>

using namespace lessons;
using namespace lessons::graph_equation;

namespace {

struct Place {
    double originX;
    double originY;
};

// The origin at its limits and between them, at the edges and just beyond them, and far off
// on every side: the vertex above, below or beside the surface, or the row only crossing a
// corner.
const std::vector<Place> places{
    {300, 300},   {40, 40},     {560, 560},  {40, 560},     {560, 40},    {293.5, 311.25},
    {0, 0},       {600, 599},   {-3, 300},   {603.5, 300},  {300, -4},    {300, 602.75},
    {-1e4, 300},  {1e4, 300},   {300, -1e5}, {300, 1e5},    {-1e5, -1e5}, {2e6, 2e6},
    {-2500, 700}, {3000, 5000}, {300, 1e9},  {-1e300, 300}, {300, 1e300}, {1.5e7, -3e4},
};

std::vector<std::pair<float, float>> everyDotWithin(const QRectF& area, Place at, int p) {
    std::vector<std::pair<float, float>> dots;
    forEachParabolaDot(at.originX, at.originY, p, [&](float x, float y) {
        if (x >= area.left() && x <= area.right() && y >= area.top() && y <= area.bottom())
            dots.emplace_back(x, y);
    });
    return dots;
}

// The dots within an area are found, not guessed: exactly those of the whole row whose centres
// lie in it, edges included, in the order of the row; also for areas of other shapes and for
// sizes the buttons do not give.
TEST(VisibleDots, AreExactlyTheDotsOfTheRowWithinTheArea) {
    const std::vector<QRectF> areas{
        {-4, -4, 608, 607},     {0, 0, 600, 599},      {-2.5, 1, 1, 1e6}, {100, 100, 0, 0},
        {-1e9, -1e9, 2e9, 2e9}, {228.5, 67.625, 0, 0}, {1e5, -10, 50, 20}};
    for (int p : {40, 22, 14, 250, 5, 1, 1000, 0, -22})
        for (const QRectF& area : areas)
            for (const Place& at : places) {
                std::vector<std::pair<float, float>> visited;
                forEachParabolaDotWithin(area, at.originX, at.originY, p,
                                         [&](float x, float y) { visited.emplace_back(x, y); });
                EXPECT_EQ(visited, everyDotWithin(area, at, p))
                    << "p " << p << ", origin (" << at.originX << ", " << at.originY << ")";
            }
    // A dot on a corner of the area counts in; at 中 one stands at (228.5, 67.625).
    int onCorner = 0;
    forEachParabolaDotWithin({228.5, 67.625, 0, 0}, 300, 300, 22,
                             [&](float, float) { ++onCorner; });
    EXPECT_EQ(onCorner, 1);
}

class VisibleDotsAtRatio : public testing::TestWithParam<double> {};

// Drawing only the dots that can reach the surface gives every pixel that drawing all of them
// gives, the dots beyond an edge whose outlines reach over it included: in some of the places
// the dots with their centres on the surface alone would miss pixels.
TEST_P(VisibleDotsAtRatio, LeaveThePixelsOfDrawingEveryDot) {
    const double ratio = GetParam();
    const QImage bare = PictureSurface(600, 599, ratio, planeBack).image();
    int drawnSomewhere = 0, edgeDotsShow = 0;
    for (int p : {40, 22, 14, 250, 5})
        for (const Place& at : places) {
            PictureSurface visible(600, 599, ratio, planeBack), every(600, 599, ratio, planeBack);
            PictureSurface centresOn(600, 599, ratio, planeBack);
            drawParabola(visible, at.originX, at.originY, p);
            forEachParabolaDot(at.originX, at.originY, p, [&](float x, float y) {
                every.circle({x, y}, parabolaDotRadius, parabolaPen(), parabolaColor());
                if (x >= 0 && x <= 600 && y >= 0 && y <= 599)
                    centresOn.circle({x, y}, parabolaDotRadius, parabolaPen(), parabolaColor());
            });
            EXPECT_EQ(visible.image(), every.image())
                << "p " << p << ", origin (" << at.originX << ", " << at.originY << ")";
            if (every.image() != bare) ++drawnSomewhere;
            if (every.image() != centresOn.image()) ++edgeDotsShow;
        }
    EXPECT_GT(drawnSomewhere, 40) << "most places show a part of the parabola";
    EXPECT_GT(edgeDotsShow, 5) << "dots beyond an edge paint over it";
}

INSTANTIATE_TEST_SUITE_P(Ratios, VisibleDotsAtRatio, testing::Values(1.0, 1.5, 2.0, 3.0));

} // namespace
