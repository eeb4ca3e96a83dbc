// The draw buttons: the parabola's dots and the line, the same picture whichever way the
// dots are painted, and input far outside normal use.
#include "crossings_drawing.h"
#include "graph_driver.h"
#include "parabola_drawing.h"

#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::graph_equation;
using namespace Qt::StringLiterals;

namespace {

constexpr Color blue = 0xFF0000;
constexpr Color red = 0x0000FF;

QLineF ends(const LineControl& line) {
    return QLineF(line.x1(), line.y1(), line.x2(), line.y2());
}

TEST(DrawButtons, DrawTheParabolaAsDotsAndPlaceTheLine) {
    GraphDriver lesson;
    lesson.drawLine(u"1"_s, u""_s, false);
    EXPECT_EQ(lesson.state().slope, 1);
    EXPECT_EQ(lesson.state().intercept, 0);
    EXPECT_EQ(lesson.state().linesShown, 1);
    // y = x² through (0, 0), (1, 1), (-2, 4) and (3, 9) of the plane.
    for (auto [x, y] : {std::pair{300, 300}, {322, 278}, {256, 212}, {366, 102}})
        EXPECT_EQ(lesson.at(x, y), blue) << x << ", " << y;
    EXPECT_EQ(lesson.at(322, 300), Color(0x000000)) << "the axis beside the vertex";
    EXPECT_EQ(lesson.at(340, 250), planeBack);
    EXPECT_EQ(ends(lesson.line1()), QLineF(300 - 2200, 300 + 2200, 300 + 2200, 300 - 2200));
    const QImage seen = lesson.picture1->snapshot();
    EXPECT_EQ(colorAtLogical(seen, 400, 200), red) << "y = x through the origin";
    EXPECT_EQ(lesson.plane().pointColor(400, 200), planeBack) << "the line is no drawing";

    // b is held in single precision: a typed 0.1 is 0.100000001490116.
    lesson.type(lesson.text1[1], u"0.1"_s);
    lesson.click(lesson.command4);
    EXPECT_EQ(lesson.state().intercept, 0.1f);
    EXPECT_EQ(float(lesson.line1().y1()), float(300 - (-100 + double(0.1f)) * 22));
}

TEST(DrawButtons, TheEquationDrawsTheLineMinusPxMinusQ) {
    GraphDriver lesson;
    lesson.drawEquation(u"2"_s, u"-3"_s, false);
    EXPECT_EQ(lesson.state().slope, -2);
    EXPECT_EQ(lesson.state().intercept, 3);
    EXPECT_EQ(lesson.state().equationShown, 1);
    EXPECT_EQ(lesson.state().linesShown, 0);
    const QImage seen = lesson.picture1->snapshot();
    // Through the crossings (1, 1) and (-3, 9).
    EXPECT_EQ(colorAtLogical(seen, 322, 278), red);
    EXPECT_EQ(colorAtLogical(seen, 234, 102), red);
    EXPECT_TRUE(lesson.command7->isEnabled());
    EXPECT_FALSE(lesson.command5->isEnabled());
}

class DotPainting : public testing::TestWithParam<double> {};

// The cached stamp of a dot paints exactly what the general circle painter paints: the
// lesson's picture with both panels drawn is that of the plane, every dot painted plainly and
// the crossings.
TEST_P(DotPainting, GivesThePictureOfDrawingEveryDotWithTheGeneralPainter) {
    LessonOnSurface stamped(GetParam());
    stamped.drawLine(u"1"_s, u"2"_s);
    stamped.drawEquation(u"2"_s, u"-3"_s);
    stamped.drag({300, 300}, {293.5, 311.25});
    for (int size = 0; size < 5; ++size) {
        stamped.model.chooseSize(size, stamped.plane);
        const GraphState& s = stamped.state();
        PictureSurface plain(600, 599, GetParam(), planeBack);
        preparePlaneSurface(plain);
        drawCoordinatePlane(plain, s.originX, s.originY, s.pixelsPerUnit);
        forEachParabolaDot(s.originX, s.originY, s.pixelsPerUnit, [&](float x, float y) {
            plain.circleDirect({x, y}, 1, parabolaPen(), parabolaColor());
        });
        drawCrossings(plain, s.slope, s.typedIntercept, s.originX, s.originY, s.pixelsPerUnit,
                      parabolaColor());
        EXPECT_EQ(stamped.plane.image(), plain.image()) << "size button " << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, DotPainting, testing::Values(1.0, 1.5, 2.0));

// Each dot stands where its coordinates put it in single precision. At 中 the dot of x = -3.25
// has its centre at 228.5 exactly in single precision (in double it lies a hair left of it),
// and a centre of a half rounds up: so column 227 of its row stays clear.
TEST(DotPlaces, AreTakenInSinglePrecision) {
    std::vector<QPointF> near;
    forEachParabolaDot(300, 300, 22, [&](float x, float y) {
        if (y > 67.6f && y < 67.63f) near.emplace_back(x, y);
    });
    ASSERT_FALSE(near.empty());
    EXPECT_EQ(near.front(), QPointF(228.5, 67.625));
    LessonOnSurface lesson(1.0);
    lesson.drawLine(u"1"_s, u"2"_s, false);
    EXPECT_EQ(lesson.plane.pointColor(227, 68), planeBack);
    EXPECT_EQ(lesson.plane.pointColor(228, 68), parabolaColor());
}

TEST(DrawButtons, AnEmptyAOrTextWithoutANumber) {
    LessonOnSurface lesson;
    lesson.type(Box::b, u"2"_s);
    const QImage bare = lesson.plane.image();
    lesson.model.drawLines(lesson.plane);
    EXPECT_EQ(lesson.plane.image(), bare);
    EXPECT_EQ(lesson.state().linesShown, 0);
    lesson.type(Box::a, u"abc"_s);
    lesson.model.drawLines(lesson.plane);
    EXPECT_EQ(lesson.state().slope, 0) << "the line y = b";
    EXPECT_EQ(lesson.state().intercept, 2);
    EXPECT_EQ(lesson.state().line1, (LineEnds{-1900, 256, 2500, 256}));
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
        lesson.drawLine(input.a, input.b);
        lesson.drawEquation(input.a, input.b);
        lesson.click(lesson.command8[0]);
        lesson.click(lesson.command8[1]);
        for (int size = 0; size < 5; ++size)
            lesson.click(lesson.command3[size]);
        lesson.press({300, 300});
        lesson.drag({100, 500});
        lesson.release({100, 500});
        lesson.picture1->snapshot();
        const GraphState& s = lesson.state();
        EXPECT_EQ(s.linesShown + s.equationShown + s.crossingsShown + s.rootsShown, 4);
    }
}

TEST(DrawButtons, FullWidthDigitsAreRead) {
    GraphDriver lesson;
    lesson.drawLine(u"１"_s, u"２"_s);
    EXPECT_EQ(lesson.state().slope, 1);
    EXPECT_EQ(lesson.state().intercept, 2);
    EXPECT_TRUE(lesson.printed(u"（ 2, 4)"_s, 354, 197, blue));
}

TEST(DrawButtons, AnOverflowingDiscriminantPrintsNothingAndAHugeNegativeBNoCrossing) {
    LessonOnSurface lesson;
    lesson.drawLine(u"1e300"_s, u"1"_s, false);
    const QImage drawn = lesson.plane.image();
    lesson.model.printLineCrossings(lesson.plane);
    EXPECT_EQ(lesson.plane.image(), drawn);
    lesson.erase(Box::a);
    lesson.erase(Box::b);
    lesson.drawLine(u"0"_s, u"-1e300"_s);
    EXPECT_TRUE(std::isinf(lesson.state().intercept)) << "beyond single precision";
    EXPECT_TRUE(lesson.printed(u"交点はありません"_s, 350, 430, blue));
}

} // namespace
