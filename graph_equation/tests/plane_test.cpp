// The coordinate plane: tick numbers, grid lines and axes at the sizes of the plane.
#include "graph_driver.h"
#include "tick_numbers.h"

#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::graph_equation;
using namespace Qt::StringLiterals;

namespace {

constexpr Color black = 0x000000;
// Colours carry blue in the high byte and red in the low one, so this is full red and green with
// less blue: a pale yellow.
constexpr Color planeBack = 0xC0FFFF;

// Size buttons by the pixels per unit they choose.
constexpr int smallIndex = 0, largestIndex = 4, smallestIndex = 3;

// Each number takes four consecutive entries, one for each half axis. At 22 pixels per unit the
// number 5 lies 5 * 22 = 110 pixels from the origin, and the rest of each sum is the text's own
// shift.
TEST(TickNumbers, RunOutwardsInTheOrderPlusXMinusXPlusYMinusY) {
    const auto ticks = tickNumbers(22, 300, 300);
    // Five numbers, 5 to 25 in steps of 5, on four half axes.
    ASSERT_EQ(ticks.size(), 20u);
    EXPECT_EQ(ticks[0], (PlacedText{u" 5"_s, 300 - 15 + 110, 298}));
    EXPECT_EQ(ticks[1], (PlacedText{u"-5"_s, 300 - 20 - 110, 298}));
    EXPECT_EQ(ticks[2], (PlacedText{u" 5"_s, 275, 300 - 12 - 110}));
    EXPECT_EQ(ticks[3], (PlacedText{u"-5"_s, 270, 300 - 12 + 110}));
    // From 10 on a number has two digits and stands further left.
    EXPECT_EQ(ticks[4], (PlacedText{u" 10"_s, 300 - 15 + 220 - 8, 298}));
    EXPECT_EQ(ticks[7], (PlacedText{u"-10"_s, 300 - 30 - 13, 300 - 12 + 220}));
    EXPECT_EQ(ticks[19].text, u"-25"_s);
    // A size that no button gives has no numbers at all, rather than numbers at guessed places.
    EXPECT_TRUE(tickNumbers(23, 300, 300).empty());
}

// The origin's coordinates differ here, so a mix-up of x and y would show. Eleven numbers on four
// half axes make 44 entries, and the number 10n starts at index 4(n - 1): 100 at 36, 110 at 40.
TEST(TickNumbers, AtFivePixelsRunFromTenToAHundredAndTen) {
    const auto ticks = tickNumbers(5, 100, 200);
    ASSERT_EQ(ticks.size(), 44u);
    EXPECT_EQ(ticks[0], (PlacedText{u" 10"_s, 100 - 23 + 50, 198}));
    EXPECT_EQ(ticks[1], (PlacedText{u"-10"_s, 100 - 28 - 50, 198}));
    EXPECT_EQ(ticks[2], (PlacedText{u" 10"_s, 100 - 38, 200 - 12 - 50}));
    EXPECT_EQ(ticks[3], (PlacedText{u"-10"_s, 100 - 43, 200 - 12 + 50}));
    // 100 and 110 stand 13 pixels further left on the y-axis only.
    EXPECT_EQ(ticks[36], (PlacedText{u" 100"_s, 100 - 23 + 500, 198}));
    EXPECT_EQ(ticks[38], (PlacedText{u" 100"_s, 100 - 38 - 13, 200 - 12 - 500}));
    EXPECT_EQ(ticks[39], (PlacedText{u"-100"_s, 100 - 43 - 13, 200 - 12 + 500}));
    EXPECT_EQ(ticks[42], (PlacedText{u" 110"_s, 100 - 38 - 13, 200 - 12 - 550}));
    EXPECT_EQ(ticks[34], (PlacedText{u" 90"_s, 100 - 38, 200 - 12 - 450}));
}

// The list is not cut to the surface: the entries for 2 keep places such as 788 or -217, outside
// the 600 pixels of the plane.
TEST(TickNumbers, AtTwoHundredFiftyPixelsAreOneAndTwo) {
    const auto ticks = tickNumbers(250, 300, 300);
    const std::vector<PlacedText> expected{
        {u" 1"_s, 538, 298}, {u"-1"_s, 33, 298},   {u" 1"_s, 275, 39},   {u"-1"_s, 270, 539},
        {u" 2"_s, 788, 298}, {u"-2"_s, -217, 298}, {u" 2"_s, 275, -211}, {u"-2"_s, 270, 789}};
    EXPECT_EQ(ticks, expected);
}

// Counts every black pixel of the row, whether from a grid line, an axis or a number, so the rows
// to test must be chosen with the numbers in mind.
int inkAlongRow(const LessonOnSurface& lesson, int y) {
    int ink = 0;
    for (int x = 0; x < 600; ++x)
        ink += lesson.at(x, y) == black;
    return ink;
}
int inkAlongColumn(const LessonOnSurface& lesson, int x) {
    int ink = 0;
    for (int y = 0; y < 599; ++y)
        ink += lesson.at(x, y) == black;
    return ink;
}

TEST(Plane, AtStartHasThickAxesAndAGridLineAtEveryUnit) {
    LessonOnSurface lesson;
    for (int y : {299, 300, 301})
        EXPECT_EQ(inkAlongRow(lesson, y), 600) << y;
    for (int x : {299, 300, 301})
        EXPECT_EQ(inkAlongColumn(lesson, x), 599) << x;
    // Column 10 and row 590 are each 290 pixels from an axis, which is no multiple of 22, so black
    // there can only come from the line being tested. The farthest, 22 * 13 = 286, still lies on
    // the surface.
    for (int d : {22, 22 * 6, 22 * 13}) {
        EXPECT_EQ(lesson.at(10, 300 + d), black);
        EXPECT_EQ(lesson.at(10, 300 - d), black);
        EXPECT_EQ(lesson.at(300 + d, 590), black);
        EXPECT_EQ(lesson.at(300 - d, 590), black);
    }
    // 311 is halfway between the axis at 300 and the next grid line at 322.
    EXPECT_EQ(lesson.at(10, 311), planeBack);
    EXPECT_EQ(lesson.at(311, 590), planeBack);
    EXPECT_TRUE(lesson.printed(u"Ｏ"_s, 280, 298, black));
    EXPECT_TRUE(lesson.printed(u" 5"_s, 395, 298, black));
    EXPECT_TRUE(lesson.printed(u"-10"_s, 257, 508, black));
    EXPECT_EQ(lesson.state().axisNames, (AxisNamePlaces{304, 328}));
}

TEST(Plane, AtFivePixelsHasAGridLineEveryTenUnits) {
    LessonOnSurface lesson;
    lesson.model.chooseSize(largestIndex, lesson.plane);
    EXPECT_EQ(lesson.state().pixelsPerUnit, 5);
    // Ten units are 50 pixels. The bound of 500 tells a drawn line, about 600 pixels long, from a
    // row that merely crosses the upright ones. Those stand at 0, 50 and so on to 550, with the
    // axis at 300; the one at 600 would be just off the surface.
    for (int d : {50, 100, 250}) {
        EXPECT_GT(inkAlongRow(lesson, 300 + d), 500) << d;
        EXPECT_GT(inkAlongRow(lesson, 300 - d), 500) << d;
        EXPECT_GT(inkAlongColumn(lesson, 300 - d), 500) << d;
    }
    // Rows clear of the tick numbers, at 7, 15, 25 and 35 units, cross only the upright lines:
    // 11 grid lines and the 3-pixel y-axis.
    for (int d : {35, 75, 125, 175})
        EXPECT_LE(inkAlongRow(lesson, 300 + d), 14)
            << "only the 14 pixels of the upright lines at " << d / 5 << " units";
    // The places follow from the shifts tested above: 300 - 23 + 50 = 327, and 300 - 28 - 250 = 22
    // for -50.
    EXPECT_TRUE(lesson.printed(u" 10"_s, 327, 298, black));
    EXPECT_TRUE(lesson.printed(u"-50"_s, 22, 298, black));
    EXPECT_TRUE(lesson.printed(u" 50"_s, 262, 38, black));
    EXPECT_TRUE(lesson.printed(u"-50"_s, 257, 538, black));
}

TEST(Plane, AtTwoHundredFiftyPixelsHasSolidUnitLinesAndDottedHalfUnits) {
    LessonOnSurface lesson;
    lesson.model.chooseSize(smallestIndex, lesson.plane);
    EXPECT_EQ(lesson.state().pixelsPerUnit, 250);
    for (int line : {50, 550}) {
        EXPECT_EQ(inkAlongRow(lesson, line), 600) << line;
        EXPECT_EQ(inkAlongColumn(lesson, line), 599) << line;
    }
    // Half units, 125 pixels from each axis, are dotted: about every other pixel.
    for (int line : {175, 425}) {
        // A solid line would give about 600 and a missing one only a few, so both bounds are
        // needed to prove the dots.
        EXPECT_GT(inkAlongRow(lesson, line), 250) << line;
        EXPECT_LT(inkAlongRow(lesson, line), 350) << line;
        EXPECT_GT(inkAlongColumn(lesson, line), 250) << line;
        EXPECT_LT(inkAlongColumn(lesson, line), 350) << line;
    }
    // Row 100 is 200 pixels above the x-axis, on neither a unit nor a half unit, and so only
    // crosses upright lines.
    EXPECT_LT(inkAlongRow(lesson, 100), 40);
    EXPECT_TRUE(lesson.printed(u" 1"_s, 538, 298, black));
    EXPECT_TRUE(lesson.printed(u"-1"_s, 33, 298, black));
    EXPECT_TRUE(lesson.printed(u" 1"_s, 275, 39, black));
    EXPECT_TRUE(lesson.printed(u"-1"_s, 270, 539, black));
}

TEST(Plane, SizeButtonsShowTheChosenSizeLarge) {
    GraphDriver lesson;
    EXPECT_EQ(lesson.command3[1]->font().bold(), true);
    lesson.click(lesson.command3[smallIndex]);
    EXPECT_EQ(lesson.state().pixelsPerUnit, 40);
    // Going through all five also proves that the button large at the start, 中, has gone back to
    // the small font.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lesson.command3[i]->font().bold(), i == smallIndex) << i;
        EXPECT_EQ(lesson.command3[i]->font().pixelSize(), i == smallIndex ? 27 : 16) << i;
    }
    const std::array<int, 5> sizes{40, 22, 14, 250, 5};
    for (int i = 0; i < 5; ++i) {
        // The first click repeats the size already chosen, which must stay at 40.
        lesson.click(lesson.command3[i]);
        EXPECT_EQ(lesson.state().pixelsPerUnit, sizes[i]);
    }
}

} // namespace
