#pragma once

// Drives the graph explorer's lesson alone, with no window, on a plane surface of its own; and
// reads texts printed on a plane.
#include "graph_lesson.h"
#include "pixels.h"
#include "placed_text.h"
#include "plane_drawing.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <ostream>
#include <string>

namespace lessons::graph_equation {

inline void PrintTo(const PlacedText& t, std::ostream* out) {
    *out << t.text << " at (" << t.x << ", " << t.y << ")";
}

/// Whether text printed bold at 20 points with its top-left corner at (x, y) shows on the
/// plane in colour: every pixel of its glyphs has that colour. The glyphs of a text in
/// another place or with other characters miss some of them.
inline bool printedOn(const PictureSurface& plane, const QString& text, double x, double y,
                      Color colour) {
    PictureSurface alone(plane.width(), plane.height(), plane.devicePixelRatio(), 0xFFFFFF);
    alone.printAt({x, y}, text, planeText(black));
    int glyphPixels = 0;
    for (int py = 0; py < plane.height(); ++py)
        for (int px = 0; px < plane.width(); ++px) {
            if (alone.pointColor(px, py) == 0xFFFFFF) continue;
            ++glyphPixels;
            if (plane.pointColor(px, py) != colour) return false;
        }
    return glyphPixels > 0;
}

/// The box of the glyphs of text printed bold at 20 points at (x, y) on the plane, in plane
/// pixels, found on a surface that reaches a plane's size beyond every edge.
inline QRectF inkBoxOn(const PictureSurface& plane, const QString& text, double x, double y) {
    const int w = plane.width(), h = plane.height();
    PictureSurface wide(3 * w, 3 * h, plane.devicePixelRatio(), 0xFFFFFF);
    wide.printAt({x + w, y + h}, text, planeText(black));
    const QImage& image = wide.image();
    const double r = plane.devicePixelRatio();
    // The glyphs stand within a line height of 30 pixels below y.
    const int top = std::max(0, int((y + h - 30) * r)), bottom = int((y + h + 60) * r);
    QRect ink;
    for (int py = top; py < std::min(bottom, image.height()); ++py)
        for (int px = 0; px < image.width(); ++px)
            if (colorAt(image, px, py) != 0xFFFFFF) ink |= QRect(px, py, 1, 1);
    return {ink.x() / r - w, ink.y() / r - h, ink.width() / r, ink.height() / r};
}

/// Which of Command4, Command5, Command6, Command7, ▲ and ▼ take a click, as 0 and 1.
inline std::string enabledStates(const ButtonStates& b) {
    std::string s;
    for (bool enabled :
         {b.command4, b.command5, b.command6, b.command7, b.command8[0], b.command8[1]})
        s += enabled ? '1' : '0';
    return s;
}

/// The coefficient boxes: a and b of the two-graphs panel (Text1), p and q of the equation's.
enum class Box { a, b, p, q };

/// The lesson after its load, drawing on a plane surface of its own.
class LessonOnSurface {
public:
    explicit LessonOnSurface(double ratio = 1.0) : plane(600, 599, ratio, planeBack) {
        preparePlaneSurface(plane);
        model.load(plane);
    }

    const GraphState& state() const { return model.state(); }

    /// Types text at the end of a box.
    void type(Box box, const QString& text) {
        const int i = box == Box::a || box == Box::p ? 0 : 1;
        if (box == Box::a || box == Box::b)
            model.setText1(i, state().text1[std::size_t(i)] + text);
        else
            model.setText2(i, state().text2[std::size_t(i)] + text);
    }
    void erase(Box box) {
        const int i = box == Box::a || box == Box::p ? 0 : 1;
        if (box == Box::a || box == Box::b)
            model.setText1(i, {});
        else
            model.setText2(i, {});
    }

    /// Types a and b, draws the two graphs and, if asked, prints their crossings.
    void drawLine(const QString& a, const QString& b, bool crossings = true) {
        type(Box::a, a);
        type(Box::b, b);
        model.drawLines(plane);
        if (crossings) model.printLineCrossings(plane);
    }
    /// Types p and q, draws the equation's graphs and, if asked, prints its roots.
    void drawEquation(const QString& p, const QString& q, bool roots = true) {
        type(Box::p, p);
        type(Box::q, q);
        model.drawEquation(plane);
        if (roots) model.printRoots(plane);
    }
    void step(int index) { model.stepIntercept(index, plane); }
    /// Drags the plane from one point to another.
    void drag(QPointF from, QPointF to) {
        model.mouseDown(float(from.x()), float(from.y()));
        model.mouseMove(float(to.x()), float(to.y()), plane);
        model.mouseUp();
    }

    Color at(int x, int y) const { return plane.pointColor(x, y); }
    bool printed(const QString& text, double x, double y, Color colour) const {
        return printedOn(plane, text, x, y, colour);
    }
    QRectF inkBox(const QString& text, double x, double y) const {
        return inkBoxOn(plane, text, x, y);
    }

    GraphLesson model;
    PictureSurface plane;
};

} // namespace lessons::graph_equation
