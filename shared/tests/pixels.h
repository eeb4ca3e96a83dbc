#pragma once

#include "color.h"

#include <QBackingStore>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cmath>
#include <ostream>
#include <set>

namespace lessons {

/// The colour of a device pixel of an image, as the lessons write colours. A snapshot is
/// taken at the screen's device pixel ratio: read it at logical pixels with colorAtLogical.
inline Color colorAt(const QImage& image, int x, int y) {
    return fromQRgb(image.pixel(x, y));
}

/// What the screen shows of a window: a copy of the image its last paints left in its backing
/// store, at the window's ratio, read at logical pixels. (The offscreen platform's window grab
/// covers only as many device pixels as the window has logical ones.)
inline QImage onScreen(QWidget& window) {
    QPaintDevice* device = window.backingStore()->paintDevice();
    if (device->devType() != QInternal::Image) return {};
    QImage shown = static_cast<QImage*>(device)->copy();
    shown.setDevicePixelRatio(window.devicePixelRatioF());
    return shown;
}

/// A widget and its children painted at a device pixel ratio into an image of a format.
inline QImage renderInto(QWidget& widget, double ratio, QImage::Format format) {
    QImage image(int(std::ceil(widget.width() * ratio)), int(std::ceil(widget.height() * ratio)),
                 format);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image.convertToFormat(QImage::Format_RGB32);
}

/// What a person sees of a widget and its children at a device pixel ratio, whatever the
/// ratio of the screen the tests run on.
inline QImage renderAt(QWidget& widget, double ratio) {
    return renderInto(widget, ratio, QImage::Format_RGB32);
}

/// The same, painted into an image of a format whose pixels the painting never reads or copies
/// back: every control draws itself, from no copy or stamp kept of an earlier paint.
inline QImage renderDirectly(QWidget& widget, double ratio) {
    return renderInto(widget, ratio, QImage::Format_ARGB32);
}

/// The colour of the logical pixel (x, y) of an image, read from its top-left device pixel.
inline Color colorAtLogical(const QImage& image, int x, int y) {
    const double r = image.devicePixelRatio();
    return colorAt(image, int(std::floor(x * r)), int(std::floor(y * r)));
}

/// Every colour that the device pixels of an image have.
inline std::set<Color> coloursIn(const QImage& image) {
    std::set<Color> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(colorAt(image, x, y));
    return colours;
}

/// Colours print as &H00BBGGRR in test failures.
struct ShownColor {
    Color value;
    bool operator==(const ShownColor&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const ShownColor& c) {
    return out << "&H"
               << QString::number(c.value, 16).rightJustified(8, '0').toUpper().toStdString();
}

} // namespace lessons

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << "\u2039" << text.toStdString() << "\u203a";
}
