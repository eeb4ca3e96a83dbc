#include "picture_surface.h"
#include "pixels.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace lessons;

namespace {

constexpr Color green = 0x008000;
constexpr Color white = 0xFFFFFF;
constexpr Color red = 0x0000FF;
constexpr Color black = 0x000000;

PictureSurface board(double ratio = 1.0) {
    PictureSurface s(120, 100, ratio, green);
    s.foreColor = white;
    return s;
}

TEST(SurfaceLine, FlagsChooseStartEndAndColourAndTheEndBecomesTheCurrentPoint) {
    auto s = board();
    s.currentX = 10;
    s.currentY = 10;
    s.line(0, 0, 0, 40, 10); // from the current point to (40, 10) in foreColor
    EXPECT_EQ(s.pointColor(25, 10), white);
    EXPECT_EQ(s.currentX, 40);
    EXPECT_EQ(s.currentY, 10);
    s.line(lineRelativeEnd, 0, 0, 0, 30); // from (40, 10) by (0, +30)
    EXPECT_EQ(s.pointColor(40, 25), white);
    EXPECT_EQ(s.currentY, 40);
    s.line(lineStartGiven | lineRelativeEnd | lineColor, 60, 60, 20, 0, red);
    EXPECT_EQ(s.pointColor(70, 60), red);
    EXPECT_EQ(s.currentX, 80);
    EXPECT_EQ(s.currentY, 60);
    s.line(lineStartGiven | lineColor, 5, 90, 25, 90, black); // flags 6: two absolute points
    EXPECT_EQ(s.pointColor(15, 90), black);
    EXPECT_EQ(s.currentX, 25);
    EXPECT_EQ(s.pointColor(60, 30), green) << "nothing drawn elsewhere";
}

TEST(SurfaceLine, WidthAndDottedStyle) {
    auto s = board();
    s.drawWidth = 1;
    s.line(lineStartGiven, 0, 50, 119, 50);
    EXPECT_EQ(s.pointColor(30, 50), white);
    EXPECT_EQ(s.pointColor(30, 49), green);
    EXPECT_EQ(s.pointColor(30, 51), green);
    s.drawWidth = 5;
    s.line(lineStartGiven, 0, 20, 119, 20);
    for (int y = 18; y <= 22; ++y)
        EXPECT_EQ(s.pointColor(30, y), white) << y;
    EXPECT_EQ(s.pointColor(30, 15), green);
    s.drawWidth = 1;
    s.drawStyle = 2;
    s.line(lineStartGiven, 0, 80, 119, 80);
    int lit = 0;
    for (int x = 10; x < 110; ++x)
        lit += s.pointColor(x, 80) == white;
    EXPECT_EQ(lit, 50) << "every other pixel";
    PictureSurface twice(120, 100, 2.0, green);
    twice.drawStyle = 2;
    twice.foreColor = white;
    twice.line(lineStartGiven, 10, 7, 10, 90);
    EXPECT_EQ(colorAt(twice.image(), 20, 14), white);
    EXPECT_EQ(colorAt(twice.image(), 21, 15), white) << "a dot is a whole pixel of the lesson";
    EXPECT_EQ(colorAt(twice.image(), 20, 16), green);
}

TEST(SurfaceLine, DrawingALineBackInTheBackgroundColourRemovesIt) {
    for (int width : {1, 2, 3, 5}) {
        auto s = board();
        s.drawWidth = width;
        const QImage empty = s.image();
        s.line(lineStartGiven, 42.5, 79, 50, 77.75);
        s.line(lineStartGiven, 13, 7, 101, 93);
        s.foreColor = green;
        s.line(lineStartGiven, 50, 78, 42, 79); // the pen's ends kept as whole pixels
        s.line(lineStartGiven, 101, 93, 13, 7);
        EXPECT_EQ(s.image(), empty) << width;
        EXPECT_EQ(s.currentX, 13) << "the current point keeps its exact value";
    }
}

// Rows and columns one pixel wide are written directly; they must cover the pixels the
// general painter covers, in either direction and when cut at the edges.
TEST(SurfaceLine, RowsAndColumnsCoverWhatTheGeneralPainterCovers) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> along(-30, 150);
    std::uniform_int_distribution<int> across(-3, 103);
    for (int i = 0; i < 400; ++i) {
        auto s = board();
        QImage expected(120, 100, QImage::Format_RGB32);
        expected.fill(toQColor(green));
        // Fractional ends are taken to whole pixels first, a half to the even one.
        const double a = along(random), b = i % 5 == 0 ? std::floor(a) + 0.5 : along(random);
        const int c = across(random);
        const bool row = i % 2 == 0;
        const double ra = std::nearbyint(a), rb = std::nearbyint(b);
        if (ra == rb) continue; // a dot, drawn otherwise
        const QLineF segment = row ? QLineF(a, c, b, c) : QLineF(c, a, c, b);
        s.line(lineStartGiven, segment.x1(), segment.y1(), segment.x2(), segment.y2());
        QPainter painter(&expected);
        QPen pen(toQColor(white));
        pen.setWidth(1);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(row ? QLineF(ra, c, rb, c) : QLineF(c, ra, c, rb));
        painter.end();
        ASSERT_EQ(s.image(), expected) << segment.x1() << ", " << segment.y1() << " to "
                                       << segment.x2() << ", " << segment.y2();
    }
}

