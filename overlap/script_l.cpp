#include "script_l.h"

#include <array>

namespace lessons::overlap {

void drawScriptL(PictureSurface& picture) {
    picture.backColor = darkGreen;
    picture.cls();
    constexpr Pen pen{white, 2};
    // Up from the lower left into the loop at the top, down the stem, out to the right.
    static constexpr std::array<std::array<double, 2>, 14> stroke = {{
        {5, 26},
        {9, 21},
        {12, 15},
        {14, 10},
        {15, 6},
        {14, 3},
        {12, 2},
        {10, 4},
        {9, 9},
        {8, 16},
        {8, 23},
        {9, 28},
        {12, 30},
        {17, 27},
    }};
    for (std::size_t i = 1; i < stroke.size(); ++i)
        picture.line({stroke[i - 1][0], stroke[i - 1][1]}, {stroke[i][0], stroke[i][1]}, pen);
}

} // namespace lessons::overlap
