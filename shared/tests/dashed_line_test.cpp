// Dashed lines along a row or a column, filled dash by dash: at ratio 1 the pixels of a
// one-pixel dashed pen, at any other ratio the same pattern scaled onto whole device pixels.
#include "dashed_line.h"
#include "pixels.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace lessons;

namespace {

QImage blank(double ratio, int size = 120) {
    QImage image(int(std::ceil(size * ratio)), int(std::ceil(size * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

QImage dashed(const QLineF& line, double ratio, QPointF shift = {}, QRectF clip = {}) {
    QImage image = blank(ratio);
    QPainter painter(&image);
    painter.translate(shift);
    if (!clip.isNull()) painter.setClipRect(clip);
    EXPECT_TRUE(paintAxisDashes(painter, line, Qt::black));
    return image;
}

// How the same line looked drawn with a pen.
QImage penned(const QLineF& line) {
    QImage image = blank(1);
    QPainter painter(&image);
    QPen pen(Qt::black);
    pen.setWidth(1);
    pen.setCapStyle(Qt::RoundCap);
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(line);
    return image;
}

TEST(DashedLine, AtRatioOneHasThePixelsOfADashedPen) {
    std::vector<QLineF> lines{{20, 10, 20, 60}, {60, 60, 60, 10},  {10, 80, 60, 80},
                              {61, 91, 11, 91}, {5, 5, 5, 6},      {7, 5, 7, 9},
                              {9, 5, 9, 10},    {100, 3, 100, 117}};
    for (int length = 1; length <= 13; ++length)
        lines.push_back({3.0 + length, 100, 3.0 + length + length, 100});
    for (const QLineF& line : lines)
        EXPECT_TRUE(dashed(line, 1) == penned(line))
            << line.x1() << "," << line.y1() << " to " << line.x2() << "," << line.y2();
}

// The lengths of the runs of black and white device pixels down a column, from its top.
std::vector<int> runsDown(const QImage& image, int column) {
    std::vector<int> runs;
    bool black = false;
    for (int y = 0; y < image.height(); ++y) {
        const bool b = colorAt(image, column, y) == lessons::black;
        if (runs.empty() || b != black) runs.push_back(0);
        black = b;
        ++runs.back();
    }
    return runs;
}

struct ScaledCase {
    double ratio;
    double shift;           // a translation of the painter in logical pixels
    int firstRow, width;    // the device row of the first dash, the line's width
    int dash, gap, lastRun; // device pixels of a dash, a gap and the last dash, cut at the end
};

class ScaledDashes : public testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledDashes, KeepThePatternOnWholeDevicePixels) {
    const ScaledCase& c = GetParam();
    // 4 on, 2 off from row 10 to row 40 inclusive: five whole dashes and one of a pixel.
    const QImage image = dashed({21, 10, 21, 40}, c.ratio, {c.shift, c.shift});
    int columns = 0, column = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const Color colour = colorAt(image, x, y);
            ASSERT_TRUE(colour == white || colour == black) << "no blended pixel at " << x;
        }
        if (colorAt(image, x, c.firstRow) == black) {
            ++columns;
            column = x;
        }
    }
    EXPECT_EQ(columns, c.width);
    const std::vector<int> runs = runsDown(image, column);
    ASSERT_EQ(runs.size(), 13u) << "white, then six dashes with five gaps, then white";
    EXPECT_EQ(runs[0], c.firstRow);
    for (int i = 1; i < 11; i += 2) {
        EXPECT_EQ(runs[std::size_t(i)], c.dash) << "dash " << i / 2;
        EXPECT_EQ(runs[std::size_t(i) + 1], c.gap) << "gap " << i / 2;
    }
    EXPECT_EQ(runs[11], c.lastRun);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledDashes,
                         testing::Values(ScaledCase{1, 0, 10, 1, 4, 2, 1},
                                         ScaledCase{2, 0, 20, 2, 8, 4, 2},
                                         ScaledCase{3, 0, 30, 3, 12, 6, 3},
                                         ScaledCase{1.5, 0, 15, 2, 6, 3, 2},
                                         // Shifted by a third of a device pixel: rounded.
                                         ScaledCase{1.5, 1.0 / 4.5, 15, 2, 6, 3, 2},
                                         // Shifted by two thirds: one device pixel on.
                                         ScaledCase{1.5, 2.0 / 4.5, 16, 2, 6, 3, 1}));

TEST(DashedLine, PaintsWithinTheClipWhatTheWholeLineHasThere) {
    for (double ratio : {1.0, 1.5, 2.0}) {
        for (const QLineF& line : {QLineF(20, 3, 20, 110), QLineF(107, 50, 2, 50)}) {
            const QRectF clip(14, 36, 20, 30); // on whole device pixels at these ratios
            const QImage whole = dashed(line, ratio);
            const QImage part = dashed(line, ratio, {}, clip);
            for (int y = 0; y < whole.height(); ++y) {
                for (int x = 0; x < whole.width(); ++x) {
                    const bool inside = clip.contains((QPointF(x, y) + QPointF(0.5, 0.5)) / ratio);
                    ASSERT_EQ(colorAt(part, x, y), inside ? colorAt(whole, x, y) : white)
                        << ratio << ": " << x << "," << y;
                }
            }
        }
    }
}

TEST(DashedLine, LeavesASlantingLineToThePen) {
    QImage image = blank(1);
    QPainter painter(&image);
    EXPECT_FALSE(paintAxisDashes(painter, {10, 10, 50, 60}, Qt::black));
    painter.end();
    EXPECT_TRUE(image == blank(1));
}

} // namespace