TEST(SurfaceLine, ZeroLengthLeavesADot) {
    auto s = board();
    s.drawWidth = 5;
    s.line(lineStartGiven, 50, 50, 50, 50);
    EXPECT_EQ(s.pointColor(50, 50), white);
    EXPECT_EQ(s.pointColor(60, 50), green);
}

class SurfaceFill : public testing::TestWithParam<double> {};

// A closed outline 3 pixels wide, drawn as connected lines, keeps a fill inside it.
TEST_P(SurfaceFill, StaysInsideAClosedThreePixelOutline) {
    auto s = board(GetParam());
    s.drawWidth = 3;
    s.line(lineStartGiven | lineRelativeEnd, 20, 80, 60, 0);
    s.line(lineRelativeEnd, 0, 0, -40, -40); // slanted side
    s.line(lineRelativeEnd, 0, 0, -20, 0);
    s.line(lineRelativeEnd, 0, 0, 0, 40);
    s.fillStyle = 0;
    s.fillColor = red;
    s.floodFill(25, 75, white);
    EXPECT_EQ(s.pointColor(25, 75), red);
    EXPECT_EQ(s.pointColor(30, 50), red);
    EXPECT_EQ(s.pointColor(60, 50), green) << "beyond the slanted side";
    EXPECT_EQ(s.pointColor(5, 5), green);
    EXPECT_EQ(s.pointColor(100, 95), green);
    const QImage& image = s.image();
    EXPECT_EQ(image.width(), int(120 * GetParam()));
    int reds = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            reds += colorAt(image, x, y) == red;
    // The inside is a trapezoid of about 60 x 40 less half of 40 x 40 and the outline.
    EXPECT_GT(reds, int(1200 * GetParam() * GetParam()));
    EXPECT_LT(reds, int(1800 * GetParam() * GetParam()));
}

TEST_P(SurfaceFill, PassesThroughPixelsThatAlreadyHaveTheFillColour) {
    auto s = board(GetParam());
    s.fillStyle = 0;
    s.fillColor = red;
    s.floodFill(10, 10, white);
    s.fillColor = black;
    s.floodFill(10, 10, white);
    EXPECT_EQ(s.pointColor(119, 99), black);
    s.fillColor = black;
    s.floodFill(50, 50, white);
    EXPECT_EQ(s.pointColor(0, 0), black);
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfaceFill, testing::Values(1.0, 1.5, 2.0));

