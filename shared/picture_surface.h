#pragma once

#include "color.h"
#include "line_stamps.h"
#include "lru_cache.h"
#include "row_column_lines.h"
#include "text_stamps.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace lessons {

/// The pattern of a line.
enum class LineStyle { Solid, Dotted };

/// How a line or an outline is drawn: its colour, its width in pixels and its pattern.
struct Pen {
    Color color = 0x000000;
    int width = 1;
    LineStyle style = LineStyle::Solid;
};

/// How a text is printed: its colour, its size in points at 96 dpi and its weight.
struct TextStyle {
    Color color = 0x000000;
    double points = 9;
    bool bold = false;
};

/// The kept image of a picture surface and the drawing operations of the lessons. Coordinates
/// are logical pixels, origin top-left, y down; the image is held at the device pixel ratio,
/// so lines, fills and text are drawn at device resolution. Lines and circles are drawn
/// without antialiasing, so a fill bounded by a colour stops exactly at it. Drawing off the
/// surface is clipped; non-finite coordinates draw nothing.
class PictureSurface {
public:
    PictureSurface(int width, int height, double devicePixelRatio = 1.0, Color back = 0xFFFFFF);

    int width() const { return logicalWidth; }
    int height() const { return logicalHeight; }
    double devicePixelRatio() const { return ratio; }
    /// The picture at another device pixel ratio, cleared to the back colour; the stamps the
    /// surface learnt of its lines and texts at the ratio before are kept for a return to it.
    void setDevicePixelRatio(double devicePixelRatio);
    const QImage& image() const { return kept; }

    /// The colour of the logical pixel (x, y), read from its top-left device pixel.
    Color pointColor(int x, int y) const;

    void cls();

    /// A line from `from` to `to`; its end becomes the current point. A solid line along a
    /// row or a column is written straight into the image, with the general painter's pixels;
    /// so is a short wide one in any direction, from the painter's raster of it learnt once.
    void line(QPointF from, QPointF to, const Pen& pen);
    /// A line from the current point to `to`.
    void lineTo(QPointF to, const Pen& pen) { line(currentPoint(), to, pen); }
    /// A line from the current point by `offset`.
    void lineBy(QPointF offset, const Pen& pen) {
        line(currentPoint(), currentPoint() + offset, pen);
    }
    QPointF currentPoint() const { return current; }
    /// A circle of the given radius, outlined with `outline` and filled with `fill` if given.
    /// The centre is taken to the nearest device pixel, so every circle of one size has the
    /// same raster, which is stamped from a cache. A circle wholly off the surface returns at
    /// once.
    void circle(QPointF centre, double radius, const Pen& outline, std::optional<Color> fill);
    /// The same circle drawn by the general painter, without the cache.
    void circleDirect(QPointF centre, double radius, const Pen& outline, std::optional<Color> fill);
    /// Paints the glyphs of text with their top-left corner at topLeft. What the general
    /// painter paints for a text is learnt once and stamped again where the same text in the
    /// same style lands at the same place within a device pixel.
    void printAt(QPointF topLeft, const QString& text, const TextStyle& style);
    /// The same text printed by the general painter, without what is learnt.
    void printAtDirect(QPointF topLeft, const QString& text, const TextStyle& style);
    /// The rectangle, in logical pixels, that the glyphs of text.mid(from, length) cover when
    /// printAt(topLeft, text, style) runs: the boxes of those characters' outlines in the
    /// font printAt uses at the device pixel ratio, placed where it places them. Empty for
    /// characters without ink.
    QRectF printBounds(QPointF topLeft, const QString& text, const TextStyle& style,
                       qsizetype from = 0, qsizetype length = -1) const;
    /// Fills the area around seed bounded by border with fill.
    void floodFill(QPointF seed, Color border, Color fill);
    /// Writes the device pixels of source within sourceArea, an image of this surface's format
    /// and pixel ratio, into the kept image with their top-left corner on the device pixel `to`;
    /// what falls off either image is left out.
    void copyPixels(const QImage& source, QRect sourceArea, QPoint to);
    /// Has writeRow write each row of area, device pixels that must lie on the kept image: it
    /// gets the row's pixels and the row's y, and writes those from area's left to its right.
    /// An area off the image writes nothing.
    void writeRows(QRect area, const std::function<void(QRgb* row, int y)>& writeRow);

