/*
 * Converts between Color integers, which hold red in the lowest byte, and Qt's colours, looks up a
 * fixed table of sixteen colours and computes the contrast of two.
 */
#include "color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lessons {

Color paletteColor(int index) {
    static constexpr std::array<Color, 16> palette = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    if (index < 0 || index >= static_cast<int>(palette.size())) return palette[0];
    return palette[static_cast<std::size_t>(index)];
}

Color paletteColor(Palette entry) {
    return paletteColor(int(entry));
}

QColor toQColor(Color color) {
    // Olive, 0x008080, gives red 128, green 128 and blue 0; the top byte is ignored.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

namespace {

// The light a screen gives off for a colour, from 0 (black) to 1 (white), as sRGB defines it.
double relativeLuminance(const QColor& c) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // Taking the larger over the smaller makes the order of a and b irrelevant. White and black
    // give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color fromQRgb(QRgb rgb) {
    // Alpha is dropped: 0xFFFF8000 becomes 0x0080FF.
    return Color(qRed(rgb)) | (Color(qGreen(rgb)) << 8) | (Color(qBlue(rgb)) << 16);
}

} // namespace lessons