TEST(SurfaceFill, DoesNothingForASeedOffTheSurfaceOnTheBorderOrWhenTransparent) {
    auto s = board();
    s.drawWidth = 3;
    s.line(lineStartGiven, 0, 50, 119, 50);
    s.fillColor = red;
    s.fillStyle = 1;
    s.floodFill(10, 10, white);
    EXPECT_EQ(s.pointColor(10, 10), green);
    s.fillStyle = 0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto [x, y] : {std::pair{-1.0, 10.0},
                        {10.0, -1.0},
                        {120.0, 10.0},
                        {10.0, 100.0},
                        {1e300, 1e300},
                        {nan, 3.0},
                        {-1e300, 0.0}}) {
        s.floodFill(x, y, white);
    }
    s.floodFill(10, 50, white); // on the border
    for (int y : {10, 90})
        EXPECT_EQ(s.pointColor(10, y), green);
}

TEST(SurfaceDrawing, BadCoordinatesAreClippedOrIgnored) {
    auto s = board();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    s.drawWidth = 3;
    s.line(lineStartGiven, nan, 10, 50, 10);
    s.line(lineStartGiven, -inf, 10, inf, 10);
    s.line(lineStartGiven, 1e300, 1e300, -1e300, -1e300);
    s.line(lineStartGiven, -1e12, 30, 1e12, 30); // a huge but finite line still shows
    EXPECT_EQ(s.pointColor(60, 30), white);
    s.line(lineStartGiven, -1e30, -1e30, 1e30, 1e30);
    EXPECT_EQ(s.pointColor(60, 60), white) << "a far diagonal keeps its place";
    EXPECT_EQ(s.pointColor(60, 5), green);
    EXPECT_EQ(s.pointColor(5, 60), green);
    s.line(lineStartGiven, 1e15, 1e15 + 80, -1e15, -1e15 + 80);
    EXPECT_EQ(s.pointColor(10, 90), white);
    s.line(0, 0, 0, 5, 5); // from a current point far away
    s.circle(nan, 10, 3);
    s.circle(10, inf, 3);
    s.circle(1e300, 1e300, 1);
    s.circle(10, 10, inf);
    s.circle(10, 10, 1e300);
    s.currentX = nan;
    s.print(QStringLiteral("x"));
    s.currentX = 1e300;
    s.currentY = -1e300;
    s.print(QStringLiteral("x"));
    s.currentX = 10;
    s.currentY = 10;
    s.print(QString(20000, u'W'));
    SUCCEED();
}

TEST(SurfaceDrawing, ClsFillsWithTheBackColourAndPrintPaintsOnlyGlyphs) {
    auto s = board();
    s.line(lineStartGiven, 0, 0, 119, 99);
    s.cls();
    EXPECT_EQ(s.pointColor(50, 42), green);
    s.fillStyle = 0;
    s.fillColor = red;
    s.floodFill(1, 1, white);
    s.foreColor = black;
    s.fontSize = 20;
    s.currentX = 10;
    s.currentY = 10;
    s.print(QStringLiteral("Ｏ"));
    int blacks = 0, others = 0;
    const QImage& image = s.image();
    for (int y = 5; y < 50; ++y)
        for (int x = 5; x < 50; ++x) {
            const Color c = colorAt(image, x, y);
            blacks += c == black;
            others += c != black && c != red;
        }
    EXPECT_GT(blacks, 20) << "the glyph is painted";
    EXPECT_EQ(others, 0) << "no box behind it and no blended pixels";
    EXPECT_EQ(s.currentX, 0);
    EXPECT_GT(s.currentY, 10);
    s.foreColor = red;
    s.currentX = 10;
    s.currentY = 10;
    s.print(QStringLiteral("Ｏ"));
    EXPECT_EQ(colorAt(s.image(), 20, 20), red);
    bool erased = true;
    for (int y = 5; y < 50; ++y)
        for (int x = 5; x < 50; ++x)
            erased &= colorAt(s.image(), x, y) == red;
    EXPECT_TRUE(erased) << "printing again in the background colour removes the text";
}

