/*
 * Sets up a fixed picture for the benchmarks: load, fill the boxes, draw, print, then set the
 * size.
 */
#include "drawn_lesson.h"

#include "plane_drawing.h"

namespace lessons::graph_equation::bench {

DrawnLesson::DrawnLesson(int sizeIndex, double ratio) : plane(600, 599, ratio) {
    preparePlaneSurface(plane);
    lesson.load(plane);
    lesson.setText1(0, QStringLiteral("1"));
    lesson.setText1(1, QStringLiteral("2"));
    lesson.setText2(0, QStringLiteral("2"));
    lesson.setText2(1, QStringLiteral("-3"));
    lesson.drawLines(plane);
    lesson.printLineCrossings(plane);
    lesson.drawEquation(plane);
    // The discriminant is 4 + 12 = 16, so the roots are 1 and -3.
    lesson.printRoots(plane);
    lesson.chooseSize(sizeIndex, plane);
}

} // namespace lessons::graph_equation::bench
