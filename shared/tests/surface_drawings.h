#pragma once

#include "picture_surface.h"

#include <functional>
#include <optional>
#include <vector>

namespace lessons {

/// A drawing on a surface of drawingsSize, and whether it touches only a small part of it.
struct SurfaceDrawing {
    const char* name;
    std::function<void(PictureSurface&)> draw;
    bool small = true;
};

inline constexpr QSize drawingsSize(200, 150);

/// Every kind of drawing of a surface, in the places where the rounding to device pixels, the
/// pen's ends and the glyphs' overhang reach furthest: slanted and wide, along rows and
/// columns, dotted, of no length, across the edges, circles stamped and drawn directly, texts
/// stamped and printed directly, fills and clearing.
inline std::vector<SurfaceDrawing> surfaceDrawings() {
    const Pen thin{0x0000FF, 1}, wide{0xFF0000, 5}, dotted{0x000000, 1, LineStyle::Dotted};
    return {
        {"slanted wide line",
         [=](PictureSurface& s) {
             s.line({21, 33}, {67, 48}, wide);
         }},
        {"steep three-pixel line",
         [](PictureSurface& s) {
             s.line({131, 17}, {127, 61}, {0x008000, 3});
         }},
        {"row one pixel wide",
         [=](PictureSurface& s) {
             s.line({11, 71}, {150, 71}, thin);
         }},
        {"column three pixels wide",
         [](PictureSurface& s) {
             s.line({101, 9}, {101, 121}, {0x000000, 3});
         }},
        {"dotted row",
         [=](PictureSurface& s) {
             s.line({5, 101}, {90, 101}, dotted);
         }},
        {"dotted slant",
         [=](PictureSurface& s) {
             s.line({31, 131}, {83, 111}, dotted);
         }},
        {"dot of a wide pen",
         [=](PictureSurface& s) {
             s.line({151, 41}, {151, 41}, wide);
         }},
        {"one pixel",
         [=](PictureSurface& s) {
             s.line({13, 13}, {13, 13}, thin);
         }},
        {"line across the top left corner",
         [](PictureSurface& s) {
             s.line({-20, -11}, {31, 21}, {0x0000FF, 3});
         }},
        {"line across the bottom right corner",
         [=](PictureSurface& s) {
             s.line({170, 120}, {230, 170}, wide);
         }},
        {"line far off",
         [=](PictureSurface& s) {
             s.line({-5e6, 40}, {5e6, 41}, wide);
         }},
        {"filled circle",
         [](PictureSurface& s) {
             s.circle({121, 91}, 6, {0x000000, 1}, 0xFFFFFF);
         }},
        {"circle at the edge",
         [](PictureSurface& s) {
             s.circle({199, 3}, 4.5, {0x0000FF, 2}, std::nullopt);
         }},
        {"large circle",
         [](PictureSurface& s) {
             s.circle({91, 75}, 40, {0xFF0000, 2}, std::nullopt);
         },
         false},
        {"circle drawn directly",
         [](PictureSurface& s) {
             s.circleDirect({47, 107}, 9, {0x000000, 3}, 0x00FFFF);
         }},
        {"text",
         [](PictureSurface& s) {
             s.printAt({31, 41}, QStringLiteral("１２３ m"), {0, 12});
         }},
        {"text printed again",
         [](PictureSurface& s) {
             for (int i = 0; i < 2; ++i)
                 s.printAt({57, 83}, QStringLiteral("4000"), {0xFF0000, 21});
         },
         false},
        {"text printed directly",
         [](PictureSurface& s) {
             s.printAtDirect({141, 121}, QStringLiteral("(分)"), {0, 16});
         }},
        {"text across the right edge",
         [](PictureSurface& s) {
             s.printAt({181, 131}, QStringLiteral("1200"), {0, 21});
         }},
        {"text above the top",
         [](PictureSurface& s) {
             s.printAt({61, -9}, QStringLiteral("ｙ"), {0x0000FF, 20.25, true});
         }},
        {"twelve short lines apart",
         [](PictureSurface& s) {
             for (int i = 0; i < 12; ++i)
                 s.line({5.0 + 16 * i, 20.0 + 9 * i}, {9.0 + 16 * i, 24.0 + 9 * i}, {0, 2});
         },
         false},
        {"flood fill",
         [](PictureSurface& s) {
             s.floodFill({5, 145}, 0x000000, 0x00FF00);
         },
         false},
        {"cls", [](PictureSurface& s) { s.cls(); }, false},
    };
}

/// The picture the drawings above are drawn over: a frame, a grid and a text.
inline void drawDrawingsBackground(PictureSurface& s) {
    s.backColor = 0xC0FFFF;
    s.cls();
    for (int x = 10; x < 200; x += 40)
        s.line({double(x), 0}, {double(x), 149}, {0x808080, 2});
    s.line({0, 60}, {199, 60}, {0x808080, 2});
    s.printAt({150, 66}, QStringLiteral("80"), {0, 20.25});
    s.backColor = 0xFFFFFF;
}

} // namespace lessons
