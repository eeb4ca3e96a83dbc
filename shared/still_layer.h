#pragma once

#include <QImage>
#include <QRegion>
#include <QTransform>

#include <optional>

class QPainter;

namespace lessons {

/// What a host shows beneath its moving controls, kept as an image of the device pixels a
/// painter paints into: drawn once for a device, a scale and a state of the host, and copied
/// one to one into the parts of the device that a later paint covers.
class StillLayer {
public:
    /// The painter's device and scale, and the size of the widget painted.
    struct Key {
        QSize device;
        QImage::Format format = QImage::Format_Invalid;
        double ratio = 0;
        QTransform world;
        QSize widget;
        bool operator==(const Key&) const = default;
    };
    /// The key of what painter paints a widget of a size into; none when it is not an image
    /// the layer can stand for: one of the formats of the backing stores, painted only scaled
    /// and shifted by the painter's own world transform.
    static std::optional<Key> keyOf(const QPainter& painter, QSize widget);

    bool holds(const Key& key) const { return drawnFor && *drawnFor == key; }
    /// Whether the layer was ever drawn, even if dropped since.
    bool everDrawn() const { return drawnOnce; }
    /// The image to draw the layer into for key, at the device's ratio; a painter on it needs
    /// the key's world transform. The layer holds key from then on.
    QImage& redraw(const Key& key);
    void drop() { drawnFor.reset(); }
    /// Copies the layer's device pixels within region (the painter's logical pixels).
    void paint(QPainter& painter, const QRegion& region) const;

private:
    QImage pixels;
    std::optional<Key> drawnFor;
    bool drawnOnce = false;
};

} // namespace lessons
