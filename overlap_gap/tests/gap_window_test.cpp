// The window of the triangle lesson: line ℓ over its picture, what shows at the start, and
// the graph without a legend.
#include "lesson_shell_test.h"
#include "script_l.h"
#include "table_texts_test.h"
#include "triangle_scenario.h"
#include "window_driver.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::overlap;

namespace {

constexpr Color white = 0xFFFFFF;

std::unique_ptr<OverlapScenario> triangle() {
    return std::make_unique<TriangleScenario>();
}

class GapLineL : public testing::TestWithParam<double> {};

// Image1 sits on line ℓ: the line stays whole over it, and below the line the picture shows
// the script ℓ as drawn.
// Image1 sits on line ℓ: the line stays whole over it, and below the line the picture shows
// the script ℓ as drawn.
TEST_P(GapLineL, LiesWholeOverThePictureOfL) {
    const double ratio = GetParam();
    WindowDriver lesson(triangle(), ratio);
    const QImage seen = renderAt(lesson.c.kokuban, ratio);
    for (int y = 248; y <= 252; ++y)
        EXPECT_EQ(ShownColor{colorAtLogical(seen, 600, y)}, ShownColor{white}) << y;
    // Over the picture the line covers the same device rows as at x = 600, where nothing
    // else lies on it.
    int lineRows = 0;
    for (int y = int(245 * ratio); y < int(256 * ratio); ++y) {
        if (colorAt(seen, int(600 * ratio), y) != white) continue;
        ++lineRows;
        for (int x = int(8 * ratio); x < int(31 * ratio); ++x)
            EXPECT_EQ(ShownColor{colorAt(seen, x, y)}, ShownColor{white})
                << "line ℓ at device pixel (" << x << ", " << y << ")";
    }
    EXPECT_GE(lineRows, int(5 * ratio));

    PictureSurface picture(23, 33, ratio);
    drawScriptL(picture);
    const QImage& glyph = picture.image();
    const int left = int(8 * ratio), top = int(250 * ratio);
    int glyphPixels = 0;
    for (int y = int(std::ceil(253 * ratio)); y < top + glyph.height(); ++y) {
        for (int x = left; x < left + glyph.width(); ++x) {
            const Color drawn = colorAt(glyph, x - left, y - top);
            ASSERT_EQ(ShownColor{colorAt(seen, x, y)}, ShownColor{drawn})
                << "device pixel (" << x << ", " << y << ")";
            glyphPixels += drawn == white;
        }
    }
    EXPECT_GT(glyphPixels, 40 * ratio * ratio) << "the stroke of ℓ shows";
}

INSTANTIATE_TEST_SUITE_P(Ratios, GapLineL, testing::Values(1.0, 1.5, 2.0));

TEST(GapBoard, StartsWithTheSquareAndTheTriangleOnRow250) {
    WindowDriver lesson(triangle());
    auto& w = lesson.c;
    const OverlapWindow& window = lesson.window;
    EXPECT_EQ(w.text1.text(), QStringLiteral("0.0"));
    EXPECT_EQ(w.text1.x(), 536);
    EXPECT_EQ(w.kokuban.width(), 637);
    EXPECT_EQ(window.label1().text(), QString::fromUtf16(u"点ＢとＧとの距離χ"));
    EXPECT_EQ(window.label2().text(), QStringLiteral("cm"));
    EXPECT_EQ(window.line1().y1(), 250);
    EXPECT_EQ(window.image1().top(), 250);
    EXPECT_EQ(lesson.boardAt(150, 250), white) << "line ℓ lies on the bases, row 250";
    const std::pair<double, double> places[] = {{220, 42},  {220, 253}, {400, 253},
                                                {400, 42},  {32, 72},   {32, 223},
                                                {221, 253}, {467, 312}, {496, 312}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(window.label4(i).left(), places[i].first) << char('A' + i);
        EXPECT_EQ(window.label4(i).top(), places[i].second) << char('A' + i);
    }
    EXPECT_EQ(window.line5().x1(), 230);
    EXPECT_EQ(window.line5().x2(), 230);
    EXPECT_EQ(window.line5().y1(), 250);
    EXPECT_EQ(lesson.lesson().plotY(), 380);
}

TEST(GapPanels, TheGraphHasNoLegend) {
    WindowDriver lesson(triangle());
    lesson.click(lesson.c.check2);
    for (int quantity = 0; quantity < 3; ++quantity) {
        lesson.click(lesson.c.option1[std::size_t(quantity)]);
        lesson.playToTheEnd();
    }
    const QImage seen = lesson.c.gamen.snapshot();
    for (int y = 400; y < 415; ++y)
        for (int x = 72; x < 250; ++x)
            ASSERT_EQ(colorAtLogical(seen, x, y), Color(0xC0FFFF)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Triangle, LessonShell,
                         testing::Values(ShellLesson{"triangle", triangle, 0, 26, " 13.0"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

INSTANTIATE_TEST_SUITE_P(Triangle, TableTexts, testing::Values(&triangle));
