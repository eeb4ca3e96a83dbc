// What the board of the trapezoid lesson shows at each position: colours, labels, Line5.
#include "lesson_driver.h"
#include "pixels.h"
#include "trapezoid_scenario.h"

#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::overlap;

namespace {

// Colours are written blue, green, red from the high byte down, so red is 0x0000FF.
constexpr Color cyan = 0xFFFF00, yellow = 0x00FFFF, red = 0x0000FF, green = 0x008000,
                white = 0xFFFFFF, black = 0x000000;

struct Probe {
    int x, y;
    Color expected;
};

struct BoardCase {
    double seconds;
    std::vector<Probe> probes;
};

std::unique_ptr<OverlapScenario> trapezoid() {
    return std::make_unique<TrapezoidScenario>();
}

// The times lie on and between the changes of phase. At 0.5 the trapezoid's tip reaches 11 pixels
// past the rectangle's left side at 230, so (233, 217) is already red, while (236, 150), above the
// slanted side, stays yellow.
const BoardCase boardCases[] = {
    {0,
     {{70, 200, cyan},
      {300, 150, yellow},
      {235, 215, yellow},
      {500, 150, green},
      {230, 150, white}}},
    {0.5, {{233, 217, red}, {300, 150, yellow}, {100, 150, cyan}, {236, 150, yellow}}},
    {6, {{260, 200, red}, {390, 100, yellow}, {200, 150, cyan}, {240, 150, red}}},
    {8,
     {{240, 150, red}, {300, 200, red}, {395, 100, yellow}, {200, 150, green}, {220, 200, green}}},
    {8.5, {{235, 150, yellow}, {250, 150, red}, {400, 150, yellow}, {300, 200, red}}},
    {14, {{385, 150, red}, {300, 150, yellow}, {420, 200, cyan}, {365, 100, red}}},
    {16, {{450, 200, cyan}, {300, 150, yellow}, {395, 215, yellow}}},
    {17, {{450, 200, cyan}, {300, 150, yellow}, {417, 150, green}}},
};

class SlideBoard : public testing::TestWithParam<double> {};

TEST_P(SlideBoard, ColoursEveryRegionOfThePhase) {
    LessonDriver lesson(trapezoid(), GetParam());
    for (const auto& c : boardCases) {
        // The run starts at 54 and moves 22 pixels a second. The times are multiples of a half, so
        // the product is whole and the cast cuts nothing off: 8.5 gives 54 + 187 = 241.
        lesson.goTo(54 + int(c.seconds * 22));
        for (const auto& p : c.probes)
            EXPECT_EQ(ShownColor{lesson.boardAt(p.x, p.y)}, ShownColor{p.expected})
                << "x = " << c.seconds << " at (" << p.x << ", " << p.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, SlideBoard, testing::Values(1.0, 1.5, 2.0));

// One row holds the places of the two crossing labels, vertices 7 and 8, and the colour that
// vertices 4 and 5 share.
struct LabelCase {
    double seconds;
    double hLeft, hTop, iLeft, iTop;
    Color ef;
};

// Vertex 7 follows the crossing with the rectangle's left side from 0.5 to 5.5, and vertex 8 the
// one with the right side from 8.5 to 13.5. Outside those times they are parked at (467, 320) and
// (496, 320).
TEST(SlideBoard, MovesTheLabelsOfTheMovingFigureAndTheCrossings) {
    const LabelCase cases[] = {
        {0.5, 235, 195, 496, 320, white}, {5.5, 235, 220 + 40 - 175, 496, 320, white},
        {6, 467, 320, 496, 320, white},   {8, 467, 320, 496, 320, white},
        {8.5, 467, 320, 412, 194, black}, {13.5, 467, 320, 412, 220 + 215 - 351, black},
        {14, 467, 320, 496, 320, black},  {16.5, 467, 320, 496, 320, black},
        {17, 467, 320, 496, 320, white},
    };
    LessonDriver lesson(trapezoid());
    // Taken once and read after every move, so the labels have to be updated in place.
    const auto& labels = lesson.model.labels().vertices;
    for (const auto& c : cases) {
        lesson.goTo(54 + int(c.seconds * 22));
        const int movingX = lesson.model.movingX();
        EXPECT_EQ(labels[7].left, c.hLeft) << c.seconds;
        EXPECT_EQ(labels[7].top, c.hTop) << c.seconds;
        EXPECT_EQ(labels[8].left, c.iLeft) << c.seconds;
        EXPECT_EQ(labels[8].top, c.iTop) << c.seconds;
        EXPECT_EQ(labels[4].fore, c.ef) << c.seconds;
        EXPECT_EQ(labels[5].fore, c.ef) << c.seconds;
        EXPECT_EQ(labels[4].left, movingX - 18);
        EXPECT_EQ(labels[4].top, 90);
        EXPECT_EQ(labels[5].top, 193);
        EXPECT_EQ(labels[6].left, movingX + 176 - 10) << "G after a step forward";
        // One end of Line5 keeps up with G, 176 pixels right of movingX, while the other stays at
        // B.
        EXPECT_EQ(lesson.model.line5().x1, movingX + 176);
        EXPECT_EQ(lesson.model.line5().x2, 230);
    }
    // A step back from 76 leads to 65, a position the first case reached going forward. There the
    // label stood at 231, now it is expected at 232, so the place depends on the direction as well
    // as on the position.
    lesson.goTo(76);
    lesson.back(1);
    EXPECT_EQ(labels[6].left, 65 + 176 - 9) << "G one pixel further right after a step back";
}

TEST(SlideBoard, TheGridLiesOverTheRegionsWhileTicked) {
    LessonDriver lesson(trapezoid());
    const OverlapLesson& l = lesson.model;
    lesson.showGrid(true);
    // Vertical lines at x = 10, 32, ... 604 and horizontal ones 1 cm apart above ℓ.
    EXPECT_EQ(lesson.boardAt(76, 150), black) << "over the light cyan trapezoid";
    EXPECT_EQ(lesson.boardAt(32, 150), black);
    // The base line is y = 220, so the first horizontal line is one centimetre of 22 pixels above
    // it.
    EXPECT_EQ(lesson.boardAt(150, 198), black);
    EXPECT_EQ(lesson.boardAt(150, 221), white) << "no grid line on ℓ";
    lesson.forward(3);
    EXPECT_EQ(lesson.boardAt(76, 150), black) << "every step draws it again";
    lesson.showGrid(false);
    EXPECT_EQ(l.movingX(), 54 + 33) << "unticking repaints where the lesson is";
    // A grid line ran through x = 98, inside the trapezoid, which now starts at 87. Cyan there
    // proves that the line is gone and the region painted again.
    EXPECT_EQ(lesson.boardAt(98, 150), cyan);
    lesson.reset();
    lesson.showGrid(true);
    lesson.showGrid(false);
    EXPECT_EQ(l.movingX(), 54) << "unticking at the start stays at the start";
    EXPECT_EQ(l.text1(), QStringLiteral(" 0.0"));
    EXPECT_EQ(lesson.boardAt(76, 150), cyan);
    // Ticked before the reset this time, to show that the tick outlives it.
    lesson.showGrid(true);
    lesson.reset();
    EXPECT_EQ(lesson.boardAt(76, 150), black) << "the reset draws the grid while ticked";
}

} // namespace
