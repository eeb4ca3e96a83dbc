// The graph panel, the value table and the quantity choice of the trapezoid lesson.
#include "lesson_driver.h"
#include "lesson_pictures_test.h"
#include "slide_panel_probes.h"
#include "step_drawing_test.h"
#include "trapezoid_scenario.h"

#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::overlap;

namespace {

// Black marks the curved pieces of the graph and red the straight ones.
constexpr Color black = 0x000000, red = 0x0000FF, graphBack = 0xC0FFFF;

std::unique_ptr<OverlapScenario> trapezoid() {
    return std::make_unique<TrapezoidScenario>();
}

TEST(SlideGraph, ThePenFollowsWhileHiddenAndTheFrameIsRedrawnOverErasures) {
    LessonDriver lesson(trapezoid());
    lesson.forward(8);
    // Eight half-second steps make 4 seconds at 15 pixels each, counted from the axis at 35,
    // although the graph has not been shown yet.
    EXPECT_EQ(lesson.model.plotX(), 35 + 15 * 4);
    lesson.showGraph(true);
    const PictureSurface& graph = lesson.graph;
    EXPECT_EQ(graph.pointColor(35, 300), paletteColor(Palette::Green))
        << "the frame's vertical grid line";
    EXPECT_EQ(graph.pointColor(72, 312), graphBack) << "an empty frame";
    lesson.forward(1);
    // The point lies about midway between 4 seconds, at (95, 320), and 4.5 seconds, at (102.5,
    // 304). Ink there means the new piece starts at the place the hidden pen had reached.
    EXPECT_GT(near(graph, 98, 313, black), 3) << "the next step draws from the current pen";
    // At the start a step back erases the dot at the start point; the grid comes back.
    lesson.reset();
    lesson.back(1);
    EXPECT_EQ(graph.pointColor(35, 380), paletteColor(Palette::Green));
}

// The choice is made from inside the running autoPlay(), through the clock's pump callback, so the
// reset and the restart happen before that call returns.
TEST(SlideQuantity, AChangeDuringAutoPlayRestartsTheRunWithTheStopEnabled) {
    LessonDriver lesson(trapezoid());
    const OverlapLesson& l = lesson.model;
    lesson.showGraph(true);
    lesson.showTable(true);
    lesson.model.setSpeedText(QStringLiteral("01"));
    lesson.clock.stepPerPump = 5;
    std::string states;
    int positionBefore = 0;
    lesson.clock.duringPump = [&](int pump) {
        if (pump != 40) return;
        positionBefore = l.movingX();
        lesson.choose(2);
        // Read at once, because the buttons change again when the run ends: the last one, ストップ, is
        // then off and the other four are on.
        states = lesson.buttonStates();
    };
    lesson.autoPlay();
    // Guards the test itself: had the run not left 54 by pump 40, a restart could not be told from
    // a run that simply went on.
    EXPECT_GT(positionBefore, 54);
    EXPECT_EQ(states, "00001")
        << "the reset disabled ストップ; the option handler enables it again";
    EXPECT_EQ(l.movingX(), 428) << "the run goes on from x = 0 to the end";
    EXPECT_EQ(lesson.buttonStates(), "11110");
    // The whole curve of quantity 2 from x = 0 (48 cm²) to 17, and its table.
    const PictureSurface& graph = lesson.graph;
    // An area is drawn 7.5 pixels high per cm² above y = 380, so 47.875 cm² lies at about 21 and
    // 48 cm² at 20.
    EXPECT_GT(near(graph, 42, 21, black), 3) << "x = 0.5: 47.875 cm²";
    EXPECT_GT(near(graph, 282, 20, red), 3) << "x = 16.5: 48 cm² on a straight piece";
    for (int x = 0; x <= 17; ++x)
        EXPECT_GT(inkIn(lesson.table, yCell(x)), 5) << x;
}

TEST(SlideFullRun, AtTheFastestSpeedLeavesBoardGraphAndTableComplete) {
    LessonDriver lesson(trapezoid());
    lesson.showGraph(true);
    lesson.showTable(true);
    lesson.model.setSpeedText(QStringLiteral("01"));
    lesson.clock.stepPerPump = 7;
    lesson.autoPlay();
    EXPECT_EQ(lesson.model.text1(), QStringLiteral(" 17.0"));
    // The way from 54 to 428 is 34 steps of 11 pixels, and the run waits once more than it steps.
    EXPECT_EQ(lesson.clock.waits().size(), 35u);
    EXPECT_EQ(lesson.boardAt(450, 200), Color(0xFFFF00));
    const PictureSurface& graph = lesson.graph;
    // Overlap areas: 8 at x = 4, 24 at x = 7 (straight), 28 at x = 10, 0 from x = 16.
    EXPECT_GT(near(graph, 102.5, 304, black), 3) << "x = 4.5";
    EXPECT_GT(near(graph, 147.5, 177.5, red), 3) << "x = 7.5";
    // At 10.5 seconds the overlap is 30 - 2.5² / 2 = 26.875 cm², which puts the curve at 380 -
    // 201.6 = 178.4.
    EXPECT_GT(near(graph, 192.5, 178.4, black), 3) << "x = 10.5";
    // An area of zero runs along the frame's base line, which is drawn again over the curve, so
    // fewer red pixels are asked for.
    EXPECT_GT(near(graph, 282.5, 379, red), 1) << "x = 16.5";
    EXPECT_EQ(near(graph, 147.5, 177.5, black), 0);
    for (int x = 0; x <= 17; ++x) {
        EXPECT_GT(inkIn(lesson.table, xCell(x)), 5) << x;
        EXPECT_GT(inkIn(lesson.table, yCell(x)), 5) << x;
    }
}

// A column gives the whole second, the shift of its y text and the text itself, with a leading
// space and no zero before the point.
struct TableCase {
    int quantity;
    std::vector<TableColumn> columns;
};

// The table's texts and places of each quantity after a whole run, at every device pixel ratio.
TEST(SlideTable, ReadsTheAreaOfEachQuantityAtEveryWholeSecond) {
    // The three quantities check one another: the first two add up to the trapezoid's 30 cm², the
    // first and third to the rectangle's 48. At 9 seconds that is 29.5 with .5, and 29.5 with
    // 18.5.
    const TableCase cases[] = {
        {0,
         {{0, 0, " 0"},
          {1, -10, " .5"},
          {2, 0, " 2"},
          {3, -10, " 4.5"},
          {4, 0, " 8"},
          {5, -10, " 12.5"},
          {6, -5, " 18"},
          {7, -5, " 24"},
          {8, -5, " 30"},
          {9, -10, " 29.5"},
          {10, 0, " 28"},
          {11, -5, " 25.5"},
          {12, 0, " 22"},
          {13, -5, " 17.5"},
          {14, 5, " 12"},
          {15, 10, " 6"},
          {16, 10, " 0"},
          {17, 10, " 0"}}},
        {1,
         {{0, 0, " 30"},
          {1, -10, " 29.5"},
          {2, 0, " 28"},
          {3, -10, " 25.5"},
          {4, 0, " 22"},
          {5, -10, " 17.5"},
          {6, 0, " 12"},
          {7, 0, " 6"},
          {8, 0, " 0"},
          {9, 0, " .5"},
          {10, 0, " 2"},
          {11, 0, " 4.5"},
          {12, 0, " 8"},
          {13, 0, " 12.5"},
          {14, 0, " 18"},
          {15, 0, " 24"},
          {16, 0, " 30"},
          {17, 0, " 30"}}},
        {2,
         {{0, 0, " 48"},
          {1, -10, " 47.5"},
          {2, -5, " 46"},
          {3, -10, " 43.5"},
          {4, 0, " 40"},
          {5, -10, " 35.5"},
          {6, 0, " 30"},
          {7, 0, " 24"},
          {8, 0, " 18"},
          {9, -10, " 18.5"},
          {10, 0, " 20"},
          {11, 0, " 22.5"},
          {12, 5, " 26"},
          {13, 0, " 30.5"},
          {14, 5, " 36"},
          {15, 0, " 42"},
          {16, 0, " 48"},
          {17, 0, " 48"}}},
    };
    for (double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        LessonDriver lesson(trapezoid(), ratio);
        lesson.showTable(true);
        for (const auto& c : cases) {
            // The same driver goes through all three quantities, so a text left over from the one
            // before would spoil the comparison of whole images below.
            lesson.choose(c.quantity);
            lesson.playToTheEnd();
            EXPECT_EQ(lesson.table.image(), lesson.expectedTable(c.columns, 12))
                << "quantity " << c.quantity;
        }
    }
}

} // namespace

// The parameter is the factory rather than a scenario, since a scenario is handed over in a
// unique_ptr and each lesson needs one of its own.
INSTANTIATE_TEST_SUITE_P(Trapezoid, LessonPictures, testing::Values(&trapezoid));
INSTANTIATE_TEST_SUITE_P(Trapezoid, StepDrawing, testing::Values(&trapezoid));
