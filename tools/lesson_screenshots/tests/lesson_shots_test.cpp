// The screenshots show each lesson at its telling state, drawn anew at any scale.
#include "lesson_shots.h"
#include "pixels.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace lessons::screenshots {

namespace {

struct Seen {
    int x, y; // design pixels
    Color colour;
    const char* what;
};

const Color cyan = paletteColor(Palette::Cyan);
// The panels of the sliding lessons, where no curve or column is drawn.
const Seen graphShown{668, 320, 0xC0FFFF, "the graph"};
const Seen tableShown{300, 650, 0xC0FFC0, "the table"};

struct ShotRow {
    const char* program;
    std::vector<Seen> seen;
};

const ShotRow rows[] = {
    {"overlap_slide",
     {{265, 260, red, "the overlap at x = 6"},
      {215, 220, cyan, "the trapezoid outside the rectangle"},
      {390, 200, yellow, "the rectangle left uncovered"},
      graphShown,
      tableShown}},
    {"overlap_gap",
     {{260, 290, red, "the overlap at x = 4"},
      {200, 250, cyan, "the triangle outside the square"},
      {390, 200, yellow, "the square left uncovered"},
      graphShown,
      tableShown}},
    {"travel_graph",
     {{630, 331, black, "the train's line at minute 30"},
      {630, 153, black, "the bicycle's line at minute 30"},
      {600, 93, blue, "the guide at Q"}}},
    {"graph_equation",
     {{426, 179, red, "y = x + 2 at x = 5"}, {382, 135, blue, "y = x² at x = 3"}}},
};

// Whether the colour shows within a design pixel of the point, whatever the scale: thin
// lines and grid lines land on other device pixels at other scales.
bool seenNear(const QImage& image, double ratio, const Seen& point) {
    const QRect near(
        QPoint(int(std::floor((point.x - 1) * ratio)), int(std::floor((point.y - 1) * ratio))),
        QPoint(int(std::ceil((point.x + 2) * ratio)) - 1,
               int(std::ceil((point.y + 2) * ratio)) - 1));
    for (int y = near.top(); y <= near.bottom(); ++y)
        for (int x = near.left(); x <= near.right(); ++x)
            if (colorAt(image, x, y) == point.colour) return true;
    return false;
}

TEST(LessonShots, ShowEachLessonAtItsStateAtEveryScale) {
    const std::vector<LessonShot> plain = lessonShots(1);
    ASSERT_EQ(plain.size(), std::size(rows));
    for (double ratio : {1.0, 1.5, 2.0}) {
        const std::vector<LessonShot> shots = ratio == 1 ? plain : lessonShots(ratio);
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const ShotRow& row = rows[i];
            const LessonShot& shot = shots[i];
            SCOPED_TRACE(testing::Message() << row.program << " at " << ratio);
            EXPECT_EQ(shot.program, QString::fromLatin1(row.program));
            EXPECT_EQ(shot.image.size(), plain[i].image.size() * ratio);
            for (const Seen& point : row.seen)
                EXPECT_TRUE(seenNear(shot.image, ratio, point))
                    << point.what << ": no " << ShownColor{point.colour} << " near (" << point.x
                    << ", " << point.y << ")";
        }
    }
}

} // namespace

} // namespace lessons::screenshots
