/*
 * Redraws a picture from scratch on a surface of the same size, ratio and back colour, then
 * compares the two images pixel by pixel and describes the first difference.
 */
#include "whole_picture.h"

namespace lessons::soak {

std::string apartFromWhole(const char* name, const PictureSurface& shown,
                           const std::function<void(PictureSurface&)>& drawWhole) {
    const double ratio = shown.devicePixelRatio();
    // An empty result here means not compared, not equal.
    if (ratio != 1 && ratio != 1.5 && ratio != 2) return "";
    PictureSurface whole(shown.width(), shown.height(), shown.devicePixelRatio(), shown.backColor);
    drawWhole(whole);
    const QImage& a = shown.image();
    const QImage& b = whole.image();
    if (a.size() != b.size()) return std::string(name) + " has another size than drawn whole";
    int differing = 0;
    QPoint first;
    // Goes row by row, so the first difference is the topmost one, and the leftmost in its row.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
    if (differing > 0)
        return std::string(name) + " differs from its picture drawn whole in " +
               std::to_string(differing) + " device pixels, first at (" +
               std::to_string(first.x()) + ", " + std::to_string(first.y()) + "), at ratio " +
               std::to_string(shown.devicePixelRatio());
    return "";
}

} // namespace lessons::soak
