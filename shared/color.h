#pragma once

#include <QColor>
#include <cstdint>

namespace lessons {

/// A colour as the lessons write it: &H00BBGGRR (blue, green and red bytes).
using Color = std::uint32_t;

/// The colour of index n of the standard 16-colour palette; indexes outside 0..15 give black.
Color paletteColor(int index);

QColor toQColor(Color color);
Color fromQRgb(QRgb rgb);

} // namespace lessons
