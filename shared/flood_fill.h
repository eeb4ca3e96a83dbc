#pragma once

#include <QImage>
#include <QPoint>

namespace lessons {

/// Fills the 4-connected area around seed whose pixels differ from border with fill, in
/// place, as a border-bounded flood fill does. A seed outside the image or on a border pixel
/// fills nothing. The image must be in Format_RGB32; colours compare on red, green and blue.
void floodFillBorder(QImage& image, QPoint seed, QRgb border, QRgb fill);

} // namespace lessons
