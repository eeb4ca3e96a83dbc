// The window of the trapezoid lesson: what shows at the start, over the board and in the
// panels when its controls are clicked, and the controls that end the program or set the speed.
#include "lesson_shell_test.h"
#include "slide_panel_probes.h"
#include "table_texts_test.h"
#include "trapezoid_scenario.h"
#include "window_driver.h"

#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::overlap;

namespace {

// Colours hold blue in the high byte and red in the low one, so 0x0000FF is red and 0xC00000 below
// is a dark blue.
constexpr Color white = 0xFFFFFF, black = 0x000000, red = 0x0000FF, graphBack = 0xC0FFFF;

std::unique_ptr<OverlapScenario> trapezoid() {
    return std::make_unique<TrapezoidScenario>();
}

// Checks the places that placeResetLabels() gives, together with the state of the controls before
// the first click.
TEST(SlideBoard, StartsWithTheFiguresTouchingAtB) {
    WindowDriver lesson(trapezoid());
    auto& w = lesson.c;
    const OverlapWindow& window = lesson.window;
    EXPECT_EQ(w.text1.text(), QStringLiteral("0.0"));
    EXPECT_EQ(lesson.buttonStates(), "11110");
    EXPECT_FALSE(w.check1.isChecked() || w.check2.isChecked() || w.check3.isChecked());
    EXPECT_EQ(WindowControls::selected(w.option1), 0);
    EXPECT_EQ(WindowControls::selected(w.option4), 0);
    EXPECT_EQ(window.size(), QSize(655, 495)) << "neither the graph nor the table is in view";
    // The graph and the table exist from the start but lie beyond the right and lower edges. The
    // check boxes bring them into view by making the window larger.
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
    // Line5 runs from B to G. At the start G is at 54 + 176 = 230, exactly at B, so the line has
    // no length.
    EXPECT_EQ(window.line5().x1(), 230);
    EXPECT_EQ(window.line5().x2(), 230);
    EXPECT_EQ(window.line5().y1(), 220);
    // Line ℓ lies on the figures' base, pixel row 220 of the board.
    EXPECT_EQ(window.line1().y1(), 220);
    // Column 140 lies on the trapezoid's base (54 to 230) and column 300 on the rectangle's (230
    // to 406).
    EXPECT_EQ(lesson.boardAt(140, 220), white);
    EXPECT_EQ(lesson.boardAt(300, 220), white);
    // The dimension labels: Label8 "６cm", Label9(0) and Label9(1) "８cm", Label10 "２cm".
    EXPECT_EQ(window.scenarioLabel(0).left(), 10);
    EXPECT_EQ(window.scenarioLabel(3).top(), 50);
    EXPECT_EQ(window.scenarioLabel(2).left(), 300);
    EXPECT_EQ(window.scenarioLabel(1).text(), QString::fromUtf16(u"８cm"));
}

TEST(SlideBoard, OverlaysShowAboveTheBoardInTheWindow) {
    WindowDriver lesson(trapezoid());
    // One step from the start: G moves to 65 + 176 = 241, so BG is 11 pixels long.
    lesson.goTo(65);
    // The snapshot shows the control as the window does, with the lines and pictures that lie over
    // the board.
    const QImage seen = lesson.c.kokuban.snapshot();
    EXPECT_EQ(colorAtLogical(seen, 400, 220), white) << "line ℓ";
    // Line5 runs along BG on ℓ, dark blue, from B (230) to G (241).
    EXPECT_EQ(colorAtLogical(seen, 236, 220), Color(0xC00000));
    // Counts white pixels in a box whose corner (16, 224) is the image1Left and image1Top of the
    // layout.
    int stroke = 0;
    for (int y = 224; y < 224 + 33; ++y)
        for (int x = 16; x < 16 + 23; ++x)
            stroke += colorAtLogical(seen, x, y) == white && y != 220;
    EXPECT_GT(stroke, 25) << "the picture of the script ℓ";
}

// The lesson reads the speed from what 表示速度 shows, however it came there.
TEST(SlideAutoPlay, TakesTheSpeedTypedSetOrChosenFromTheList) {
    WindowDriver lesson(trapezoid());
    ComboBox& speed = lesson.c.combo1;
    EXPECT_EQ(lesson.lesson().speedText(), QStringLiteral("20"));
    lesson.typeSpeed(QStringLiteral("7x"));
    EXPECT_EQ(lesson.lesson().speedText(), QStringLiteral("7x"));
    speed.setText(QStringLiteral("05"));
    EXPECT_EQ(lesson.lesson().speedText(), QStringLiteral("05"));
    speed.setCurrentIndex(4);
    EXPECT_EQ(lesson.lesson().speedText(), QStringLiteral("40"));
    // Big clock steps keep the run short. The first wait is 40 * 40 = 1600 ms.
    lesson.clock.stepPerPump = 1000;
    lesson.click(lesson.c.jidou);
    EXPECT_EQ(lesson.clock.waits().front(), 1600) << "the first wait at speed 40";
}

TEST(SlideAutoPlay, QuittingOrClosingEndsTheProgramDuringARun) {
    for (bool viaButton : {true, false}) {
        // The statement runs in a child process, which must end with code 0. If the click on 自動
        // returns instead, abort() ends the child in another way and the test fails.
        EXPECT_EXIT(
            {
                WindowDriver lesson(trapezoid());
                lesson.clock.duringPump = [&](int pump) {
                    // The callback runs inside the click on 自動, so the program has to end from
                    // within the running loop.
                    if (pump != 30) return;
                    if (viaButton)
                        lesson.click(lesson.c.end);
                    else
                        lesson.window.close();
                };
                lesson.click(lesson.c.jidou);
                std::abort();
            },
            testing::ExitedWithCode(0), "");
    }
}

// Two steps make one second, so a column appears after every second step only. The cells are
// judged by counting their ink, not by reading text.
TEST(SlideTable, PrintsAColumnAtEveryWholeXAndABackStepErasesIt) {
    WindowDriver lesson(trapezoid());
    auto& w = lesson.c;
    const PictureSurface& table = w.hyo.surface;
    lesson.click(w.check3);
    EXPECT_EQ(lesson.window.size(), QSize(655, 690));
    EXPECT_GT(inkIn(table, xCell(0)), 10) << "the column of x = 0";
    EXPECT_GT(inkIn(table, yCell(0)), 10);
    lesson.forward(1);
    EXPECT_EQ(inkIn(table, xCell(1)) + inkIn(table, yCell(1)), 0) << "x = 0.5";
    lesson.forward(1);
    EXPECT_GT(inkIn(table, xCell(1)), 5);
    EXPECT_GT(inkIn(table, yCell(1)), 5);
    lesson.back(1);
    EXPECT_EQ(inkIn(table, xCell(1)) + inkIn(table, yCell(1)), 0)
        << "the back step from x = 1 erases its column completely";
    EXPECT_GT(inkIn(table, xCell(0)), 10) << "and leaves the column of x = 0";
    // The first of these steps goes from x = 0.5 to 0; the second is made at the start, where the
    // figure can't go back any further.
    lesson.back(1);
    lesson.back(1);
    EXPECT_GT(inkIn(table, xCell(0)), 10) << "a back step at x = 0 erases nothing";
    lesson.click(w.check3);
    EXPECT_EQ(lesson.window.size(), QSize(655, 495));
}

TEST(SlideTable, KeepsItsColumnsWhenTheWindowIsCoveredAndShownAgain) {
    WindowDriver lesson(trapezoid());
    lesson.click(lesson.c.check3);
    // Four steps reach x = 2, so the columns of x = 0, 1 and 2 are printed.
    lesson.forward(4);
    lesson.window.hide();
    lesson.window.show();
    const QImage seen = lesson.c.hyo.snapshot();
    int ink = 0;
    // Column x starts at 40 + 33 * x, as in tableColumn(): at 40, 73 and 106.
    for (int x : {0, 1, 2})
        for (int y = 25; y < 45; ++y)
            for (int px = 40 + 33 * x; px < 40 + 33 * x + 20; ++px)
                ink += colorAtLogical(seen, px, y) == black;
    EXPECT_GT(ink, 30);
}

// The expected points follow from 35 + 15 * x across and 380 - 7.5 * area down. For x = 0.5 the
// area is 0.125 cm², which gives 42.5 and 379.0625.
TEST(SlideGraph, DrawsBlackAndRedSegmentsAndKeepsThePenOnWholePixels) {
    WindowDriver lesson(trapezoid());
    const OverlapLesson& l = lesson.lesson();
    lesson.click(lesson.c.check2);
    EXPECT_EQ(lesson.window.size(), QSize(1002, 495));
    lesson.forward(1);
    EXPECT_EQ(l.plotX(), 42.5);
    EXPECT_EQ(l.plotY(), 379) << "379.0625 is kept as a whole pixel";
    lesson.forward(11);
    // x = 6: the overlap is 18 cm², at (125, 245).
    EXPECT_EQ(l.plotX(), 125);
    EXPECT_EQ(l.plotY(), 245);
    const PictureSurface& graph = lesson.c.gamen.surface;
    // At x = 4.5 the overlap is 4.5 * 4.5 / 2 = 10.125 cm², so the curve passes at about 380 -
    // 75.9 = 304.
    EXPECT_GT(near(graph, 102.5, 304, black), 3) << "x = 4.5 lies on a parabola piece";
    lesson.forward(1);
    // The segment from x = 6 to 6.5 belongs to the straight piece: red.
    int reds = 0, blacks = 0;
    // The segment rises from (125, 245) to (132.5, 222.5). The box covers its middle and leaves
    // out the end at x = 6, where the black curve arrives.
    for (int y = 230; y <= 244; ++y)
        for (int x = 127; x <= 130; ++x) {
            reds += graph.pointColor(x, y) == red;
            blacks += graph.pointColor(x, y) == black;
        }
    EXPECT_GT(reds, 3);
    EXPECT_EQ(blacks, 0);
    lesson.back(1);
    int left = 0;
    for (int y = 230; y <= 240; ++y)
        for (int x = 127; x <= 130; ++x)
            left += graph.pointColor(x, y) == red;
    EXPECT_EQ(left, 0) << "a step back erases the last segment";
    // The erasing must not reach the older part of the curve.
    EXPECT_GT(near(graph, 102.5, 304, black), 3);
}

// Both option frames show the same quantity, so a click in either one must move the choice in the
// other as well.
TEST(SlideQuantity, EitherFrameRestartsTheLessonWithBothPanelsCleared) {
    WindowDriver lesson(trapezoid());
    auto& w = lesson.c;
    lesson.click(w.check2);
    lesson.click(w.check3);
    lesson.forward(4);
    lesson.click(w.option4[1]);
    EXPECT_EQ(WindowControls::selected(w.option1), 1);
    EXPECT_EQ(WindowControls::selected(w.option4), 1);
    EXPECT_EQ(w.text1.text(), QStringLiteral("0.0"));
    // Quantity 1 starts with the whole trapezoid, 30 cm², and 380 - 7.5 * 30 = 155.
    EXPECT_EQ(lesson.lesson().plotY(), 155);
    EXPECT_EQ(inkIn(w.hyo.surface, xCell(2)), 0) << "the table is cleared";
    EXPECT_GT(inkIn(w.hyo.surface, yCell(0)), 5) << "and shows the column of x = 0";
    EXPECT_EQ(w.gamen.surface.pointColor(67, 312), graphBack);
    lesson.click(w.option1[2]);
    EXPECT_EQ(WindowControls::selected(w.option4), 2);
    // Quantity 2 starts with the whole rectangle, 48 cm², and 380 - 7.5 * 48 = 20.
    EXPECT_EQ(lesson.lesson().plotY(), 20);
}

// The run has (428 - 54) / 11 = 34 steps and ends at x = 374 / 22 = 17.0. The lambda names each
// test after its lesson.
INSTANTIATE_TEST_SUITE_P(Trapezoid, LessonShell,
                         testing::Values(ShellLesson{"trapezoid", trapezoid, 40, 34, " 17.0"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

INSTANTIATE_TEST_SUITE_P(Trapezoid, TableTexts, testing::Values(&trapezoid));
