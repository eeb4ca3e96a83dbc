// What the board of the trapezoid lesson shows at each position: colours, labels, Line5.
#include "lesson_driver.h"
#include "trapezoid_scenario.h"
#include "window_driver.h"

#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::overlap;

namespace {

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
        lesson.goTo(54 + int(c.seconds * 22));
        for (const auto& p : c.probes)
            EXPECT_EQ(ShownColor{lesson.boardAt(p.x, p.y)}, ShownColor{p.expected})
                << "x = " << c.seconds << " at (" << p.x << ", " << p.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, SlideBoard, testing::Values(1.0, 1.5, 2.0));

TEST(SlideBoard, StartsWithTheFiguresTouchingAtB) {
    WindowDriver lesson(trapezoid());
    auto& w = lesson.c;
    const OverlapWindow& window = lesson.window;
    EXPECT_EQ(w.text1.text(), QStringLiteral("0.0"));
    EXPECT_EQ(lesson.buttonStates(), "11110");
    EXPECT_EQ(w.check1.value() + w.check2.value() + w.check3.value(), 0);
    EXPECT_EQ(WindowControls::selected(w.option1), 0);
    EXPECT_EQ(WindowControls::selected(w.option4), 0);
    EXPECT_EQ(window.size(), QSize(655, 495)) << "neither the graph nor the table is in view";
    EXPECT_GT(w.gamen.outer().x(), window.width() - 1);
    EXPECT_GT(w.frame1.y(), window.height() - 1);
    const std::pair<double, double> places[] = {{220, 60},  {220, 223}, {396, 223},
                                                {396, 60},  {36, 90},   {36, 193},
                                                {221, 223}, {467, 320}, {496, 320}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(window.label4(i).left(), places[i].first) << char('A' + i);
        EXPECT_EQ(window.label4(i).top(), places[i].second) << char('A' + i);
    }
    EXPECT_EQ(window.label4(4).foreColor(), white);
    EXPECT_EQ(window.label4(7).foreColor(), black);
    EXPECT_GT(window.label4(7).top(), w.kokuban.height()) << "H is out of sight";
    EXPECT_EQ(window.line5().x1(), 230);
    EXPECT_EQ(window.line5().x2(), 230);
    EXPECT_EQ(window.line5().y1(), 220);
    // Line ℓ lies on the figures' base, pixel row 220 of the board.
    EXPECT_EQ(window.line1().y1(), 220);
    EXPECT_EQ(lesson.boardAt(140, 220), white);
    EXPECT_EQ(lesson.boardAt(300, 220), white);
    // The dimension labels: Label8 "６cm", Label9(0) and Label9(1) "８cm", Label10 "２cm".
    EXPECT_EQ(window.scenarioLabel(0).left(), 10);
    EXPECT_EQ(window.scenarioLabel(3).top(), 50);
    EXPECT_EQ(window.scenarioLabel(2).left(), 300);
    EXPECT_EQ(window.scenarioLabel(1).text(), QString::fromUtf16(u"８cm"));
}

struct LabelCase {
    double seconds;
    double hLeft, hTop, iLeft, iTop;
    Color ef;
};

TEST(SlideBoard, MovesTheLabelsOfTheMovingFigureAndTheCrossings) {
    const LabelCase cases[] = {
        {0.5, 235, 195, 496, 320, white}, {5.5, 235, 220 + 40 - 175, 496, 320, white},
        {6, 467, 320, 496, 320, white},   {8, 467, 320, 496, 320, white},
        {8.5, 467, 320, 412, 194, black}, {13.5, 467, 320, 412, 220 + 215 - 351, black},
        {14, 467, 320, 496, 320, black},  {16.5, 467, 320, 496, 320, black},
        {17, 467, 320, 496, 320, white},
    };
    LessonDriver lesson(trapezoid());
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
        EXPECT_EQ(lesson.model.line5().x1, movingX + 176);
        EXPECT_EQ(lesson.model.line5().x2, 230);
    }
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
    EXPECT_EQ(lesson.boardAt(150, 198), black);
    EXPECT_EQ(lesson.boardAt(150, 221), white) << "no grid line on ℓ";
    lesson.forward(3);
    EXPECT_EQ(lesson.boardAt(76, 150), black) << "every step draws it again";
    lesson.showGrid(false);
    EXPECT_EQ(l.movingX(), 54 + 33) << "unticking repaints where the lesson is";
    EXPECT_EQ(lesson.boardAt(98, 150), cyan);
    lesson.reset();
    lesson.showGrid(true);
    lesson.showGrid(false);
    EXPECT_EQ(l.movingX(), 54) << "unticking at the start stays at the start";
    EXPECT_EQ(l.text1(), QStringLiteral(" 0.0"));
    EXPECT_EQ(lesson.boardAt(76, 150), cyan);
    lesson.showGrid(true);
    lesson.reset();
    EXPECT_EQ(lesson.boardAt(76, 150), black) << "the reset draws the grid while ticked";
}

TEST(SlideBoard, OverlaysShowAboveTheBoardInTheWindow) {
    WindowDriver lesson(trapezoid());
    lesson.goTo(65);
    const QImage seen = lesson.c.kokuban.snapshot();
    EXPECT_EQ(colorAtLogical(seen, 400, 220), white) << "line ℓ";
    // Line5 runs along BG on ℓ, dark blue, from B (230) to G (241).
    EXPECT_EQ(colorAtLogical(seen, 236, 220), Color(0xC00000));
    int stroke = 0;
    for (int y = 224; y < 224 + 33; ++y)
        for (int x = 16; x < 16 + 23; ++x)
            stroke += colorAtLogical(seen, x, y) == white && y != 220;
    EXPECT_GT(stroke, 25) << "the picture of the script ℓ";
}

} // namespace
