// The triangle lesson: its board, labels, run, graph and table, on the shared lesson shell.
#include "lesson_driver.h"
#include "lesson_pictures_test.h"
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

// Written as blue, green, red from the high byte down: yellow, 0x00FFFF, has no blue.
constexpr Color cyan = 0xFFFF00, yellow = 0x00FFFF, red = 0x0000FF, green = 0x008000,
                white = 0xFFFFFF, black = 0x000000;

// The signature has to match the ScenarioMaker pointer exactly; a function returning a unique_ptr
// to TriangleScenario would not convert to it.
std::unique_ptr<OverlapScenario> triangle() {
    return std::make_unique<TriangleScenario>();
}

struct Probe {
    int x, y;
    Color expected;
};

struct BoardCase {
    double cm;
    std::vector<Probe> probes;
};

// Takes the device pixel ratio. TESTs that share the name GapBoard are ordinary ones without a
// parameter, registered apart from the Ratios/GapBoard runs.
class GapBoard : public testing::TestWithParam<double> {};

TEST_P(GapBoard, ColoursEveryRegionOfThePhase) {
    // Each phase is probed near its edges. At 0.5 cm the triangle reaches only 15 pixels into the
    // square, so red is sought at (233, 247), close to the corner at (230, 250). At 13 cm the
    // triangle starts at 440, and x = 430 shows the green gap after the square's side at 410.
    const BoardCase cases[] = {
        {0, {{80, 200, cyan}, {300, 150, yellow}, {235, 245, yellow}, {500, 150, green}}},
        {0.5, {{233, 247, red}, {300, 150, yellow}, {100, 200, cyan}}},
        {6, {{260, 220, red}, {380, 100, yellow}, {200, 200, green}, {320, 200, red}}},
        {6.5, {{236, 150, yellow}, {260, 200, red}, {400, 100, yellow}, {413, 243, cyan}}},
        {12, {{450, 200, cyan}, {300, 150, yellow}, {405, 245, yellow}}},
        {13, {{490, 200, cyan}, {300, 150, yellow}, {430, 150, green}}},
    };
    LessonDriver lesson(triangle(), GetParam());
    for (const auto& c : cases) {
        lesson.goTo(50 + int(c.cm * 30));
        for (const auto& p : c.probes)
            EXPECT_EQ(ShownColor{lesson.boardAt(p.x, p.y)}, ShownColor{p.expected})
                << "x = " << c.cm << " at (" << p.x << ", " << p.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, GapBoard, testing::Values(1.0, 1.5, 2.0));

// The parameter is the device pixel ratio; at 1.5 logical edges can fall inside a device pixel,
// which is why the test rounds its bounds with care.
class GapLineL : public testing::TestWithParam<double> {};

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
    // The column at x = 600 decides which device rows belong to the line; each of those rows must
    // then be white over the picture's full width, logical x 8 to 31.
    for (int y = int(245 * ratio); y < int(256 * ratio); ++y) {
        if (colorAt(seen, int(600 * ratio), y) != white) continue;
        ++lineRows;
        for (int x = int(8 * ratio); x < int(31 * ratio); ++x)
            EXPECT_EQ(ShownColor{colorAt(seen, x, y)}, ShownColor{white})
                << "line ℓ at device pixel (" << x << ", " << y << ")";
    }
    // Without this count the loop above would pass if it found no line at all. The line is 5
    // logical rows thick, so at least 5, 7 or 10 device rows are expected at the three ratios.
    EXPECT_GE(lineRows, int(5 * ratio));

    // The glyph is drawn afresh at the same size and ratio, to be compared with what the window
    // shows pixel by pixel.
    PictureSurface picture(23, 33, ratio);
    drawScriptL(picture);
    const QImage& glyph = picture.image();
    const int left = int(8 * ratio), top = int(250 * ratio);
    int glyphPixels = 0;
    // Starts under the line's last row, 252. Rounding up skips a device row that the line may
    // share: at ratio 1.5, 253 becomes 379.5 and the comparison starts at 380, row 5 of the glyph.
    for (int y = int(std::ceil(253 * ratio)); y < top + glyph.height(); ++y) {
        for (int x = left; x < left + glyph.width(); ++x) {
            const Color drawn = colorAt(glyph, x - left, y - top);
            ASSERT_EQ(ShownColor{colorAt(seen, x, y)}, ShownColor{drawn})
                << "device pixel (" << x << ", " << y << ")";
            glyphPixels += drawn == white;
        }
    }
    // Two blank pictures would also match, so enough white must have been compared. The bound
    // grows with the area of a device pixel grid: 40, 90 and 160.
    EXPECT_GT(glyphPixels, 40 * ratio * ratio) << "the stroke of ℓ shows";
}

INSTANTIATE_TEST_SUITE_P(Ratios, GapLineL, testing::Values(1.0, 1.5, 2.0));

