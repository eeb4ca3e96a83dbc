#pragma once

#include "color.h"
#include "numbers.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace lessons {

/// Flags of PictureSurface::line.
enum LineFlags : int {
    lineColor = 2,       // draw in the given colour, else in foreColor
    lineStartGiven = 4,  // start at (x1, y1), else at the current point
    lineRelativeEnd = 8, // end at the start plus (x2, y2), else at (x2, y2)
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
    const QImage& image() const { return kept; }

    /// The colour of the logical pixel (x, y), read from its top-left device pixel.
    Color pointColor(int x, int y) const;

    void cls();
    void line(int flags, double x1, double y1, double x2, double y2, Color color = 0);
    /// A circle of the given radius: outline in foreColor and drawWidth, inside in fillColor
    /// when fillStyle is 0. The centre is taken to the nearest device pixel, so every circle
    /// of one size has the same raster, which is stamped from a cache. A circle wholly off the
    /// surface returns at once.
    void circle(double x, double y, double radius) {
        if (circleVisible(x, y, radius)) stampCircle(x, y, radius);
    }
    /// The same circle drawn by the general painter, without the cache.
    void circleDirect(double x, double y, double radius);
    /// Paints the glyphs of text with their top-left corner at (currentX, currentY), then
    /// moves to the start of the next line.
    void print(const QString& text);
    void print(double value, Precision precision = Precision::Double);
    /// The rectangle, in logical pixels, that the glyphs of text.mid(from, length) cover when
    /// print(text) runs at the current position: the boxes of those characters' outlines in
    /// the font print uses at the device pixel ratio, placed where print places them. Empty
    /// for characters without ink.
    QRectF printBounds(const QString& text, qsizetype from = 0, qsizetype length = -1) const;
    /// How far, in logical pixels, painted glyphs may reach past their printBounds: the
    /// hinting at the device resolution moves an outline by up to this much.
    static constexpr double printBoundsReach = 1.25;
    /// Fills the area around (x, y) bounded by border with fillColor (fillStyle 0 only).
    void floodFill(double x, double y, Color border);

    Color backColor = 0xFFFFFF;
    Color foreColor = 0x000000;
    Color fillColor = 0x000000;
    int fillStyle = 1; // 0 solid, 1 transparent
    int drawWidth = 1; // pixels
    int drawStyle = 0; // 0 solid, 2 dotted
    double currentX = 0;
    double currentY = 0;
    double fontSize = 9; // points at 96 dpi
    bool fontBold = false;

    /// Called after every drawing operation, so that a widget can show the change.
    std::function<void()> changed;

private:
    /// The painted pixels of one circle as runs along device rows, relative to its centre.
    struct Stamp {
        struct Run {
            int dy, dx, length;
            bool outline; // else fill
        };
        std::vector<Run> runs;
    };
    using StampKey = std::tuple<double, int, int>;

    // Coordinates beyond this distance from the surface cannot reach it with any pen we use.
    static constexpr double farAway = 1e6;

    void notify();
    /// The font of print for the current fontSize and fontBold, made again when they change.
    const QFont& fontForPrint() const;
    void paintDot(QPointF centre, QRgb colour);
    const Stamp& stampFor(double radius);
    void stampCircle(double x, double y, double radius);
    bool circleVisible(double x, double y, double radius) const {
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius)) return false;
        const double reach = std::fabs(radius) + drawWidth + 2;
        return x + reach >= 0 && y + reach >= 0 && x - reach <= logicalWidth &&
               y - reach <= logicalHeight && std::fabs(x) < farAway && std::fabs(y) < farAway;
    }

    int logicalWidth;
    int logicalHeight;
    double ratio;
    QImage kept;
    std::map<StampKey, Stamp> stamps;
    // The font of print for the fontSize and fontBold it was made for.
    mutable std::optional<QFont> printFont;
    mutable double printFontSize = 0;
    mutable bool printFontBold = false;
    mutable double printAscent = 0;
    mutable double printLineHeight = 0;
    // The stamp used last; a row of dots of one size looks it up only once.
    const Stamp* lastStamp = nullptr;
    StampKey lastKey;
};

} // namespace lessons
