#pragma once

#include "lru_cache.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <map>
#include <tuple>
#include <vector>

namespace lessons {

/// The pixels that the general painter paints for a text, learnt from it once and stamped into
/// an RGB32 image again wherever the same text in the same font lands at the same place within
/// a device pixel, so that printing a tick number again neither shapes it nor makes a painter.
/// Only texts whose every pixel the painter paints in full or leaves alone are stamped; those
/// it blends (a font without antialiasing still blends glyphs it draws as outlines, as large
/// ones at high ratios) are left to it.
class TextStamps {
public:
    /// Which of the fonts of a surface a text is printed in: its size in points and its weight.
    using FontKey = std::pair<double, bool>;

    /// Paints text as QPainter::drawText(baseline, text) with font and a solid pen of colour
    /// paints it into image (Format_RGB32, held at its device pixel ratio). Returns the device
    /// pixels a stamp wrote, empty when the painter printed the text.
    QRect print(QImage& image, QPointF baseline, const QString& text, const QFont& font,
                FontKey fontKey, QRgb colour);

private:
    /// The painted pixels as runs along device rows, from the device pixel in which the
    /// baseline starts.
    struct Stamp {
        struct Run {
            int dy, dx, length;
        };
        std::vector<Run> runs;
        QRect box;           // around the runs
        bool usable = false; // false when the painter blended pixels or the text is too long
    };
    /// A text, its font and its place: within a device pixel when whole 1/64ths of a logical
    /// pixel put it there, else its exact logical place.
    using Key = std::tuple<QString, FontKey, bool, double, double>;

    /// What places a font's text: its ascent, descent and line height in logical pixels.
    struct Metrics {
        double ascent, descent, height;
    };

    Stamp learn(const QImage& image, QPointF baseline, const QString& text, const QFont& font,
                const Metrics& metrics);
    const Metrics& metricsOf(const QImage& image, const QFont& font, FontKey fontKey);

    // A text printed in a place for the first time is left to the painter, so that texts that
    // move at every print, as the plane's numbers do during a drag at most ratios, cost no
    // more than printing them; from the second time on its stamp is used.
    LruCache<Key, Stamp> stamps{512};
    LruCache<Key, bool> seenOnce{512};
    double stampsRatio = 0;
    std::map<FontKey, Metrics> fontMetrics;
    // What was learnt at the ratio before.
    struct Before {
        LruCache<Key, Stamp> stamps{512};
        LruCache<Key, bool> seenOnce{512};
        std::map<FontKey, Metrics> fontMetrics;
        double ratio = 0;
    } before;
    QImage pixels; // where the painter prints a text to learn it, kept with its paint engine
};

} // namespace lessons