    /// How far, in logical pixels, painted glyphs may reach past their printBounds: the
    /// hinting at the device resolution moves an outline by up to this much.
    static constexpr double printBoundsReach = 1.25;

    Color backColor = 0xFFFFFF;

    /// Called after every drawing operation that may have changed a pixel, with the logical
    /// pixels it may have touched, cut to the surface: a rectangle around the drawing with
    /// room for the pen, the rounding to device pixels and the painter's glyph overhang; the
    /// whole surface for cls and floodFill.
    std::function<void(const QRect& touched)> changed;

private:
    /// The painted pixels of one circle as runs along device rows, relative to its centre.
    struct Stamp {
        struct Run {
            int dy, dx, length;
            bool outline; // else fill
        };
        std::vector<Run> runs;
    };
    using StampKey = std::tuple<double, int, bool>;
    /// A font of printAt with the metrics that place it.
    struct PrintFont {
        QFont font;
        double ascent = 0;
        double lineHeight = 0;
    };

    // Coordinates beyond this distance from the surface cannot reach it with any pen we use.
    static constexpr double farAway = 1e6;
    // Logical pixels around what a drawing touches that changed takes in besides: a device
    // pixel shared with the neighbour at a fractional ratio, and the painter's rounding.
    static constexpr double touchMargin = 2;

    /// A text, its size and weight and the part of it whose glyphs' box printBounds gives.
    using BoundsKey = std::tuple<QString, double, bool, qsizetype, qsizetype>;

    /// Calls changed with the logical pixels within margin of touched.
    void notify(const QRectF& touched);
    void notifyAll() { notify(QRectF(0, 0, logicalWidth, logicalHeight)); }
    void print(QPointF topLeft, const QString& text, const TextStyle& style, bool direct);
    /// The box of the glyphs of text.mid(from, length) printed with its top-left corner at the
    /// origin.
    QRectF inkBox(const QString& text, const TextStyle& style, qsizetype from,
                  qsizetype length) const;
    /// The font of printAt for a size and weight, made once.
    const PrintFont& fontFor(double points, bool bold) const;
    /// Returns the logical pixels that the dot's device pixels lie in.
    QRectF paintDot(QPointF centre, int width, QRgb colour);
    const Stamp& stampFor(double radius, int width, bool filled);
    void stampCircle(QPointF centre, double radius, const Pen& outline, std::optional<Color> fill);
    bool circleVisible(QPointF centre, double radius, int width) const {
        const double x = centre.x(), y = centre.y();
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius)) return false;
        const double reach = std::fabs(radius) + width + 2;
        return x + reach >= 0 && y + reach >= 0 && x - reach <= logicalWidth &&
               y - reach <= logicalHeight && std::fabs(x) < farAway && std::fabs(y) < farAway;
    }

    int logicalWidth;
    int logicalHeight;
    double ratio;
    QImage kept;
    QPointF current; // where lineTo and lineBy start
    std::map<StampKey, Stamp> stamps;
    RowColumnLines rowColumnLines;
    LineStamps lineStamps;
    TextStamps textStamps;
    // The fonts of printAt by size and weight.
    mutable std::map<std::pair<double, bool>, PrintFont> printFonts;
    // The boxes of the texts that printBounds measured last.
    mutable LruCache<BoundsKey, QRectF> inkBoxes{256};
    // The stamp used last; a row of dots of one size looks it up only once.
    const Stamp* lastStamp = nullptr;
    StampKey lastKey;
};

} // namespace lessons
