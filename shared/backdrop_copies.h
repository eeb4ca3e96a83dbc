#pragma once

#include "lru_cache.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <array>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

class QPainter;
class QWidget;

namespace lessons {

/// Copies of an antialiased drawing of a control's own rectangle, such as a text box's
/// rounded panel, over what lay beneath it. The drawing's pixels depend on what lies beneath
/// only where it leaves some of it showing; a copy is kept with those pixels of what lay
/// beneath, and where the same drawing is painted over the same pixels again, the copy is
/// those pixels exactly.
class BackdropCopies {
public:
    /// What the drawing is: sizes, state, colours; the painter's scale and the place within
    /// a device pixel are added to it.
    using Drawing = std::array<qint64, 8>;

    /// Paints as draw paints on painter within area (logical pixels): from a copy when one
    /// was kept over the same pixels, else by draw, keeping a copy of what it painted.
    void paint(QPainter& painter, const QRect& area, const Drawing& drawing,
               const std::function<void(QPainter&)>& draw);

    /// Paints widget as paintItself, its own paint, does: from a copy when one was kept of
    /// the same widget over the same pixels, else by paintItself, keeping a copy. drawing and
    /// texts say all that the widget's paint shows; what lies beneath shows only where it
    /// shows through drawEdges, the painting of the widget's edges, which everything else that
    /// the widget paints lies within.
    void paintWidget(QWidget& widget, const Drawing& drawing, const QString& texts,
                     const std::function<void(QPainter&)>& drawEdges,
                     const std::function<void()>& paintItself);

private:
    using Key = std::tuple<Drawing, QString, std::array<double, 4>>;
    struct Known {
        std::vector<int> showingThrough; // offsets within the copy's rectangle
        // The drawing's whole rectangle over the pixels that showed through, as they were:
        // a label box moving along an axis passes over a few dozen of them again and again.
        LruCache<std::vector<QRgb>, QImage> copies{16};
    };

    /// The pixels of the drawing that show something of what lies beneath.
    std::vector<int> findShowingThrough(const QTransform& device, QRect pixels,
                                        const std::function<void(QPainter&)>& draw) const;
    /// What lies beneath pixels of target at the offsets that show through.
    static std::vector<QRgb> beneath(const QImage& target, const QRect& pixels,
                                     const std::vector<int>& showingThrough);
    /// Where painter paints the whole of onDevice into an image it can be read back from.
    static QImage* readableTarget(const QPainter& painter, const QRect& onDevice);
    static void paintCopy(QPainter& painter, const QPoint& at, const QImage& copy);

    LruCache<Key, Known> known{32};
    // A widget's paints: a box that a lesson writes the minutes into shows some sixty texts,
    // again and again, each over the same pixels.
    using WidgetCopyKey = std::tuple<Key, QString, std::vector<QRgb>>;
    LruCache<WidgetCopyKey, QImage> widgetCopies{160};
};

} // namespace lessons
