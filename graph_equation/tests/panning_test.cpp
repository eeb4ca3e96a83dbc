// Dragging the plane and choosing its size: the origin, its limits, and the redraw of what
// was shown.
#include "graph_driver.h"

#include <functional>
#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::graph_equation;
using namespace Qt::StringLiterals;

namespace {

constexpr Color black = 0x000000;
constexpr Color blue = 0xFF0000;
constexpr Color red = 0x0000FF;
constexpr int smallIndex = 0, largeIndex = 2, largestIndex = 4;

QLineF ends(const LineControl& line) {
    return QLineF(line.x1(), line.y1(), line.x2(), line.y2());
}

TEST(Dragging, FollowsThePointerStopsAtFortyAndMovesBackAtOnce) {
    GraphDriver lesson;
    lesson.press({300, 300});
    lesson.drag({280.5, 310});
    EXPECT_EQ(lesson.state().originX, 280.5);
    EXPECT_EQ(lesson.state().originY, 310);
    lesson.drag({0, 0});
    EXPECT_EQ(lesson.state().originX, 40);
    EXPECT_EQ(lesson.state().originY, 40);
    EXPECT_EQ(lesson.at(40, 500), black) << "the y-axis";
    EXPECT_EQ(lesson.at(500, 40), black) << "the x-axis";
    EXPECT_EQ(lesson.label(u"Label5(0)").left(), 44);
    EXPECT_EQ(lesson.label(u"Label5(1)").top(), 68);
    lesson.drag({-200, -50}); // still further: held at the limit
    EXPECT_EQ(lesson.state().originX, 40);
    lesson.drag({-190, -45});
    EXPECT_EQ(lesson.state().originX, 50) << "back at once, without making up the distance";
    EXPECT_EQ(lesson.state().originY, 45);
    lesson.drag({2000, 2000});
    EXPECT_EQ(lesson.state().originX, 560);
    EXPECT_EQ(lesson.state().originY, 560);
    lesson.release({2000, 2000});
    EXPECT_EQ(lesson.state().dragging, 0);
}

TEST(Dragging, MovingWithoutAButtonChangesNothing) {
    GraphDriver lesson;
    lesson.drawLine(u"1"_s, u"2"_s);
    const QImage before = lesson.plane().image();
    lesson.hover({100, 100});
    lesson.hover({400, 500});
    lesson.press({400, 500});
    lesson.release({400, 500});
    lesson.hover({100, 100});
    EXPECT_EQ(lesson.state().originX, 300);
    EXPECT_EQ(lesson.state().originY, 300);
    EXPECT_EQ(lesson.plane().image(), before);
}

TEST(Dragging, RedrawsTheGraphsAndCrossingsAtTheNewPlace) {
    GraphDriver lesson;
    lesson.drawLine(u"1"_s, u"2"_s);
    lesson.press({300, 300});
    lesson.drag({250, 350});
    EXPECT_TRUE(lesson.printed(u"（ 2, 4)"_s, 304, 247, blue));
    EXPECT_TRUE(lesson.printed(u"（-1, 1)"_s, 128, 313, blue));
    EXPECT_EQ(lesson.at(250, 350), blue) << "the parabola's vertex at the new origin";
    EXPECT_EQ(ends(lesson.line1()),
              QLineF(250 - 2200, 350 - (-100 + 2) * 22, 250 + 2200, 350 - (100 + 2) * 22));
}

// Whatever was shown before, a size change gives the picture of drawing at that size.
TEST(SizeButtons, RedrawTheCrossingsAtTheirNewPlacesAndKeepTheOrigin) {
    GraphDriver changed, direct;
    for (auto* lesson : {&changed, &direct}) {
        lesson->press({300, 300});
        lesson->drag({320, 280});
        lesson->release({320, 280});
    }
    changed.drawLine(u"1"_s, u"2"_s);
    changed.click(changed.command3[smallIndex]);
    direct.click(direct.command3[smallIndex]);
    direct.drawLine(u"1"_s, u"2"_s);
    EXPECT_EQ(changed.state().originX, 320);
    EXPECT_EQ(changed.state().originY, 280);
    EXPECT_EQ(changed.plane().image(), direct.plane().image());
    EXPECT_TRUE(changed.printed(u"（ 2, 4)"_s, 320 + 80 + 10, 280 - 160 - 15, blue));
}

TEST(SizeButtons, ReplayBothPanelsSoTheEquationsLineIsLeft) {
    GraphDriver lesson;
    lesson.drawLine(u"1"_s, u"2"_s);
    lesson.drawEquation(u"2"_s, u"-3"_s);
    lesson.type(lesson.text1[0], u"0"_s); // a = 10 for the replay of the line's panel
    lesson.click(lesson.command3[largeIndex]);
    EXPECT_EQ(lesson.state().pixelsPerUnit, 14);
    EXPECT_EQ(lesson.state().slope, -2);
    EXPECT_EQ(lesson.state().intercept, 3);
    EXPECT_EQ(ends(lesson.line1()),
              QLineF(300 - 1400, 300 - (200 + 3) * 14, 300 + 1400, 300 - (-200 + 3) * 14));
    // Both crossing buttons print the crossings of x² + 2x - 3 = 0 at 14 pixels per unit.
    EXPECT_TRUE(lesson.printed(u"（ 1, 1)"_s, 324, 271, blue));
    EXPECT_TRUE(lesson.printed(u"（-3, 9)"_s, 158, 159, blue));
    // The replay of the line's panel ran first, with the a typed since (y = 10x + 2).
    EXPECT_TRUE(lesson.command5->isEnabled());
}

class RedrawAtRatio : public testing::TestWithParam<double> {};

// The draw handler stops at the emptied box, so the plane is bare; the line stays, placed for
// y = x + 2 at the new size (it stood at the pixels of 22 per unit before this was mended).
TEST_P(RedrawAtRatio, AfterAEmptiedShowsTheBarePlaneAndPlacesTheLineForTheNewSize) {
    GraphDriver lesson(GetParam()), bare(GetParam());
    lesson.drawLine(u"1"_s, u"2"_s, false);
    lesson.erase(lesson.text1[0]);
    lesson.click(lesson.command3[largestIndex]);
    bare.click(bare.command3[largestIndex]);
    EXPECT_EQ(lesson.plane().image(), bare.plane().image());
    EXPECT_EQ(ends(lesson.line1()), QLineF(300 - 500, 300 + 98 * 5, 300 + 500, 300 - 102 * 5));
    const QImage seen = lesson.picture1->snapshot();
    EXPECT_EQ(colorAtLogical(seen, 300, 290), red) << "through (0, 2)";
    EXPECT_EQ(colorAtLogical(seen, 350, 240), red) << "through (10, 12)";
    EXPECT_NE(colorAtLogical(seen, 300, 256), red) << "not where y = x + 2 crossed at 22 per unit";
}

struct RedrawCase {
    const char* name;
    std::function<void(GraphDriver&)> drawn, shown;
};

// drawn, then a size change, on one lesson; the size change, then shown, on another: a redraw
// shows the line of the panel drawn last, and crossing texts only if the plane showed them.
TEST_P(RedrawAtRatio, ShowsWhatWasShownBeforeIt) {
    auto line = [](GraphDriver& lesson) { lesson.drawLine(u"1"_s, u"2"_s); };
    auto roots = [](GraphDriver& lesson) { lesson.drawEquation(u"2"_s, u"-3"_s); };
    auto equation = [](GraphDriver& lesson) { lesson.drawEquation(u"2"_s, u"-3"_s, false); };
    auto equationThenStep = [&](GraphDriver& lesson) {
        equation(lesson);
        lesson.type(lesson.text1[0], u"1"_s);
        lesson.click(lesson.command8[0]);
    };
    const std::vector<RedrawCase> cases{
        {"the line after the equation",
         [&](GraphDriver& l) {
             roots(l);
             line(l);
         },
         line},
        {"the equation after the line",
         [&](GraphDriver& l) {
             line(l);
             equation(l);
         },
         equation},
        {"a step after the equation", equationThenStep, equationThenStep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GraphDriver changed(GetParam()), direct(GetParam());
        c.drawn(changed);
        changed.click(changed.command3[largeIndex]);
        direct.click(direct.command3[largeIndex]);
        c.shown(direct);
        EXPECT_EQ(changed.state().slope, direct.state().slope);
        EXPECT_EQ(changed.state().intercept, direct.state().intercept);
        EXPECT_EQ(ends(changed.line1()), ends(direct.line1()));
        EXPECT_EQ(changed.plane().image(), direct.plane().image());
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, RedrawAtRatio, testing::Values(1.0, 1.5, 2.0));

// The equation's replay draws the parabola and its line; the line shown stays y = x + 2.
TEST(SizeButtons, KeepTheLineShownWhenItsReplayStopsAtAnEmptiedBox) {
    GraphDriver lesson;
    lesson.drawEquation(u"2"_s, u"-3"_s, false);
    lesson.drawLine(u"1"_s, u"2"_s);
    lesson.erase(lesson.text1[0]);
    lesson.click(lesson.command3[largestIndex]);
    EXPECT_EQ(lesson.state().slope, 1);
    EXPECT_EQ(lesson.state().intercept, 2);
    EXPECT_EQ(ends(lesson.line1()), QLineF(300 - 500, 300 + 98 * 5, 300 + 500, 300 - 102 * 5));
    // The crossings shown are printed again for that line, at their places at 5 per unit.
    EXPECT_TRUE(lesson.printed(u"（ 2, 4)"_s, 300 + 10 + 10, 300 - 20 - 15, blue));
    EXPECT_TRUE(lesson.printed(u"（-1, 1)"_s, 300 - 5 - 100, 300 - 5 - 15, blue));
    EXPECT_FALSE(lesson.printed(u"（ 1, 1)"_s, 300 + 5 + 10, 300 - 5 - 15, blue));
}

} // namespace
