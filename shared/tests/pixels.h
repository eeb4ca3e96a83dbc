#pragma once

#include "color.h"

#include <QImage>
#include <QString>
#include <ostream>

namespace lessons {

/// The colour of a pixel of an image, as the lessons write colours.
inline Color colorAt(const QImage& image, int x, int y) {
    return fromQRgb(image.pixel(x, y));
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
