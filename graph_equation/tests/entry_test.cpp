// Typing the coefficients: which buttons are enabled, Enter in the two-graphs panel, and
// stepping b with ▲ and ▼.
#include "graph_driver.h"
#include "intercept_text.h"
#include "numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace lessons;
using namespace lessons::graph_equation;
using namespace Qt::StringLiterals;

namespace {

// These tests follow typed coefficients through the button states, the focus and the stepped text
// of b, to the line and the printed crossings. Some drive the lesson model directly on a drawing
// surface; others send key presses and clicks to the real window, where focus and the line control
// can be checked too. The plane image and the window snapshot are checked separately, because the
// red line is a control over the picture and leaves no pixels in the plane. Redrawing is mostly
// judged by comparing the plane with that of a second lesson which reached the same state
// directly.
constexpr Color red = 0x0000FF;
// Colours keep red in the lowest byte and blue in the highest, the reverse of the usual RRGGBB
// reading.
constexpr Color blue = 0xFF0000;

// Command4, Command5, Command6, Command7, ▲, ▼.
TEST(EnabledButtons, FollowTypingDrawingSteppingAndReset) {
    LessonOnSurface lesson;
    GraphLesson& model = lesson.model;
    // Reads the state again on each call, so one lambda serves after every action.
    auto enabled = [&] { return enabledStates(lesson.state().buttons); };
    EXPECT_EQ(enabled(), "000000");
    lesson.type(Box::b, u"1"_s);
    EXPECT_EQ(enabled(), "100011") << "either box of the line enables";
    lesson.step(0);
    EXPECT_EQ(enabled(), "100011") << "▲ stops at an empty a";
    EXPECT_EQ(lesson.state().text1[1], u"1"_s);
    lesson.type(Box::a, u"2"_s);
    // Now that a holds a number the step goes through, and Command5 is enabled without Command4
    // having been used.
    lesson.step(1);
    EXPECT_EQ(enabled(), "110011") << "a step enables the crossings";

    model.reset(lesson.plane);
    EXPECT_EQ(enabled(), "000000");
    lesson.type(Box::a, u"1"_s);
    // b is empty here and counts as 0, whereas an empty a would stop the drawing.
    model.drawLines(lesson.plane);
    EXPECT_EQ(enabled(), "110011");
    lesson.type(Box::q, u"3"_s);
    EXPECT_EQ(enabled(), "111011");
    // Kept to show that the refused draw below leaves every pixel as it was, not only the flags.
    const QImage line = lesson.plane.image();
    model.drawEquation(lesson.plane);
    EXPECT_EQ(enabled(), "111011") << "the equation's draw stops at an empty p";
    EXPECT_EQ(lesson.state().equationShown, 0);
    EXPECT_EQ(lesson.plane.image(), line);
    lesson.type(Box::p, u"2"_s);
    model.drawEquation(lesson.plane);
    EXPECT_EQ(enabled(), "111111");
    model.reset(lesson.plane);
    EXPECT_EQ(enabled(), "000000") << "emptying the boxes enabled, the reset disabled";
}

TEST(Enter, MovesTheFocusToTheDrawButtonOnceItIsEnabled) {
    GraphDriver lesson;
    const QWidget& w = lesson.window;
    ASSERT_EQ(w.focusWidget(), lesson.text1[0]);
    lesson.enter(lesson.text1[0]);
    EXPECT_EQ(w.focusWidget(), lesson.text1[0]) << "Command4 is still disabled";
    lesson.type(lesson.text1[0], u"1"_s);
    lesson.enter(lesson.text1[0]);
    EXPECT_EQ(w.focusWidget(), lesson.command4);
    // Typing first moves the focus back into the second box, so the Enter after it has a real move
    // to make.
    lesson.type(lesson.text1[1], u"2"_s);
    lesson.enter(lesson.text1[1]);
    EXPECT_EQ(w.focusWidget(), lesson.command4);
    EXPECT_EQ(lesson.state().linesShown, 0) << "Enter draws nothing";

    lesson.click(lesson.command2);
    lesson.enter(lesson.text1[0]);
    EXPECT_EQ(w.focusWidget(), lesson.text1[0]) << "after the reset";
    // Typing here enables the equation's own draw button, so the focus staying put is not due to a
    // disabled target.
    lesson.type(lesson.text2[0], u"2"_s);
    lesson.enter(lesson.text2[0]);
    EXPECT_EQ(w.focusWidget(), lesson.text2[0]) << "the equation's boxes have no Enter";
}

TEST(Stepping, WritesEveryHalfUnitFromAnEmptyB) {
    LessonOnSurface lesson;
    lesson.type(Box::a, u"1"_s);
    // Button 0 is ▲ and 1 is ▼. Positive values from 1 up carry a leading space, values below 1
    // have none, and zero is written as an empty box, which the next step reads as 0 on the way to
    // -0.5.
    const std::vector<std::pair<int, QString>> steps{{0, u"0.5"_s},  {0, u" 1"_s},  {0, u" 1.5"_s},
                                                     {1, u" 1"_s},   {1, u"0.5"_s}, {1, u""_s},
                                                     {1, u"-0.5"_s}, {1, u"-1"_s}};
    float expected = 0;
    for (const auto& [button, text] : steps) {
        lesson.step(button);
        // Halves are exact in binary floating point, so the running sum can be compared for
        // equality without drift.
        expected += button == 0 ? 0.5f : -0.5f;
        EXPECT_EQ(lesson.state().text1[1], text) << expected;
        EXPECT_EQ(lesson.state().intercept, expected);
        EXPECT_EQ(lesson.state().slope, 1);
        EXPECT_EQ(lesson.state().linesShown, 1);
    }
}

TEST(Stepping, KeepsEveryDigitOfAMagnitudeBelowOneSoTheTextReadsBackAsTheLine) {
    LessonOnSurface lesson;
    lesson.type(Box::a, u"1"_s);
    lesson.type(Box::b, u"0.25"_s);
    lesson.step(0);
    EXPECT_EQ(lesson.state().text1[1], u"0.75"_s);
    // The step starts from the text in the box: 0.75 + 0.5 gives 1.25, while a text cut to 0.7
    // would have given 1.2.
    lesson.step(0);
    EXPECT_EQ(lesson.state().text1[1], u" 1.25"_s) << "the 0.75 was read back";
    lesson.erase(Box::b);
    lesson.type(Box::b, u"-0.75"_s);
    lesson.step(0);
    EXPECT_EQ(lesson.state().text1[1], u"-0.25"_s);
    EXPECT_EQ(lesson.state().intercept, -0.25f);
}

struct InterceptCase {
    float intercept;
    const char16_t* text;
};

class InterceptTexts : public testing::TestWithParam<InterceptCase> {};

TEST_P(InterceptTexts, WriteTheValueOfTheLine) {
    EXPECT_EQ(interceptText(GetParam().intercept), QString::fromUtf16(GetParam().text));
}

// From magnitude 1 up, at most seven significant digits are kept, so 12345678 becomes
// 1.234568E+07. The largest float below 1, 0.99999994, must not round up to 1. Negative zero gives
// the empty text just as zero does.
INSTANTIATE_TEST_SUITE_P(
    Values, InterceptTexts,
    testing::Values(InterceptCase{0.75f, u"0.75"}, InterceptCase{-0.25f, u"-0.25"},
                    InterceptCase{0.5f, u"0.5"}, InterceptCase{0, u""}, InterceptCase{-0.0f, u""},
                    InterceptCase{0.1f, u"0.1"}, InterceptCase{-0.6f, u"-0.6"},
                    InterceptCase{0.123456f, u"0.123456"},
                    InterceptCase{1.2e-7f, u"0.00000012"}, // no exponent form
                    InterceptCase{0.99999994f, u"0.9999999"}, InterceptCase{1.5f, u" 1.5"},
                    InterceptCase{1, u" 1"}, InterceptCase{-2, u"-2"},
                    InterceptCase{-1.5f, u"-1.5"}, InterceptCase{12345678, u" 1.234568E+07"}));

TEST(Stepping, BeforeAnyDrawingMovesTheRedLineOverTheBarePlane) {
    GraphDriver lesson;
    const QImage bare = lesson.plane().image();
    lesson.type(lesson.text1[0], u"1"_s);
    lesson.click(lesson.command8[0]);
    EXPECT_EQ(lesson.plane().image(), bare) << "no parabola, nothing redrawn";
    // y = x + 0.5 crosses the y-axis 11 pixels above the origin and x = 5 at y = 5.5.
    const QImage seen = lesson.picture1->snapshot();
    // At 22 pixels per unit from the origin (300, 300), 0.5 lies at 300 - 11 = 289 and the point
    // (5, 5.5) at (300 + 110, 300 - 121) = (410, 179).
    EXPECT_EQ(colorAtLogical(seen, 300, 289), red);
    EXPECT_EQ(colorAtLogical(seen, 410, 179), red);
    // This point is on the y-axis below the origin, away from the line, so the axis must still
    // show its own black.
    EXPECT_EQ(colorAtLogical(seen, 300, 320), Color(0x000000));
    EXPECT_TRUE(lesson.command5->isEnabled());
}

class SteppingAtRatio : public testing::TestWithParam<double> {};

// No text stays beside a line it no longer describes: shown crossings move with the line, as
// if it had been drawn where it now is.
TEST_P(SteppingAtRatio, MovesShownCrossingsWithTheLine) {
    // Only the first lesson is stepped; the other two draw the expected end states straight away,
    // at the same pixel ratio.
    GraphDriver stepped(GetParam()), direct(GetParam()), steep(GetParam());
    stepped.drawLine(u"1"_s, u"2"_s);
    stepped.click(stepped.command8[1]);
    EXPECT_EQ(stepped.text1[1]->text(), u" 1.5"_s);
    // The right crossing's text starts 10 pixels right of and 15 above its point: (2, 4) gives 300
    // + 44 + 10 = 354 and 300 - 88 - 15 = 197.
    EXPECT_FALSE(stepped.printed(u"（ 2, 4)"_s, 354, 197, blue)) << "the former line's text";
    // y = x + 1.5 meets the parabola at x = (1 ± √7)/2.
    const double x1 = (1 + std::sqrt(7.0)) / 2, x2 = (1 - std::sqrt(7.0)) / 2;
    // Coordinates are cut after two decimals, not rounded: x is 1.8229 and y is 3.3229.
    EXPECT_TRUE(
        stepped.printed(u"( 1.82…, 3.32…)"_s, 300 + x1 * 22 + 10, 285 - x1 * x1 * 22, blue));
    // The left crossing's text starts 210 pixels left of its point, and its y of 0.677 is cut to
    // .67.
    EXPECT_TRUE(stepped.printed(u"(-.82…, .67…)"_s, 300 + x2 * 22 - 210, 285 - x2 * x2 * 22, blue));
    direct.drawLine(u"1"_s, u" 1.5"_s);
    EXPECT_EQ(stepped.plane().image(), direct.plane().image());
    EXPECT_EQ(colorAtLogical(stepped.picture1->snapshot(), 300, 267), red)
        << "the line through (0, 1.5)";

    // Typing appends to the box, so the 0 follows the 1 already there.
    stepped.type(stepped.text1[0], u"0"_s); // a is now 10: it counts at the next step
    stepped.click(stepped.command8[0]);
    EXPECT_EQ(stepped.state().slope, 10);
    EXPECT_EQ(stepped.state().intercept, 2);
    // The line control ends 100 units right of the origin, far outside the picture, where y = 100a
    // + b.
    EXPECT_DOUBLE_EQ(stepped.line1().y2(), 300 - (100 * 10 + 2) * 22);
    steep.drawLine(u"10"_s, u" 2"_s);
    EXPECT_EQ(stepped.plane().image(), steep.plane().image());
}

INSTANTIATE_TEST_SUITE_P(Ratios, SteppingAtRatio, testing::Values(1.0, 1.5, 2.0));

TEST(Stepping, LeavesThePlaneAloneWhileNoCrossingsAreShown) {
    GraphDriver lesson;
    lesson.drawLine(u"1"_s, u"2"_s, false);
    const QImage drawn = lesson.plane().image();
    lesson.click(lesson.command8[1]);
    // The plane holds just the parabola and axes here, so moving the line must not touch it; the
    // snapshot below proves that the line did move, to 300 - 1.5 * 22 = 267.
    EXPECT_EQ(lesson.plane().image(), drawn);
    EXPECT_EQ(colorAtLogical(lesson.picture1->snapshot(), 300, 267), red);
}

// The roots belong to the equation's line, which the step replaces: they go, the parabola
// stays. Crossings printed afterwards are the stepped line's own and follow it.
TEST(Stepping, TakesAwayTheRootsOfTheEquationsLine) {
    GraphDriver lesson, unprinted;
    lesson.drawEquation(u"2"_s, u"-3"_s);
    lesson.type(lesson.text1[0], u"1"_s);
    lesson.click(lesson.command8[0]);
    // The same equation without its roots printed is the expected plane: the parabola kept and the
    // texts gone.
    unprinted.drawEquation(u"2"_s, u"-3"_s, false);
    EXPECT_EQ(lesson.plane().image(), unprinted.plane().image());
    EXPECT_EQ(colorAtLogical(lesson.picture1->snapshot(), 300, 289), red) << "y = x + 0.5";

    lesson.click(lesson.command5);
    lesson.click(lesson.command8[0]);
    EXPECT_EQ(lesson.text1[1]->text(), u" 1"_s);
    // After the second step the line is y = x + 1, which meets the parabola at x = (1 ± √5)/2,
    // about 1.618 and -0.618.
    EXPECT_TRUE(lesson.printed(u"( 1.61…, 2.61…)"_s, 345.6, 227.4, blue));
    EXPECT_TRUE(lesson.printed(u"(-.61…, .38…)"_s, 76.4, 276.6, blue));
}

// Either crossing button prints the crossings of the line drawn last; printed by the
// equation's button for the stepped line, they follow it as well.
TEST(Stepping, MovesTheCrossingsTheEquationsButtonPrintedForTheLine) {
    LessonOnSurface lesson, direct;
    lesson.drawEquation(u"2"_s, u"-3"_s, false);
    // The line has to be drawn after the equation, since the button prints the crossings of
    // whichever was drawn last.
    lesson.drawLine(u"1"_s, u"2"_s, false);
    lesson.model.printRoots(lesson.plane);
    lesson.step(1);
    direct.drawLine(u"1"_s, u" 1.5"_s);
    EXPECT_EQ(lesson.plane.image(), direct.plane.image());
}

// The crossings are those of b as the box shows it, not of its single-precision rounding:
// 1.01 - 0.5 is 0.50999999 there, which printed ".5…" for y.
TEST(Stepping, GivesTheCrossingsOfTheValueTheBoxShows) {
    LessonOnSurface lesson;
    lesson.drawLine(u"0"_s, u"1.01"_s, false);
    lesson.step(1);
    ASSERT_EQ(lesson.state().text1[1], u"0.51"_s);
    lesson.model.printLineCrossings(lesson.plane);
    // With a = 0 the crossings are x = ±√0.51, about ±0.714, both at height 0.51.
    const double x = std::sqrt(0.51);
    EXPECT_TRUE(lesson.printed(u"( .71…, .51…)"_s, 300 + x * 22 + 10, 285 - 0.51 * 22, blue));
    EXPECT_TRUE(lesson.printed(u"(-.71…, .51…)"_s, 300 - x * 22 - 210, 285 - 0.51 * 22, blue));
}

// One typed b, the button to step with (0 for ▲, 1 for ▼) and the text the box must then show.
struct LargestCase {
    const char16_t* typed;
    int button;
    const char16_t* shown;
};

// b is held at the largest single-precision value, so that the box shows a number that the
// next step reads back, never "Infinity".
TEST(Stepping, StopsAtTheLargestSinglePrecisionValue) {
    constexpr float largest = std::numeric_limits<float>::max();
    // 1e39 exceeds single precision, so it is held at the limit whichever way it is stepped; the
    // last case starts at the limit itself.
    const std::vector<LargestCase> cases{{u"1e39", 0, u" 3.402823E+38"},
                                         {u"1e39", 1, u" 3.402823E+38"},
                                         {u"-1e39", 1, u"-3.402823E+38"},
                                         {u"-1e39", 0, u"-3.402823E+38"},
                                         {u"3.4028235e38", 0, u" 3.402823E+38"}};
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed), shown = QString::fromUtf16(c.shown);
        SCOPED_TRACE(typed.toStdString() + (c.button == 0 ? " ▲" : " ▼"));
        LessonOnSurface lesson;
        // A reference rather than a copy, so the checks below see the state after each later step.
        const GraphState& s = lesson.state();
        lesson.drawLine(u"1"_s, typed);
        lesson.step(c.button);
        EXPECT_EQ(s.text1[1], shown);
        EXPECT_EQ(std::fabs(s.intercept), largest);
        // The counter doubles as the button, giving one ▲ and one ▼. The seven digits shown are
        // slightly below the true maximum, so after reading them back b is only required to be
        // finite, not equal to it.
        for (int again = 0; again < 2; ++again) {
            lesson.step(again);
            EXPECT_EQ(s.text1[1], shown) << "half a unit is below its last digit";
            EXPECT_TRUE(std::isfinite(s.intercept));
            EXPECT_TRUE(std::isfinite(leadingNumber(s.text1[1])));
        }
        // Drawing reads the box anew, a separate route from stepping by which the shown text could
        // turn into an infinity.
        lesson.model.drawLines(lesson.plane);
        EXPECT_TRUE(std::isfinite(s.intercept)) << "the text reads back as a number";
    }
}

} // namespace
