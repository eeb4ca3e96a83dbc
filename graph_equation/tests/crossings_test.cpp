// Where the parabola meets the line: the texts, their cut or exact form and their places,
// and the lesson printing them where the plane shows the crossings.
#include "crossings.h"
#include "lesson_driver.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using namespace lessons;
using namespace lessons::graph_equation;
using namespace Qt::StringLiterals;

namespace {

constexpr Color blue = 0xFF0000;

struct CrossingCase {
    double a;
    double b;
    std::vector<PlacedText> expected;
};

void PrintTo(const CrossingCase& c, std::ostream* out) {
    *out << "a = " << c.a << ", b = " << c.b;
}

class CrossingTexts : public testing::TestWithParam<CrossingCase> {};

// With the origin at (300, 300) and 22 pixels per unit.
TEST_P(CrossingTexts, AreExactOrCutTowardsZeroAndStandBesideTheirPoints) {
    const auto& c = GetParam();
    const auto texts = crossingTexts(c.a, c.b, 300, 300, 22);
    ASSERT_EQ(texts.size(), c.expected.size()) << testing::PrintToString(texts);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, c.expected[i].text);
        EXPECT_NEAR(texts[i].x, c.expected[i].x, 0.05) << texts[i].text;
        EXPECT_NEAR(texts[i].y, c.expected[i].y, 0.05) << texts[i].text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CrossingTexts,
    testing::Values(
        CrossingCase{1, 2, {{u"（ 2, 4)"_s, 354, 197}, {u"（-1, 1)"_s, 178, 263}}},
        CrossingCase{
            1, 1, {{u"( 1.61…, 2.61…)"_s, 345.6, 227.4}, {u"(-.61…, .38…)"_s, 76.4, 276.6}}},
        CrossingCase{2, -1, {{u"（ 1, 1)"_s, 332, 263}}},
        CrossingCase{0, -1, {{u"交点はありません"_s, 350, 430}}},
        CrossingCase{0, 2, {{u"( 1.41…, 2…)"_s, 341.1, 241}, {u"(-1.41…, 2…)"_s, 58.9, 241}}},
        CrossingCase{0.5,
                     0.1875,
                     {{u"（ .75, .5625)"_s, 326.5, 272.6}, {u"（-.25, .0625)"_s, 194.5, 283.6}}},
        CrossingCase{0.5, 0.5, {{u"( 1…, 1…)"_s, 332, 263}, {u"(-.5…, .25…)"_s, 79, 279.5}}},
        // x² + 2x - 3 = 0 is drawn as the line y = -2x + 3.
        CrossingCase{-2, 3, {{u"（ 1, 1)"_s, 332, 263}, {u"（-3, 9)"_s, 134, 87}}}));

// b as typed, not its single-precision rounding: 0.01 is held as 0.0099999998 there, which
// gave "( .09…, 0…)". The digits are those of the typed decimals.
INSTANTIATE_TEST_SUITE_P(
    TypedDecimals, CrossingTexts,
    testing::Values(
        CrossingCase{
            0, 0.01, {{u"( .1…, .01…)"_s, 312.2, 284.78}, {u"(-.1…, .01…)"_s, 87.8, 284.78}}},
        CrossingCase{
            0, 0.1, {{u"( .31…, .1…)"_s, 316.96, 282.8}, {u"(-.31…, .1…)"_s, 83.04, 282.8}}},
        CrossingCase{
            0, 0.03, {{u"( .17…, .03…)"_s, 313.81, 284.34}, {u"(-.17…, .03…)"_s, 86.19, 284.34}}},
        CrossingCase{
            0, 0.29, {{u"( .53…, .29…)"_s, 321.85, 278.62}, {u"(-.53…, .29…)"_s, 78.15, 278.62}}},
        CrossingCase{0, 2.25, {{u"（ 1.5, 2.25)"_s, 343, 235.5}, {u"（-1.5, 2.25)"_s, 167, 235.5}}},
        // The square root of the discriminant is 1: exact, though rounding puts it a hair off.
        CrossingCase{
            0.6, 0.16, {{u"（ .8, .64)"_s, 327.6, 270.92}, {u"（-.2, .04)"_s, 195.6, 284.12}}},
        // The line touches the parabola at (0.1, 0.01); rounding gives a discriminant of 8E-18.
        CrossingCase{0.2, -0.01, {{u"（ .1, .01)"_s, 312.2, 284.78}}},
        // a and the root of the discriminant nearly cancel in the smaller root.
        CrossingCase{
            1000.001,
            -0.50000025,
            {{u"（ 1000.0005, 1000001.00000025)"_s, 300 + 1000.0005 * 22 + 10,
              300 - 1000001.00000025 * 22 - 15},
             {u"（ .0005, 2.5E-07)"_s, 300 + 0.0005 * 22 - 100, 300 - 2.5e-7 * 22 - 15}}}));

