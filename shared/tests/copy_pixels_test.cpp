// Pixels copied into a surface land on the device pixels asked for, whole or cut at either
// image's edges, and nothing else changes.
#include "picture_surface.h"

#include <gtest/gtest.h>

using namespace lessons;

namespace {

struct CopyCase {
    const char* name;
    QRect from;     // device pixels of the source
    QPoint to;      // device pixel of the surface
    QRect expected; // device pixels of the surface that take the source's pixels
};

const CopyCase copyCases[] = {
    {"within both", {2, 3, 5, 4}, {10, 6}, {10, 6, 5, 4}},
    {"past the surface's far edges", {0, 0, 8, 8}, {36, 26}, {36, 26, 4, 4}},
    {"before the surface's near edges", {0, 0, 8, 8}, {-3, -5}, {0, 0, 5, 3}},
    {"past the source's edges", {16, 10, 8, 8}, {0, 0}, {0, 0, 4, 2}},
};

// The source's pixel (x, y) has a colour of its own.
QRgb sourcePixel(int x, int y) {
    return 0xFF000000u | QRgb(x * 16 << 8) | QRgb(y * 16);
}

TEST(CopyPixels, WritesTheSourcePixelsThatLandOnTheSurfaceAndNothingElse) {
    for (const CopyCase& c : copyCases) {
        QImage source(20, 12, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, sourcePixel(x, y));
        PictureSurface surface(20, 15, 2.0, 0x00FFFF);
        int notified = 0;
        QRect touched;
        surface.changed = [&](const QRect& area) {
            ++notified;
            touched = area;
        };
        const QRgb back = surface.image().pixel(0, 0);
        surface.copyPixels(source, c.from, c.to);
        const QPoint shift = c.from.topLeft() - c.to;
        for (int y = 0; y < surface.image().height(); ++y)
            for (int x = 0; x < surface.image().width(); ++x) {
                const QRgb expected =
                    c.expected.contains(x, y) ? sourcePixel(x + shift.x(), y + shift.y()) : back;
                ASSERT_EQ(surface.image().pixel(x, y), expected)
                    << c.name << " at (" << x << ", " << y << ")";
            }
        EXPECT_EQ(notified, 1) << c.name;
        // The change reported covers every logical pixel that a written device pixel lies in.
        const QRect written(QPoint(c.expected.left() / 2, c.expected.top() / 2),
                            QPoint(c.expected.right() / 2, c.expected.bottom() / 2));
        EXPECT_TRUE(touched.contains(written)) << c.name;
    }
}

TEST(CopyPixels, AnAreaOffEitherImageWritesNothingAndNotifiesNothing) {
    QImage source(8, 8, QImage::Format_RGB32);
    source.fill(Qt::red);
    PictureSurface surface(10, 10, 1.0, 0xFFFFFF);
    int notified = 0;
    surface.changed = [&notified](const QRect&) { ++notified; };
    const QImage before = surface.image();
    surface.copyPixels(source, {0, 0, 8, 8}, {10, 0});
    surface.copyPixels(source, {8, 0, 4, 4}, {0, 0});
    surface.copyPixels(source, {0, 0, 8, 8}, {-8, -8});
    EXPECT_EQ(surface.image(), before);
    EXPECT_EQ(notified, 0);
}

// Rows written in place: each row of the area gets what it is given, at a ratio whose device
// pixels split logical ones, and the change reported covers the logical pixels written; an
// area that reaches off the image writes nothing.
TEST(WriteRows, WritesEachRowOfTheAreaAndReportsItAndNothingOffTheImage) {
    PictureSurface surface(20, 15, 1.5, 0x00FFFF);
    QRect touched;
    int notified = 0;
    surface.changed = [&](const QRect& area) {
        ++notified;
        touched = area;
    };
    const QRgb back = surface.image().pixel(0, 0);
    const QRect area(7, 4, 9, 6);
    surface.writeRows(area, [&](QRgb* row, int y) {
        for (int x = area.left(); x <= area.right(); ++x)
            row[x] = sourcePixel(x, y);
    });
    for (int y = 0; y < surface.image().height(); ++y)
        for (int x = 0; x < surface.image().width(); ++x)
            ASSERT_EQ(surface.image().pixel(x, y), area.contains(x, y) ? sourcePixel(x, y) : back)
                << "(" << x << ", " << y << ")";
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(touched.contains(QRect(QPoint(4, 2), QPoint(10, 6)))) << touched.x();

    const QImage before = surface.image();
    surface.writeRows(QRect(25, 0, 8, 4), [](QRgb* row, int) { row[0] = 0xFF000000; });
    surface.writeRows(QRect(-1, 0, 4, 4), [](QRgb* row, int) { row[0] = 0xFF000000; });
    EXPECT_EQ(surface.image(), before);
    EXPECT_EQ(notified, 1);
}

} // namespace
