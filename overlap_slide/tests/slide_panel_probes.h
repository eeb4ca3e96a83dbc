#pragma once

// Where the trapezoid lesson's graph and table are read: the cells of the table's columns and
// the pixels around a point of the curve.
#include "picture_surface.h"

#include <QRect>

namespace lessons::overlap {

// The area of the table around the column of a whole x: its x text, or its y text.
inline QRect xCell(int x) {
    return QRect(40 + 33 * x - 2, 25, 30, 22);
}
inline QRect yCell(int x) {
    return QRect(40 + 33 * x - 12, 70, 32, 20);
}

// How many pixels of a colour lie within 3 pixels of a point: the curve is 2 pixels wide and
// the frame's grid lines are drawn again over it.
inline int near(const PictureSurface& s, double x, double y, Color colour) {
    int count = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            count += s.pointColor(int(x) + dx, int(y) + dy) == colour;
    return count;
}

} // namespace lessons::overlap
