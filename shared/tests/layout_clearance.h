#pragma once

// The rectangles that texts and lines of a picture cover, for tests that keep the texts clear
// of each other, of the lines and of the picture's edges.
#include "color.h"
#include "picture_surface.h"

#include <QPoint>
#include <QRectF>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace lessons {

/// How far, in logical pixels, the painted glyphs of a print may reach past its printBounds on
/// any side at the pixel ratios 1, 1.5 and 2; the surface's tests hold print to it.
inline constexpr double printReach = PictureSurface::printBoundsReach;
/// How far printBounds may reach past the painted glyphs: the glyph boxes are whole pixels
/// of the font's hinted outlines, which the painter may place up to a pixel inwards.
inline constexpr double printSlack = 2.5;

/// A text or a line of a layout, by the name a failure shows.
struct LayoutItem {
    QString name;
    QRectF area;
    bool text;
};

/// The area a solid line of the given width covers along a row or a column, caps included.
QRectF lineArea(double x1, double y1, double x2, double y2, double width);

/// The printBounds of text printed at (x, y) in the given size and weight on a surface like
/// `on`: at its device pixel ratio.
QRectF printedArea(const PictureSurface& on, double x, double y, double points, bool bold,
                   const QString& text, qsizetype from = 0, qsizetype length = -1);

/// Every text that is empty, reaches past the edges of a picture of the given size or comes
/// nearer than printReach to another item (lines may meet lines), one line each; empty when
/// the layout is clear.
std::string collisions(const std::vector<LayoutItem>& items, QSizeF picture);

/// How far apart the numbers of one row must keep, so that they do not read as one number:
/// 0.3 em of their font, about a blank of the design face.
double rowGap(double points);

/// Every two neighbours of a row of texts, given left to right, that lie less than gap apart,
/// one line each; empty when none do.
std::string crowded(const std::vector<LayoutItem>& row, double gap);

/// The logical rectangle of the device pixels of colour inside area; empty when there are none.
QRectF inkBounds(const PictureSurface& s, const QRectF& area, Color colour);

/// A device pixel of colour that lies in none of the areas grown by printReach, if any.
std::optional<QPoint> strayPixel(const PictureSurface& s, const std::vector<QRectF>& areas,
                                 Color colour);

/// Whether the pixels of colour within printReach of a text's area reach to within printSlack
/// of each of its edges: the text is painted where its area says.
bool paintedIn(const PictureSurface& s, const QRectF& area, Color colour);

/// Whether inner lies inside outer grown by margin on every side.
bool within(const QRectF& inner, const QRectF& outer, double margin);

} // namespace lessons
