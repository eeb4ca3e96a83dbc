// The triangle lesson on the shared lesson shell: its board, labels, run, graph and table.
#include "lesson_driver.h"
#include "lesson_pictures_test.h"
#include "pixels.h"
#include "step_drawing_test.h"
#include "triangle_scenario.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::overlap;

namespace {

// Colours carry blue in the high byte and red in the low one, so 0xFFFF00 is cyan and 0x0000FF is
// red.
constexpr Color cyan = 0xFFFF00, yellow = 0x00FFFF, red = 0x0000FF, green = 0x008000,
                white = 0xFFFFFF, black = 0x000000;

// Returns the base type because the shared suites take a pointer to a function of exactly this
// signature. They get the maker and not a scenario, since a unique_ptr cannot be copied into
// several tests.
std::unique_ptr<OverlapScenario> triangle() {
    return std::make_unique<TriangleScenario>();
}

struct Probe {
    int x, y;
    Color expected;
};

struct BoardCase {
    double cm;
    std::vector<Probe> probes;
};

// The parameter is the device pixel ratio. The plain TESTs of the same name do not derive from
// this class and run without a ratio; the parameterised runs are registered as Ratios/GapBoard,
// which keeps the two apart.
class GapBoard : public testing::TestWithParam<double> {};

TEST_P(GapBoard, ColoursEveryRegionOfThePhase) {
    // The square spans x 230 to 410 and rows 70 to 250; the triangle spans movingX to movingX +
    // 180, its slanted side falling one row a pixel. At 6.5 cm movingX is 245, so at x = 413 the
    // slant is at row 238: the probe at row 243 is inside the triangle but past the square, hence
    // cyan.
    const BoardCase cases[] = {
        {0, {{80, 200, cyan}, {300, 150, yellow}, {235, 245, yellow}, {500, 150, green}}},
        {0.5, {{233, 247, red}, {300, 150, yellow}, {100, 200, cyan}}},
        {6, {{260, 220, red}, {380, 100, yellow}, {200, 200, green}, {320, 200, red}}},
        {6.5, {{236, 150, yellow}, {260, 200, red}, {400, 100, yellow}, {413, 243, cyan}}},
        {12, {{450, 200, cyan}, {300, 150, yellow}, {405, 245, yellow}}},
        {13, {{490, 200, cyan}, {300, 150, yellow}, {430, 150, green}}},
    };
    LessonDriver lesson(triangle(), GetParam());
    for (const auto& c : cases) {
        // A cm is 30 pixels and the run starts at 50. The cases are whole or half cm, so the
        // product is a whole number and the cast drops nothing: 6.5 gives 245.
        lesson.goTo(50 + int(c.cm * 30));
        for (const auto& p : c.probes)
            EXPECT_EQ(ShownColor{lesson.boardAt(p.x, p.y)}, ShownColor{p.expected})
                << "x = " << c.cm << " at (" << p.x << ", " << p.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, GapBoard, testing::Values(1.0, 1.5, 2.0));

TEST(GapBoard, MovesTheLabelsAndColoursEAndF) {
    struct LabelCase {
        double cm;
        double hLeft, hTop, iLeft, iTop;
        Color ef;
    };
    const LabelCase cases[] = {
        {0.5, 235, 215, 496, 312, white}, {6, 467, 312, 496, 312, white},
        {6.5, 467, 312, 415, 215, black}, {11.5, 467, 312, 415, 460 - 395, black},
        {12, 467, 312, 496, 312, black},  {12.5, 467, 312, 496, 312, black},
        {13, 467, 312, 496, 312, white},
    };
    LessonDriver lesson(triangle());
    const OverlapLesson& l = lesson.model;
    // Bound once, before the loop, so the checks count on the lesson changing these same labels in
    // place at each move.
    const auto& labels = l.labels().vertices;
    for (const auto& c : cases) {
        lesson.goTo(50 + int(c.cm * 30));
        EXPECT_EQ(labels[7].left, c.hLeft) << c.cm;
        EXPECT_EQ(labels[7].top, c.hTop) << c.cm;
        EXPECT_EQ(labels[8].left, c.iLeft) << c.cm;
        EXPECT_EQ(labels[8].top, c.iTop) << c.cm;
        EXPECT_EQ(labels[4].fore, c.ef) << c.cm;
        EXPECT_EQ(labels[5].fore, c.ef) << c.cm;
        EXPECT_EQ(labels[4].top, 72);
        EXPECT_EQ(labels[6].left, l.movingX() + 180 - 10);
    }
    lesson.back(1);
    // After a step back G's label stands 9 pixels left of its vertex, not the 10 that steps
    // forward leave, so the direction of the last step matters here.
    EXPECT_EQ(labels[6].left, l.movingX() + 180 - 9);
}

TEST(GapBoard, TheGridHasSquaresOf30Pixels) {
    // Grid lines run through x = 80 and row 220 at every 30 pixels: (95, 205) is the middle of a
    // square, and row 70 is a line's row, so green at x = 630 shows where that line stops.
    LessonDriver lesson(triangle());
    lesson.showGrid(true);
    EXPECT_EQ(lesson.boardAt(80, 200), black) << "a vertical line at x = 80, over the triangle";
    EXPECT_EQ(lesson.boardAt(300, 220), black) << "a horizontal line at y = 220, over the square";
    EXPECT_EQ(lesson.boardAt(95, 205), cyan);
    EXPECT_EQ(lesson.boardAt(620, 100), black) << "a vertical line at x = 620";
    EXPECT_EQ(lesson.boardAt(630, 70), green) << "the horizontal lines end at x = 620";
}

TEST(GapAutoPlay, StartsWithoutAFirstWaitAndTakes26Steps) {
    LessonDriver lesson(triangle());
    const OverlapLesson& l = lesson.model;
    lesson.clock.stepPerPump = 100;
    std::string firstPump;
    lesson.clock.duringPump = [&](int pump) {
        // Only the first pump is kept, as later ones would overwrite it: five button flags, then
        // the text with its leading space.
        if (pump == 1) firstPump = lesson.buttonStates() + l.text1().toStdString();
    };
    lesson.autoPlay();
    EXPECT_EQ(firstPump, "00001 0.5") << "the first step comes before any wait";
    const auto waits = lesson.clock.waits();
    EXPECT_EQ(waits.size(), 26u);
    for (auto ms : waits)
        EXPECT_EQ(ms, 400);
    // 26 steps of 15 pixels from 50 end at 440, which is 13 cm.
    EXPECT_EQ(l.movingX(), 440);
    EXPECT_EQ(l.text1(), QStringLiteral(" 13.0"));
    EXPECT_EQ(lesson.buttonStates(), "11110");
}

// One quantity's expected run: the pen's row before the first step and a table column for each
// whole x, in order, so that an index into columns is also its x.
struct QuantityCase {
    int quantity;
    std::int16_t startY;
    std::vector<TableColumn> columns;
};

// The graph's pen and the table's texts of each quantity over a whole run, at every device
// pixel ratio.
TEST(GapPanels, EachQuantityPlotsAndTabulatesItsArea) {
    // Quantity 0 is the overlap: x² / 2 up to x = 6, then 18 - (x - 6)² / 2 down to 0 at x = 12.
    // Quantity 1 is 18 less the overlap and quantity 2 is 36 less it, so x = 7 gives 17.5, .5 and
    // 18.5.
    const QuantityCase cases[] = {
        {0,
         380,
         {{0, 0, " 0"},
          {1, -10, " .5"},
          {2, 0, " 2"},
          {3, -10, " 4.5"},
          {4, 0, " 8"},
          {5, -20, " 12.5"},
          {6, -10, " 18"},
          {7, -20, " 17.5"},
          {8, -10, " 16"},
          {9, -20, " 13.5"},
          {10, 0, " 10"},
          {11, 0, " 5.5"},
          {12, 10, " 0"},
          {13, 10, " 0"}}},
        {1,
         200,
         {{0, -10, " 18"},
          {1, -20, " 17.5"},
          {2, -10, " 16"},
          {3, -20, " 13.5"},
          {4, -10, " 10"},
          {5, -10, " 5.5"},
          {6, 0, " 0"},
          {7, -10, " .5"},
          {8, 0, " 2"},
          {9, -10, " 4.5"},
          {10, 10, " 8"},
          {11, -10, " 12.5"},
          {12, 0, " 18"},
          {13, 0, " 18"}}},
        {2,
         20,
         {{0, -10, " 36"},
          {1, -20, " 35.5"},
          {2, -10, " 34"},
          {3, -20, " 31.5"},
          {4, -10, " 28"},
          {5, -20, " 23.5"},
          {6, -10, " 18"},
          {7, -20, " 18.5"},
          {8, -10, " 20"},
          {9, -20, " 22.5"},
          {10, 0, " 26"},
          {11, -10, " 30.5"},
          {12, 0, " 36"},
          {13, 0, " 36"}}},
    };
    for (double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        LessonDriver lesson(triangle(), ratio);
        const OverlapLesson& l = lesson.model;
        lesson.showGraph(true);
        lesson.showTable(true);
        for (const auto& c : cases) {
            lesson.choose(c.quantity);
            // The same lesson serves all three quantities, so this also checks that choosing one
            // moves the pen from where the last run left it, from 380 to 200 for quantity 1.
            EXPECT_EQ(l.plotY(), c.startY);
            lesson.playToTheEnd();
            EXPECT_EQ(lesson.table.image(), lesson.expectedTable(c.columns, 14.25))
                << "quantity " << c.quantity;
            // The pen at x = 13: 20 pixels a cm and 10 pixels a cm².
            EXPECT_EQ(l.plotX(), 35 + 20 * 13);
            EXPECT_EQ(l.plotY(), 380 - 10 * int(std::atof(c.columns.back().y)));
            // Every point of the curve is black; none is red in this lesson.
            const PictureSurface& graph = lesson.graph;
            int reds = 0;
            for (int y = 0; y < graph.height(); ++y)
                for (int x = 0; x < graph.width(); ++x)
                    reds += graph.pointColor(x, y) == red;
            EXPECT_EQ(reds, 0);
            // Halfway between two columns the mean stands in for the area: for quantity 0 it is
            // 6.25 against a true 6.125, about one pixel apart and well within the 4 rows searched
            // either way.
            const double x = 3.5,
                         y = std::atof(c.columns[3].y) * 0.5 + std::atof(c.columns[4].y) * 0.5;
            int near = 0;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    near +=
                        graph.pointColor(int(35 + 20 * x) + dx, int(380 - 10 * y) + dy) == black;
            EXPECT_GT(near, 3) << "the curve passes near x = 3.5, quantity " << c.quantity;
        }
    }
}

} // namespace

// The makers are passed by address, so each test builds a scenario of its own.
INSTANTIATE_TEST_SUITE_P(Triangle, LessonPictures, testing::Values(&triangle));
INSTANTIATE_TEST_SUITE_P(Triangle, StepDrawing, testing::Values(&triangle));