TEST(GapBoard, StartsWithTheSquareAndTheTriangleOnRow250) {
    WindowDriver lesson(triangle());
    auto& w = lesson.c;
    const OverlapWindow& window = lesson.window;
    // At the start the text has no leading space, unlike the " 13.0" that a run ends with.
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
    // B and G are both at x = 230 when the distance is 0, so the line between them has no length.
    EXPECT_EQ(window.line5().x1(), 230);
    EXPECT_EQ(window.line5().x2(), 230);
    EXPECT_EQ(window.line5().y1(), 250);
    EXPECT_EQ(lesson.lesson().plotY(), 380);
}

TEST(GapBoard, MovesTheLabelsAndColoursEAndF) {
    struct LabelCase {
        double cm;
        double hLeft, hTop, iLeft, iTop;
        Color ef;
    };
    const LabelCase cases[] = {
        {0.5, 235, 215, 496, 312, white}, {6, 467, 312, 496, 312, white},
        {6.5, 467, 312, 415, 215, black}, {11.5, 467, 312, 415, 460 - 395, black},
        {12, 467, 312, 496, 312, black},  {12.5, 467, 312, 496, 312, black},
        {13, 467, 312, 496, 312, white},
    };
    LessonDriver lesson(triangle());
    const OverlapLesson& l = lesson.model;
    // A reference, not a copy: each goTo is expected to show through it.
    const auto& labels = l.labels().vertices;
    for (const auto& c : cases) {
        lesson.goTo(50 + int(c.cm * 30));
        EXPECT_EQ(labels[7].left, c.hLeft) << c.cm;
        EXPECT_EQ(labels[7].top, c.hTop) << c.cm;
        EXPECT_EQ(labels[8].left, c.iLeft) << c.cm;
        EXPECT_EQ(labels[8].top, c.iTop) << c.cm;
        EXPECT_EQ(labels[4].fore, c.ef) << c.cm;
        EXPECT_EQ(labels[5].fore, c.ef) << c.cm;
        EXPECT_EQ(labels[4].top, 72);
        EXPECT_EQ(labels[6].left, l.movingX() + 180 - 10);
    }
    lesson.back(1);
    // G's label is one pixel further right after a step back than after a step forward.
    EXPECT_EQ(labels[6].left, l.movingX() + 180 - 9);
}

// The probes sit on lines and between them: x = 80 and 620 are 18 squares of 30 pixels apart, and
// (95, 205) lies in the middle of a square, where the figure's own colour must remain.
TEST(GapBoard, TheGridHasSquaresOf30Pixels) {
    LessonDriver lesson(triangle());
    lesson.showGrid(true);
    EXPECT_EQ(lesson.boardAt(80, 200), black) << "a vertical line at x = 80, over the triangle";
    EXPECT_EQ(lesson.boardAt(300, 220), black) << "a horizontal line at y = 220, over the square";
    EXPECT_EQ(lesson.boardAt(95, 205), cyan);
    EXPECT_EQ(lesson.boardAt(620, 100), black) << "a vertical line at x = 620";
    EXPECT_EQ(lesson.boardAt(630, 70), green) << "the horizontal lines end at x = 620";
}

TEST(GapAutoPlay, StartsWithoutAFirstWaitAndTakes26Steps) {
    LessonDriver lesson(triangle());
    const OverlapLesson& l = lesson.model;
    lesson.clock.stepPerPump = 100;
    std::string firstPump;
    // The hook runs inside the clock's pump, so it sees the lesson in the middle of auto-play,
    // with only the last of the five buttons enabled.
    lesson.clock.duringPump = [&](int pump) {
        if (pump == 1) firstPump = lesson.buttonStates() + l.text1().toStdString();
    };
    lesson.autoPlay();
    EXPECT_EQ(firstPump, "00001 0.5") << "the first step comes before any wait";
    const auto waits = lesson.clock.waits();
    // One wait for each half cm step, the last one included: 13 cm make 26.
    EXPECT_EQ(waits.size(), 26u);
    for (auto ms : waits)
        EXPECT_EQ(ms, 400);
    EXPECT_EQ(l.movingX(), 440);
    EXPECT_EQ(l.text1(), QStringLiteral(" 13.0"));
    EXPECT_EQ(lesson.buttonStates(), "11110");
}

// What one quantity must give over a run. The columns are in order of x from 0, and the checks
// below index them by x.
struct QuantityCase {
    int quantity;
    std::int16_t startY;
    std::vector<TableColumn> columns;
};

