/*
 * Checks the text of x that formatX makes from a board position, for two sets of start, step and
 * scale values.
 */
#include "format_x.h"
#include "pixels.h"

#include <gtest/gtest.h>

using namespace lessons::overlap;

namespace {

TEST(FormatX, WritesOneDigitAfterThePointBehindABlank) {
    // The text is the distance from 54 in units of 22: 65 gives 11 / 22 = 0.5, and 274 gives 220 /
    // 22 = 10.0.
    const std::pair<int, const char*> slide[] = {{54, " 0.0"},  {65, " 0.5"},   {76, " 1.0"},
                                                 {87, " 1.5"},  {274, " 10.0"}, {329, " 12.5"},
                                                 {428, " 17.0"}};
    for (auto [movingX, text] : slide)
        EXPECT_EQ(formatX(movingX, 54, 11, 22), QString(text));
    const std::pair<int, const char*> gap[] = {
        {50, " 0.0"}, {65, " 0.5"}, {245, " 6.5"}, {440, " 13.0"}};
    for (auto [movingX, text] : gap)
        EXPECT_EQ(formatX(movingX, 50, 15, 30), QString(text));
}

} // namespace
