/*
 * Checks the border fill against a simple breadth-first fill on random images. Both get the same
 * image and seed point, and the results must match in every pixel.
 */
#include "flood_fill.h"

#include <gtest/gtest.h>
#include <queue>
#include <random>

using namespace lessons;

namespace {

constexpr QRgb border = 0xFFFFFFFF;
constexpr QRgb fill = 0xFFFF0000;

// The plain breadth-first fill that the scanline fill must agree with.
QImage referenceFill(QImage image, QPoint seed) {
    // Visited pixels are tracked apart from the image, because a pixel already in the fill colour
    // must still be crossed and cannot serve as a mark.
    std::vector<char> seen(std::size_t(image.width() * image.height()), 0);
    auto at = [&](QPoint p) -> char& { return seen[std::size_t(p.y() * image.width() + p.x())]; };
    std::queue<QPoint> queue;
    // Only the colour bits are compared, not alpha. A seed on a border pixel leaves the image
    // unchanged.
    if ((image.pixel(seed) & 0xFFFFFF) == (border & 0xFFFFFF)) return image;
    queue.push(seed);
    at(seed) = 1;
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop();
        image.setPixel(p, fill);
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (!image.rect().contains(q) || at(q)) continue;
            if ((image.pixel(q) & 0xFFFFFF) == (border & 0xFFFFFF)) continue;
            // Marked when queued, not when taken out, so no pixel enters the queue twice.
            at(q) = 1;
            queue.push(q);
        }
    }
    return image;
}

// Random walls, combs and pockets, some of them already in the fill colour.
TEST(FloodFill, AgreesWithABreadthFirstFillOnRandomMazes) {
    // The fixed seed repeats the same number sequence on each run.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        const int w = 20 + int(random() % 90), h = 10 + int(random() % 60);
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(0, 128, 0));
        const int density = int(random() % 55);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // With density 30, values 0 to 29 make walls and 30 to 34 make pixels in the fill
                // colour.
                const int r = int(random() % 100);
                if (r < density)
                    image.setPixel(x, y, border);
                else if (r < density + 5)
                    image.setPixel(x, y, fill);
            }
        const QPoint seed(int(random() % unsigned(w)), int(random() % unsigned(h)));
        const QImage expected = referenceFill(image, seed);
        floodFillBorder(image, seed, border, fill);
        ASSERT_EQ(image, expected) << "round " << round;
    }
}

} // namespace