// Text whose box starts beyond an edge still shows the part that reaches the surface.
TEST(SurfaceDrawing, PrintsThePartOfATextThatReachesTheSurface) {
    for (auto [x, y] : {std::pair{-15.0, 40.0}, {112.0, 40.0}, {40.0, -12.0}, {40.0, 92.0}}) {
        auto s = board();
        s.fontSize = 20;
        s.currentX = x;
        s.currentY = y;
        s.print(QStringLiteral("WW"));
        int ink = 0;
        for (int py = 0; py < s.height(); ++py)
            for (int px = 0; px < s.width(); ++px)
                ink += s.pointColor(px, py) == white;
        EXPECT_GT(ink, 0) << x << ", " << y;
    }
}

TEST(SurfaceDrawing, PrintsANumberAsItsText) {
    auto a = board();
    auto b = board();
    a.print(2.5);
    b.print(QStringLiteral(" 2.5"));
    EXPECT_EQ(a.image(), b.image());
}

class SurfaceText : public testing::TestWithParam<double> {};

// The box that textSize gives holds every glyph pixel that print paints there, and the glyphs
// reach its right end, so that a text kept inside a surface by its box is neither cut off nor
// moved further than it must.
TEST_P(SurfaceText, SizeIsTheBoxThatPrintFills) {
    const double ratio = GetParam();
    for (const QString& text : {QStringLiteral("（ .75, .5625)"), QStringLiteral("(-.61…, .38…)"),
                                QStringLiteral("交点はありません"), QStringLiteral(" 10")}) {
        PictureSurface s(400, 100, ratio, white);
        s.fontSize = 20;
        s.fontBold = true;
        s.currentX = 20.5;
        s.currentY = 30;
        s.print(text);
        const QSizeF box = s.textSize(text);
        QRect ink;
        const QImage& image = s.image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (colorAt(image, x, y) != white) ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << text;
        // In whole device pixels: a glyph's edge may share the pixel its box begins in.
        EXPECT_GE(ink.left(), std::floor(20.5 * ratio)) << text;
        EXPECT_GE(ink.top(), 30 * ratio) << text;
        EXPECT_LE(ink.x() + ink.width(), std::ceil((20.5 + box.width()) * ratio)) << text;
        EXPECT_LE(ink.y() + ink.height(), std::ceil((30 + box.height()) * ratio)) << text;
        EXPECT_GT(ink.x() + ink.width(), (20.5 + box.width() - 3) * ratio) << text;
    }
    PictureSurface s(100, 100, ratio);
    s.fontSize = 20;
    const QSizeF large = s.textSize(QStringLiteral("WW"));
    s.fontSize = 10;
    EXPECT_LT(s.textSize(QStringLiteral("WW")).width(), large.width()) << "at the size set";
    EXPECT_LT(s.textSize(QStringLiteral("WW")).height(), large.height());
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfaceText, testing::Values(1.0, 1.5, 2.0));

class SurfaceCircle : public testing::TestWithParam<double> {};

// The cached stamp gives the same pixels as the general painter at every position.
TEST_P(SurfaceCircle, StampMatchesTheGeneralPainter) {
    PictureSurface stamped(200, 150, GetParam(), 0xC0FFFF);
    PictureSurface direct(200, 150, GetParam(), 0xC0FFFF);
    for (auto* s : {&stamped, &direct}) {
        s->foreColor = 0xFF0000;
        s->fillColor = 0x00FF00;
        s->fillStyle = 0;
    }
    for (int i = 0; i < 400; ++i) {
        const double x = -5 + i * 0.5137, y = 150.0 - i * 0.41;
        stamped.circle(x, y, 1);
        direct.circleDirect(x, y, 1);
        stamped.circle(x, y * 0.5, 4);
        direct.circleDirect(x, y * 0.5, 4);
    }
    EXPECT_EQ(stamped.image(), direct.image());
    EXPECT_EQ(stamped.pointColor(0, 0), Color(0xC0FFFF));
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfaceCircle, testing::Values(1.0, 1.5, 2.0));

} // namespace
