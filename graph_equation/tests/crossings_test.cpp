// Where the parabola meets the line: the texts, their cut or exact form and their places,
// and the window printing them where the plane shows the crossings.
#include "crossings.h"
#include "graph_driver.h"

#include <gtest/gtest.h>
#include <limits>

using namespace lessons;
using namespace lessons::graph_equation;
using namespace Qt::StringLiterals;

namespace {

struct CrossingCase {
    double a;
    float b;
    std::vector<PlacedText> expected;
};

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
    // Large but finite: the texts are written, far off the plane.
    const auto far = crossingTexts(1e100, 0, 300, 300, 22);
    ASSERT_EQ(far.size(), 2u);
    EXPECT_EQ(far[0].text, QStringLiteral("（ 1E+100, 1E+200)"));
}

TEST(CrossingButtons, PrintTheCrossingsOfTheLineDrawnLastInBlue) {
    GraphDriver lesson;
    constexpr Color blue = 0xFF0000;
    lesson.drawLine(u"1"_s, u"2"_s);
    EXPECT_EQ(lesson.window.crossingsShown, 1);
    EXPECT_TRUE(lesson.printed(u"（ 2, 4)"_s, 354, 197, blue));
    EXPECT_TRUE(lesson.printed(u"（-1, 1)"_s, 178, 263, blue));
    EXPECT_FALSE(lesson.printed(u"（ 2, 4)"_s, 360, 197, blue)) << "a text elsewhere is told apart";
    EXPECT_FALSE(lesson.printed(u"（ 3, 4)"_s, 354, 197, blue)) << "other digits are told apart";

    lesson.drawEquation(u"2"_s, u"-3"_s);
    EXPECT_EQ(lesson.window.rootsShown, 1);
    EXPECT_TRUE(lesson.printed(u"（ 1, 1)"_s, 332, 263, blue));
    EXPECT_TRUE(lesson.printed(u"（-3, 9)"_s, 134, 87, blue));
    EXPECT_FALSE(lesson.printed(u"（ 2, 4)"_s, 354, 197, blue)) << "drawing cleared the plane";

    // Both buttons print the crossings of the line drawn last, whichever panel drew it.
    const QImage roots = lesson.plane().image();
    lesson.click(lesson.window.command5);
    EXPECT_EQ(lesson.plane().image(), roots) << "printed again over themselves";
}

TEST(CrossingButtons, TellWhenThereIsNoCrossingAtAFixedPlace) {
    GraphDriver lesson;
    lesson.press({300, 300});
    lesson.drag({200, 350}); // the place does not follow the origin
    lesson.release({200, 350});
    lesson.drawLine(u"0"_s, u"-1"_s);
    EXPECT_TRUE(lesson.printed(u"交点はありません"_s, 350, 430, 0xFF0000));
}

} // namespace
