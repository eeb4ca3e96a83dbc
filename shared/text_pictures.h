#pragma once

#include "lru_cache.h"

#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <array>
#include <functional>
#include <tuple>

class QFont;
class QPainter;
class QTextLine;

namespace lessons {

/// The pixels of a large line of text as the painter blends them into an image, learnt the
/// second time the line is drawn at the same place of a device and blended in again the times
/// after, so that a label drawn again, or a window back at a size it had, copies a picture in
/// place of filling its glyphs' outlines. Only lines that the painter fills as outlines, run
/// by run of glyphs of one font, with no pixel inked by two runs, are kept: glyphs too large
/// for the painter's glyph cache, of an opaque pen, drawn into an RGB32 or premultiplied
/// image. The others it draws each time.
class TextPictures {
public:
    /// Draws line as line.draw(&painter, origin) draws it, in the painter's pen.
    void draw(QPainter& painter, const QTextLine& line, QPointF origin, const QString& text,
              const QFont& font);
    /// Draws text as painter.drawText(rect, flags, text) draws it, in the painter's font and
    /// pen; a text of one line of one run of glyphs, cut at the rectangle, is kept.
    void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text);

    /// How many times a picture was blended in.
    int blends() const { return blended; }

private:
    struct Picture {
        QImage pixels; // premultiplied: the pen's colour times the glyphs' coverage
        QPoint at;     // the device pixel of its corner
        bool usable = false;
    };
    /// The text, its font, its pen's colour, the render hints, the resolution it is laid out
    /// for, the flags of drawText (-1 for a line), and where the painter puts it: its
    /// transform to device pixels and the line's origin or drawText's rectangle.
    using Key = std::tuple<QString, QString, unsigned, int, int, int, std::array<double, 10>>;

    /// Blends in the picture kept for key, learnt by drawing the text with paint into an image
    /// of the painter's device pixels, or draws the text with paint.
    void paint(QPainter& painter, const Key& key, const std::function<Picture()>& learn,
               const std::function<void(QPainter&)>& paint);
    Picture learn(const QPainter& painter, const QTextLine& line, QPointF origin);
    Picture learnText(const QPainter& painter, const QRectF& rect, int flags, const QString& text);
    /// The picture of what paint draws within area, drawn as the painter draws it.
    Picture drawnInto(const QPainter& painter, const QRect& area,
                      const std::function<void(QPainter&)>& paint);
    /// Whether two runs of glyphs ink a pixel or neighbouring pixels of the area.
    bool runsTouch(const QList<QGlyphRun>& runs, const QTransform& device, QPointF origin,
                   const QRect& area);
    /// Makes the scratch image reach the area and clears the area to transparent.
    void clearScratch(const QRect& area);
    bool blend(QPainter& painter, const Picture& picture);

    LruCache<Key, Picture> pictures{48};
    LruCache<Key, bool> seenOnce{48};
    int blended = 0;
    QImage scratch; // where a line is drawn to learn it, as large as the places it was drawn at
};

} // namespace lessons