// Exact reference for a = A/10 and b = B/100: with N = A² + 4B the discriminant is N/100, the
// crossings are (A ± √N)/20, and 100·x and 100·x² are of the form (p ± √m)/q in whole numbers.
struct Root {
    std::int64_t p, m, q;
    int sign;
};
std::int64_t floorSqrt(std::int64_t m) {
    auto r = std::int64_t(std::sqrt(double(m)));
    while (r * r > m)
        --r;
    while ((r + 1) * (r + 1) <= m)
        ++r;
    return r;
}
std::int64_t floorDiv(std::int64_t n, std::int64_t q) {
    return n >= 0 ? n / q : -((-n + q - 1) / q);
}
// Between p + r and p + r + 1 (or p - r - 1 and p - r) no multiple of q is crossed.
std::int64_t floorOf(Root v) {
    const std::int64_t r = floorSqrt(v.m);
    const std::int64_t up = r * r == v.m ? r : r + 1;
    return floorDiv(v.sign > 0 ? v.p + r : v.p - up, v.q);
}
std::int64_t truncOf(Root v) {
    const bool negative = v.sign > 0 ? v.p < 0 && v.p * v.p > v.m : v.p < 0 || v.p * v.p < v.m;
    return negative ? -floorOf({-v.p, v.m, v.q, -v.sign}) : floorOf(v);
}

std::vector<QString> referenceTexts(std::int64_t A, std::int64_t B) {
    const std::int64_t n = A * A + 4 * B;
    if (n < 0) return {u"交点はありません"_s};
    const std::int64_t r = floorSqrt(n);
    auto exact = [](std::int64_t twentieths) {
        return u"（"_s + numberText(double(twentieths) / 20) + u',' +
               numberText(double(twentieths * twentieths) / 400) + u')';
    };
    if (r * r == n && r % 10 == 0) {
        if (r == 0) return {exact(A)};
        return {exact(A + r), exact(A - r)};
    }
    auto cut = [&](int sign) {
        const int ySign = A >= 0 ? sign : -sign;
        const std::int64_t x = truncOf({5 * A, 25 * n, 1, sign});
        const std::int64_t y = floorOf({A * A + n, 4 * A * A * n, 4, ySign});
        return u'(' + numberText(double(x) / 100) + u"…,"_s + numberText(double(y) / 100) + u"…)"_s;
    };
    return {cut(1), cut(-1)};
}

TEST(CrossingTexts, GiveTheDigitsOfTheTypedDecimalsAcrossAGridOfLines) {
    int checked = 0;
    for (std::int64_t A = -30; A <= 30; ++A)
        for (std::int64_t B = -250; B <= 400; ++B) {
            const auto texts = crossingTexts(double(A) / 10, double(B) / 100, 300, 300, 22);
            std::vector<QString> shown;
            for (const auto& t : texts)
                shown.push_back(t.text);
            ASSERT_EQ(shown, referenceTexts(A, B)) << "a = " << A / 10.0 << ", b = " << B / 100.0;
            ++checked;
        }
    EXPECT_EQ(checked, 61 * 651);
}

