// The draw buttons: the parabola's dots and the line, the same picture whichever way the
// dots are painted, and input far outside normal use.
#include "graph_driver.h"

#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::graph_equation;
using namespace Qt::StringLiterals;

namespace {

constexpr Color blue = 0xFF0000;
constexpr Color red = 0x0000FF;
constexpr Color planeBack = 0xC0FFFF;

QLineF ends(const LineControl& line) {
    return QLineF(line.x1(), line.y1(), line.x2(), line.y2());
}

TEST(DrawButtons, DrawTheParabolaAsDotsAndPlaceTheLine) {
    GraphDriver lesson;
    auto& w = lesson.window;
    lesson.drawLine(u"1"_s, u""_s, false);
    EXPECT_EQ(w.slope, 1);
    EXPECT_EQ(w.intercept, 0);
    EXPECT_EQ(w.linesShown, 1);
    // y = x² through (0, 0), (1, 1), (-2, 4) and (3, 9) of the plane.
    for (auto [x, y] : {std::pair{300, 300}, {322, 278}, {256, 212}, {366, 102}})
        EXPECT_EQ(lesson.at(x, y), blue) << x << ", " << y;
    EXPECT_EQ(lesson.at(322, 300), Color(0x000000)) << "the axis beside the vertex";
    EXPECT_EQ(lesson.at(340, 250), planeBack);
    EXPECT_EQ(ends(*w.line1), QLineF(300 - 2200, 300 + 2200, 300 + 2200, 300 - 2200));
    const QImage seen = w.picture1->snapshot();
    EXPECT_EQ(colorAtLogical(seen, 400, 200), red) << "y = x through the origin";
    EXPECT_EQ(lesson.plane().pointColor(400, 200), planeBack) << "the line is no drawing";

    // b is held in single precision: a typed 0.1 is 0.100000001490116.
    lesson.type(w.text1[1], u"0.1"_s);
    lesson.click(w.command4);
    EXPECT_EQ(w.intercept, 0.1f);
    EXPECT_EQ(float(w.line1->y1()), float(300 - (-100 + double(0.1f)) * 22));
}

TEST(DrawButtons, TheEquationDrawsTheLineMinusPxMinusQ) {
    GraphDriver lesson;
    auto& w = lesson.window;
    lesson.drawEquation(u"2"_s, u"-3"_s, false);
    EXPECT_EQ(w.slope, -2);
    EXPECT_EQ(w.intercept, 3);
    EXPECT_EQ(w.equationShown, 1);
    EXPECT_EQ(w.linesShown, 0);
    const QImage seen = w.picture1->snapshot();
    // Through the crossings (1, 1) and (-3, 9).
    EXPECT_EQ(colorAtLogical(seen, 322, 278), red);
    EXPECT_EQ(colorAtLogical(seen, 234, 102), red);
    EXPECT_TRUE(w.command7->isEnabled());
    EXPECT_FALSE(w.command5->isEnabled());
}

class DotPainting : public testing::TestWithParam<double> {};

// The cached stamp of a dot paints exactly what the general circle painter paints.
TEST_P(DotPainting, GivesThePictureOfDrawingEveryDotWithTheGeneralPainter) {
    GraphDriver stamped(GetParam()), plain(GetParam());
    plain.window.plainDots = true;
    for (auto* lesson : {&stamped, &plain}) {
        lesson->drawLine(u"1"_s, u"2"_s);
        lesson->drawEquation(u"2"_s, u"-3"_s);
        lesson->press({300, 300});
        lesson->drag({293.5, 311.25});
        lesson->release({293.5, 311.25});
    }
    for (int size = 0; size < 5; ++size) {
        stamped.click(stamped.window.command3[size]);
        plain.click(plain.window.command3[size]);
        EXPECT_EQ(stamped.plane().image(), plain.plane().image()) << "size button " << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, DotPainting, testing::Values(1.0, 2.0));

TEST(DrawButtons, AnEmptyAOrTextWithoutANumber) {
    GraphDriver lesson;
    auto& w = lesson.window;
    lesson.type(w.text1[1], u"2"_s);
    const QImage bare = lesson.plane().image();
    lesson.click(w.command4);
    EXPECT_EQ(lesson.plane().image(), bare);
    EXPECT_EQ(w.linesShown, 0);
    lesson.type(w.text1[0], u"abc"_s);
    lesson.click(w.command4);
    EXPECT_EQ(w.slope, 0) << "the line y = b";
    EXPECT_EQ(w.intercept, 2);
    EXPECT_EQ(ends(*w.line1), QLineF(-1900, 256, 2500, 256));
}

struct BadInput {
    const char* name;
    QString a, b;
};

// Nothing far outside normal use ends the program or hangs it; what still has a value is used.
TEST(DrawButtons, HugeAndOddNumbersAreDrawnOrLeftOut) {
    const QString digits400 = QString(400, u'9');
    const std::vector<BadInput> inputs{
        {"1e300 as a", u"1e300"_s, u"1"_s},
        {"1e300 as b", u"1"_s, u"1e300"_s},
        {"-1e300 as b", u"0"_s, u"-1e300"_s},
        {"400 digits", digits400, digits400},
        {"-400 digits as a, 1e38 as b", u"-"_s + digits400, u"1e38"_s},
        {"full-width digits", u"２"_s, u"－１"_s},
        {"1e-300", u"1e-300"_s, u"1e-300"_s},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.name);
        GraphDriver lesson;
        auto& w = lesson.window;
        lesson.drawLine(input.a, input.b);
        lesson.drawEquation(input.a, input.b);
        lesson.click(w.command8[0]);
        lesson.click(w.command8[1]);
        for (int size = 0; size < 5; ++size)
            lesson.click(w.command3[size]);
        lesson.press({300, 300});
        lesson.drag({100, 500});
        lesson.release({100, 500});
        w.picture1->snapshot();
        EXPECT_EQ(w.linesShown + w.equationShown + w.crossingsShown + w.rootsShown, 4);
    }
}

TEST(DrawButtons, FullWidthDigitsAreRead) {
    GraphDriver lesson;
    lesson.drawLine(u"１"_s, u"２"_s);
    EXPECT_EQ(lesson.window.slope, 1);
    EXPECT_EQ(lesson.window.intercept, 2);
    EXPECT_TRUE(lesson.printed(u"（ 2, 4)"_s, 354, 197, blue));
}

TEST(DrawButtons, AnOverflowingDiscriminantPrintsNothingAndAHugeNegativeBNoCrossing) {
    GraphDriver lesson;
    auto& w = lesson.window;
    lesson.drawLine(u"1e300"_s, u"1"_s, false);
    const QImage drawn = lesson.plane().image();
    lesson.click(w.command5);
    EXPECT_EQ(lesson.plane().image(), drawn);
    lesson.erase(w.text1[0]);
    lesson.erase(w.text1[1]);
    lesson.drawLine(u"0"_s, u"-1e300"_s);
    EXPECT_TRUE(std::isinf(w.intercept)) << "beyond single precision";
    EXPECT_TRUE(lesson.printed(u"交点はありません"_s, 350, 430, blue));
}

} // namespace
