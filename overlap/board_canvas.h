#pragma once

#include "picture_surface.h"

#include <QPoint>
#include <QPointF>
#include <QRectF>

namespace lessons::overlap {

/// The board as the figures draw on it: a surface that holds the whole board, or one that holds
/// the part of it whose top-left corner is the board pixel `origin`. Positions are board pixels.
/// A part whose corner lies on whole device pixels gets the board's own pixels of that part, as
/// long as every line it draws lies on it and every fill stays within it; the canvas keeps
/// where its lines reached and whether a fill began off the surface.
class BoardCanvas {
public:
    explicit BoardCanvas(PictureSurface& surface, QPoint origin = {})
        : surface(surface), shift(-origin) {}

    void cls() { surface.cls(); }
    void line(QPointF from, QPointF to, const Pen& pen) {
        reached |=
            QRectF(from, to).normalized().adjusted(-pen.width, -pen.width, pen.width, pen.width);
        surface.line(from + shift, to + shift, pen);
    }
    void lineBy(QPointF offset, const Pen& pen) {
        const QPointF from = surface.currentPoint() - shift;
        line(from, from + offset, pen);
    }
    void floodFill(QPointF seed, Color border, Color fill) {
        const QPointF at = seed + shift;
        if (!(at.x() >= 0 && at.y() >= 0 && at.x() < surface.width() && at.y() < surface.height()))
            fillOff = true;
        surface.floodFill(at, border, fill);
    }

    /// The board pixels that the lines drawn so far may have painted.
    QRectF linesReach() const { return reached; }
    /// Whether a fill began off the surface.
    bool fillBeganOff() const { return fillOff; }

private:
    PictureSurface& surface;
    QPointF shift;
    QRectF reached;
    bool fillOff = false;
};

} // namespace lessons::overlap