// The crossings (32767 ± √5) / 2 = 16384.618… and 16382.381…: a steep line's crossing is cut by
// its own digits. The rounding of a root of the discriminant near 2.236 was once counted in
// proportion to the crossing, 16384, and took 16384.618 to 16384.62.
TEST(CrossingTexts, OfASteepLineAreCutByTheirOwnDigits) {
    const auto texts = crossingTexts(32767, -268419071, 300, 300, 22);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].text.startsWith(u"( 16384.61…,"_s)) << texts[0].text.toStdString();
    EXPECT_TRUE(texts[1].text.startsWith(u"( 16382.38…,"_s)) << texts[1].text.toStdString();
}

TEST(CrossingTexts, FollowTheOriginAndTheSize) {
    const auto texts = crossingTexts(1, 2, 100, 500, 40);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], (PlacedText{u"（ 2, 4)"_s, 100 + 80 + 10, 500 - 160 - 15}));
    EXPECT_EQ(texts[1], (PlacedText{u"（-1, 1)"_s, 100 - 40 - 100, 500 - 40 - 15}));
}

TEST(CrossingTexts, AnOverflowingDiscriminantPrintsNothingOrNoCrossing) {
    const double huge = std::numeric_limits<double>::max();
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(crossingTexts(huge, 0, 300, 300, 22).empty());
    EXPECT_TRUE(crossingTexts(1e200, 1, 300, 300, 22).empty());
    EXPECT_TRUE(crossingTexts(huge, -infinity, 300, 300, 22).empty()) << "inf - inf";
    EXPECT_TRUE(crossingTexts(0, infinity, 300, 300, 22).empty());
    const auto none = crossingTexts(0, -infinity, 300, 300, 22);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].text, QStringLiteral("交点はありません"));
    // A square within range whose height in pixels is not: no place on the plane.
    EXPECT_TRUE(crossingTexts(0x1.fffffffffff01p+511, 0, 300, 300, 250).empty());
    EXPECT_TRUE(
        crossingTexts(-0x1.fdfdfdfdfdfdfp+510, -0x1.fdfdfdfdfdfdfp+510, 300, 300, 224).empty());
    // Large but finite: the texts are written, far off the plane.
    const auto far = crossingTexts(1e100, 0, 300, 300, 22);
    ASSERT_EQ(far.size(), 2u);
    EXPECT_EQ(far[0].text, QStringLiteral("（ 1E+100, 1E+200)"));
}

TEST(CrossingButtons, PrintTheCrossingsOfTheLineDrawnLastInBlue) {
    LessonOnSurface lesson;
    lesson.drawLine(u"1"_s, u"2"_s);
    EXPECT_EQ(lesson.state().crossingsShown, 1);
    EXPECT_TRUE(lesson.printed(u"（ 2, 4)"_s, 354, 197, blue));
    EXPECT_TRUE(lesson.printed(u"（-1, 1)"_s, 178, 263, blue));
    EXPECT_FALSE(lesson.printed(u"（ 2, 4)"_s, 360, 197, blue)) << "a text elsewhere is told apart";
    EXPECT_FALSE(lesson.printed(u"（ 3, 4)"_s, 354, 197, blue)) << "other digits are told apart";

    lesson.drawEquation(u"2"_s, u"-3"_s);
    EXPECT_EQ(lesson.state().rootsShown, 1);
    EXPECT_TRUE(lesson.printed(u"（ 1, 1)"_s, 332, 263, blue));
    EXPECT_TRUE(lesson.printed(u"（-3, 9)"_s, 134, 87, blue));
    EXPECT_FALSE(lesson.printed(u"（ 2, 4)"_s, 354, 197, blue)) << "drawing cleared the plane";

    // Both buttons print the crossings of the line drawn last, whichever panel drew it.
    const QImage roots = lesson.plane.image();
    lesson.model.printLineCrossings(lesson.plane);
    EXPECT_EQ(lesson.plane.image(), roots) << "printed again over themselves";
}

