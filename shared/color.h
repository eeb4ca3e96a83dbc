#pragma once

#include <QColor>
#include <cstdint>

namespace lessons {

/// A colour as the lessons write it: &H00BBGGRR (blue, green and red bytes).
using Color = std::uint32_t;

/// Colours that the window designs name.
inline constexpr Color black = 0x000000;
inline constexpr Color white = 0xFFFFFF;
inline constexpr Color red = 0x0000FF;
inline constexpr Color blue = 0xFF0000;
inline constexpr Color yellow = 0x00FFFF;
inline constexpr Color olive = 0x008080;
inline constexpr Color darkGreen = 0x008000;

/// The entries of the standard 16-colour palette, by their index.
enum class Palette {
    Black = 0,
    DarkBlue = 1,
    Green = 2,
    Teal = 3,
    DarkRed = 4,
    Purple = 5,
    Olive = 6,
    Silver = 7,
    Grey = 8,
    Blue = 9,
    Lime = 10,
    Cyan = 11,
    Red = 12,
    Magenta = 13,
    Yellow = 14,
    White = 15,
};

/// The colour of an entry of the standard 16-colour palette.
Color paletteColor(Palette entry);
/// The colour of index n of the palette; indexes outside 0..15 give black.
Color paletteColor(int index);

QColor toQColor(Color color);
/// How far apart two colours stand in lightness: the ratio of their relative luminances, each
/// plus 0.05, from 1 (the same) to 21 (black and white).
double contrastRatio(const QColor& a, const QColor& b);
Color fromQRgb(QRgb rgb);

} // namespace lessons