// The graph's pen and the table's texts of each quantity over a whole run, at every device
// pixel ratio.
TEST(GapPanels, EachQuantityPlotsAndTabulatesItsArea) {
    // The three areas follow from the overlap S, which rises to 18 at x = 6 and falls back to 0 at
    // x = 12: S itself, 18 - S and 36 - S. At x = 5, S is 12.5, so the texts are 12.5, 5.5 and
    // 23.5. From 12 to 13 nothing overlaps and the values stay.
    const QuantityCase cases[] = {
        {0,
         380,
         {{0, 0, " 0"},
          {1, -10, " .5"},
          {2, 0, " 2"},
          {3, -10, " 4.5"},
          {4, 0, " 8"},
          {5, -20, " 12.5"},
          {6, -10, " 18"},
          {7, -20, " 17.5"},
          {8, -10, " 16"},
          {9, -20, " 13.5"},
          {10, 0, " 10"},
          {11, 0, " 5.5"},
          {12, 10, " 0"},
          {13, 10, " 0"}}},
        {1,
         200,
         {{0, -10, " 18"},
          {1, -20, " 17.5"},
          {2, -10, " 16"},
          {3, -20, " 13.5"},
          {4, -10, " 10"},
          {5, -10, " 5.5"},
          {6, 0, " 0"},
          {7, -10, " .5"},
          {8, 0, " 2"},
          {9, -10, " 4.5"},
          {10, 10, " 8"},
          {11, -10, " 12.5"},
          {12, 0, " 18"},
          {13, 0, " 18"}}},
        {2,
         20,
         {{0, -10, " 36"},
          {1, -20, " 35.5"},
          {2, -10, " 34"},
          {3, -20, " 31.5"},
          {4, -10, " 28"},
          {5, -20, " 23.5"},
          {6, -10, " 18"},
          {7, -20, " 18.5"},
          {8, -10, " 20"},
          {9, -20, " 22.5"},
          {10, 0, " 26"},
          {11, -10, " 30.5"},
          {12, 0, " 36"},
          {13, 0, " 36"}}},
    };
    for (double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        LessonDriver lesson(triangle(), ratio);
        const OverlapLesson& l = lesson.model;
        lesson.showGraph(true);
        lesson.showTable(true);
        for (const auto& c : cases) {
            lesson.choose(c.quantity);
            // The start rows are 380 less 10 pixels for each cm² at x = 0: areas 0, 18 and 36 give
            // 380, 200 and 20.
            EXPECT_EQ(l.plotY(), c.startY);
            lesson.playToTheEnd();
            EXPECT_EQ(lesson.table.image(), lesson.expectedTable(c.columns, 14.25))
                << "quantity " << c.quantity;
            // The pen at x = 13: 20 pixels a cm and 10 pixels a cm².
            EXPECT_EQ(l.plotX(), 35 + 20 * 13);
            // The text is the source of the number: atof skips its leading space, and the last
            // areas are whole, so the cast to int loses nothing.
            EXPECT_EQ(l.plotY(), 380 - 10 * int(std::atof(c.columns.back().y)));
            // Every point of the curve is black; none is red in this lesson.
            const PictureSurface& graph = lesson.graph;
            int reds = 0;
            for (int y = 0; y < graph.height(); ++y)
                for (int x = 0; x < graph.width(); ++x)
                    reds += graph.pointColor(x, y) == red;
            EXPECT_EQ(reds, 0);
            const double x = 3.5,
                         y = std::atof(c.columns[3].y) * 0.5 + std::atof(c.columns[4].y) * 0.5;
            // Counts black in a window of 7 by 9 pixels, since the mean of two columns is not
            // quite the curve's height at x = 3.5 and the stroke's edges vary with the ratio.
            int near = 0;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    near +=
                        graph.pointColor(int(35 + 20 * x) + dx, int(380 - 10 * y) + dy) == black;
            EXPECT_GT(near, 3) << "the curve passes near x = 3.5, quantity " << c.quantity;
        }
    }
}

TEST(GapPanels, TheGraphHasNoLegend) {
    WindowDriver lesson(triangle());
    lesson.click(lesson.c.check2);
    // All three quantities are played before the picture is taken, so a legend left by one of them
    // would show in the strip below the axis row, 380.
    for (int quantity = 0; quantity < 3; ++quantity) {
        lesson.click(lesson.c.option1[std::size_t(quantity)]);
        lesson.playToTheEnd();
    }
    const QImage seen = lesson.c.gamen.snapshot();
    // The assertion ends the test at the first wrong pixel, which keeps a failure from being
    // reported thousands of times.
    for (int y = 400; y < 415; ++y)
        for (int x = 72; x < 250; ++x)
            ASSERT_EQ(colorAtLogical(seen, x, y), Color(0xC0FFFF)) << x << "," << y;
}

// The generator turns the lesson's name into the end of the test's name, so it may hold only
// letters, digits and underscores. 26 and " 13.0" are the steps and the final text of a whole run.
INSTANTIATE_TEST_SUITE_P(Triangle, LessonShell,
                         testing::Values(ShellLesson{"triangle", triangle, 0, 26, " 13.0"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// These runs measure the texts of x = 0 to 13 for each quantity at three ratios, using the
// scenario's own columns and shifts.
INSTANTIATE_TEST_SUITE_P(Triangle, TableTexts, testing::Values(&triangle));

INSTANTIATE_TEST_SUITE_P(Triangle, LessonPictures, testing::Values(&triangle));