// A redraw that stops at an emptied box leaves the plane without the parabola; the crossing
// texts then come back in the plane's black.
TEST(CrossingButtons, PrintInBlackOnAPlaneWithoutTheParabola) {
    LessonOnSurface lesson;
    lesson.drawLine(u"1"_s, u"2"_s);
    lesson.erase(Box::a);
    lesson.model.chooseSize(1, lesson.plane);
    EXPECT_EQ(lesson.state().parabolaOnPlane, 0);
    EXPECT_TRUE(lesson.printed(u"（ 2, 4)"_s, 354, 197, black));
    EXPECT_TRUE(lesson.printed(u"（-1, 1)"_s, 178, 263, black));
}

struct EdgeCase {
    const char* name;
    QString a, b;
    QPointF origin; // dragged there from (300, 300)
};

class CrossingsNearAnEdge : public testing::TestWithParam<double> {};

// A text whose place beside its point runs past an edge is moved the least distance that
// keeps the whole of it on the plane; the others stay where they stand.
TEST_P(CrossingsNearAnEdge, AreMovedJustInsideThePlane) {
    const std::vector<EdgeCase> cases{
        {"right", u"0.5"_s, u"0.1875"_s, {560, 300}}, // （ .75, .5625) at x = 586.5
        {"left", u"0.5"_s, u"0.1875"_s, {40, 300}},   // （-.25, .0625) at x = -65.5
        {"top", u"1"_s, u"2"_s, {300, 40}},           // （ 2, 4) at y = -63
        {"right, cut", u"1"_s, u"1"_s, {560, 560}},
        {"off the plane", u"0"_s, u"100"_s, {300, 300}}, // (±10, 100) above the top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LessonOnSurface lesson(GetParam());
        lesson.drag({300, 300}, c.origin);
        lesson.drawLine(c.a, c.b);
        PictureSurface measure(600, 599, GetParam());
        int moved = 0;
        const GraphState& s = lesson.state();
        for (const PlacedText& t :
             crossingTexts(s.slope, s.typedIntercept, c.origin.x(), c.origin.y(), 22)) {
            // The glyphs' box, grown by what hinting may add, is moved onto the plane.
            const double reach = PictureSurface::printBoundsReach;
            const QRectF box = measure.printBounds({t.x, t.y}, t.text, planeText(black))
                                   .adjusted(-reach, -reach, reach, reach);
            const double x = t.x + std::max(0.0, -box.left()) - std::max(0.0, box.right() - 600);
            const double y = t.y + std::max(0.0, -box.top()) - std::max(0.0, box.bottom() - 599);
            moved += x != t.x || y != t.y;
            EXPECT_TRUE(lesson.printed(t.text, x, y, blue)) << t.text;
            const QRectF ink = lesson.inkBox(t.text, x, y);
            EXPECT_GE(ink.left(), 0) << t.text;
            EXPECT_GE(ink.top(), 0) << t.text;
            EXPECT_LE(ink.right(), 600) << t.text;
            EXPECT_LE(ink.bottom(), 599) << t.text;
            // Moved no further than to the edge; a glyph's own margin may stay between.
            if (x != t.x) {
                EXPECT_LT(x > t.x ? ink.left() : 600 - ink.right(), 8) << t.text;
            }
            if (y != t.y) {
                EXPECT_LT(ink.top(), 8) << t.text;
            }
        }
        EXPECT_GE(moved, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, CrossingsNearAnEdge, testing::Values(1.0, 1.5, 2.0));

TEST(CrossingButtons, TellWhenThereIsNoCrossingAtAFixedPlace) {
    LessonOnSurface lesson;
    lesson.drag({300, 300}, {200, 350}); // the place does not follow the origin
    lesson.drawLine(u"0"_s, u"-1"_s);
    EXPECT_TRUE(lesson.printed(u"交点はありません"_s, 350, 430, 0xFF0000));
}

} // namespace
