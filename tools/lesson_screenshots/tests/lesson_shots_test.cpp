// The screenshots show each lesson at its telling state, drawn anew at any scale.
#include "lesson_shots.h"
#include "pixels.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace lessons::screenshots {

namespace {

constexpr Color red = 0x0000FF;
constexpr Color cyan = 0xFFFF00;
constexpr Color yellow = 0x00FFFF;
constexpr Color blue = 0xFF0000;
constexpr Color ink = 0x000000;
constexpr Color graphPaper = 0xC0FFFF;
constexpr Color tablePaper = 0xC0FFC0;

struct Seen {
    int x, y; // design pixels
    Color colour;
    const char* what;
};

struct ShotRow {
    const char* program;
    std::vector<Seen> seen;
};

const ShotRow rows[] = {
    {"overlap_slide",
     {{265, 260, red, "the overlap at x = 6"},
      {215, 220, cyan, "the trapezoid outside the rectangle"},
      {390, 200, yellow, "the rectangle left uncovered"},
      {668, 320, graphPaper, "the graph"},
      {300, 650, tablePaper, "the table"}}},
    {"overlap_gap",
     {{260, 290, red, "the overlap at x = 4"},
      {200, 250, cyan, "the triangle outside the square"},
      {390, 200, yellow, "the square left uncovered"},
      {668, 320, graphPaper, "the graph"},
      {300, 650, tablePaper, "the table"}}},
    {"travel_graph",
     {{630, 331, ink, "the train's line at minute 30"},
      {630, 153, ink, "the bicycle's line at minute 30"},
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
