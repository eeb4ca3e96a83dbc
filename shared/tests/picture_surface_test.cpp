#include "layout_clearance.h"
#include "picture_surface.h"
#include "pixels.h"

#include <QPainter>
#include <QRegularExpression>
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
    return PictureSurface(120, 100, ratio, green);
}

constexpr Pen chalk{white, 1};

Pen chalkOf(int width) {
    return {white, width};
}

TEST(SurfaceLine, StartsAtAGivenPointOrTheCurrentOneAndItsEndBecomesTheCurrentPoint) {
    auto s = board();
    EXPECT_EQ(s.currentPoint(), QPointF(0, 0));
    s.line({10, 10}, {40, 10}, chalk);
    EXPECT_EQ(s.pointColor(25, 10), white);
    EXPECT_EQ(s.currentPoint(), QPointF(40, 10));
    s.lineBy({0, 30}, chalk); // from (40, 10) by (0, +30)
    EXPECT_EQ(s.pointColor(40, 25), white);
    EXPECT_EQ(s.currentPoint(), QPointF(40, 40));
    s.lineTo({80, 40}, {red, 1});
    EXPECT_EQ(s.pointColor(70, 40), red);
    EXPECT_EQ(s.currentPoint(), QPointF(80, 40));
    s.line({5, 90}, {25, 90}, {black, 1});
    EXPECT_EQ(s.pointColor(15, 90), black);
    EXPECT_EQ(s.currentPoint(), QPointF(25, 90));
    EXPECT_EQ(s.pointColor(60, 30), green) << "nothing drawn elsewhere";
    s.cls();
    EXPECT_EQ(s.currentPoint(), QPointF(0, 0)) << "cls starts again at the top left";
}

TEST(SurfaceLine, WidthAndDottedStyle) {
    auto s = board();
    s.line({0, 50}, {119, 50}, chalk);
    EXPECT_EQ(s.pointColor(30, 50), white);
    EXPECT_EQ(s.pointColor(30, 49), green);
    EXPECT_EQ(s.pointColor(30, 51), green);
    s.line({0, 20}, {119, 20}, chalkOf(5));
    for (int y = 18; y <= 22; ++y)
        EXPECT_EQ(s.pointColor(30, y), white) << y;
    EXPECT_EQ(s.pointColor(30, 15), green);
    const Pen dotted{white, 1, LineStyle::Dotted};
    s.line({0, 80}, {119, 80}, dotted);
    int lit = 0;
    for (int x = 10; x < 110; ++x)
        lit += s.pointColor(x, 80) == white;
    EXPECT_EQ(lit, 50) << "every other pixel";
    PictureSurface twice(120, 100, 2.0, green);
    twice.line({10, 7}, {10, 90}, dotted);
    EXPECT_EQ(colorAt(twice.image(), 20, 14), white);
    EXPECT_EQ(colorAt(twice.image(), 21, 15), white) << "a dot is a whole pixel of the lesson";
    EXPECT_EQ(colorAt(twice.image(), 20, 16), green);
}

class SurfaceDotted : public testing::TestWithParam<double> {};

// A dotted one-pixel line along a row or a column lights the lesson pixels 0, 2, 4 ... from its
// start, each as all the device pixels it covers, and nothing else; cut at the edges.
TEST_P(SurfaceDotted, LightsEveryOtherLessonPixelFromItsStart) {
    const double ratio = GetParam();
    struct Case {
        QPoint from, to;
    };
    for (const Case& c : {Case{{3, 10}, {40, 10}},
                          {{40, 20}, {3, 20}},
                          {{-7, 0}, {130, 0}},
                          {{119, 99}, {119, -5}},
                          {{50, 4}, {50, 61}},
                          {{8, 8}, {8, 8}}}) {
        PictureSurface s(120, 100, ratio, green);
        s.line(c.from, c.to, {white, 1, LineStyle::Dotted});
        QImage expected(s.image().size(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(ratio);
        expected.fill(toQColor(green));
        const QPoint step((c.to.x() > c.from.x()) - (c.to.x() < c.from.x()),
                          (c.to.y() > c.from.y()) - (c.to.y() < c.from.y()));
        const int length =
            std::max(std::abs(c.to.x() - c.from.x()), std::abs(c.to.y() - c.from.y()));
        // Lesson pixel p covers the device pixels from floor(p * ratio) to before
        // floor((p + 1) * ratio), as pointColor reads it.
        auto covers = [&](int device, int p) {
            return int(std::floor(p * ratio)) <= device &&
                   device < int(std::floor((p + 1) * ratio));
        };
        for (int k = 0; k <= length; k += 2) {
            const QPoint p = c.from + step * k;
            for (int y = 0; y < expected.height(); ++y)
                for (int x = 0; x < expected.width(); ++x)
                    if (covers(x, p.x()) && covers(y, p.y()))
                        expected.setPixel(x, y, toQColor(white).rgb());
        }
        EXPECT_EQ(s.image(), expected)
            << c.from.x() << ", " << c.from.y() << " to " << c.to.x() << ", " << c.to.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfaceDotted, testing::Values(1.0, 1.5, 1.67, 2.0, 3.0));

class SurfaceLineBack : public testing::TestWithParam<double> {};

TEST_P(SurfaceLineBack, DrawingALineBackInTheBackgroundColourRemovesIt) {
    for (int width : {1, 2, 3, 5}) {
        auto s = board(GetParam());
        const QImage empty = s.image();
        s.line({42.5, 79}, {50, 77.75}, chalkOf(width));
        s.line({13, 7}, {101, 93}, chalkOf(width));
        s.line({7, 30}, {93, 30}, chalkOf(width));
        s.line({60, 95}, {60, 3}, chalkOf(width));
        const Pen board{green, width};
        s.line({50, 78}, {42, 79}, board); // the pen's ends kept as whole pixels
        s.line({101, 93}, {13.25, 7}, board);
        s.line({93, 30}, {7, 30}, board);
        s.line({60, 3}, {60, 95}, board);
        EXPECT_EQ(s.image(), empty) << width;
        EXPECT_EQ(s.currentPoint(), QPointF(60, 95));
        s.line({13, 7}, {101, 93}, chalkOf(width));
        s.line({101, 93}, {13.25, 7}, board);
        EXPECT_EQ(s.currentPoint(), QPointF(13.25, 7)) << "the current point keeps its exact value";
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfaceLineBack, testing::Values(1.0, 1.5, 2.0));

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
        s.line(segment.p1(), segment.p2(), chalk);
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

// The general painter's picture of a solid line with round ends, as the surface handed every
// line to it before: its ends taken to whole pixels, drawn towards the right or downwards.
QImage generalLine(QSize size, double ratio, Color back, QLineF segment, const Pen& pen) {
    QImage image(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(toQColor(back));
    QLineF whole(std::nearbyint(segment.x1()), std::nearbyint(segment.y1()),
                 std::nearbyint(segment.x2()), std::nearbyint(segment.y2()));
    if (std::pair(whole.x2(), whole.y2()) < std::pair(whole.x1(), whole.y1()))
        whole = QLineF(whole.p2(), whole.p1());
    QPainter painter(&image);
    QPen qpen(toQColor(pen.color));
    qpen.setWidth(pen.width);
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(qpen);
    painter.drawLine(whole);
    painter.end();
    return image;
}

class SurfaceRowsAndColumns : public testing::TestWithParam<double> {};

// Lines along a row or a column are written directly at every pixel ratio and width; they must
// cover exactly the pixels the general painter covers with its round ends, wherever they lie:
// across the edges, beyond them, a pixel long, and with ends that other lines ended at before
// on the same surface (what the surface learnt of an end is kept). The surface's odd size puts
// its far edges inside a device pixel at ratios such as 1.5.
TEST_P(SurfaceRowsAndColumns, CoverWhatTheGeneralPainterCovers) {
    const double ratio = GetParam();
    const QSize size(121, 99);
    std::mt19937 random(11);
    // Few places, so that ends recur with other far ends; some beyond the edges.
    std::uniform_int_distribution<int> place(-4, 26);
    std::uniform_int_distribution<int> nudge(-1, 1);
    for (int width : {1, 2, 3, 5}) {
        PictureSurface s(size.width(), size.height(), ratio, green);
        for (int i = 0; i < 150; ++i) {
            const double a = place(random) * 5 + nudge(random), c = place(random) * 4;
            const double b = i % 9 == 0 ? a + 1 : place(random) * 5 + nudge(random);
            if (a == b) continue; // a dot, drawn otherwise
            const bool row = i % 2 == 0;
            const QLineF segment = row ? QLineF(a, c, b, c) : QLineF(c, a, c, b);
            const Pen pen{i % 3 == 0 ? red : white, width};
            s.cls();
            s.line(segment.p1(), segment.p2(), pen);
            ASSERT_EQ(s.image(), generalLine(size, ratio, green, segment, pen))
                << "width " << width << ": " << segment.x1() << ", " << segment.y1() << " to "
                << segment.x2() << ", " << segment.y2();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfaceRowsAndColumns,
                         testing::Values(1.0, 1.25, 1.5, 1.67, 2.0, 2.5, 3.0));

class SurfaceSlantedLines : public testing::TestWithParam<double> {};

// Short wide lines in any direction are stamped from what the painter drew for a line of the
// same length, direction and width whose first end lay at the same place within a device
// pixel; they must cover exactly the pixels the painter covers, wherever they lie, towards
// the edges and across them, and whichever end is given first. Few lengths and directions at
// many places make most lines stamped ones.
TEST_P(SurfaceSlantedLines, CoverWhatTheGeneralPainterCovers) {
    const double ratio = GetParam();
    const QSize size(121, 99);
    std::mt19937 random(13);
    std::uniform_int_distribution<int> placeX(-8, 128), placeY(-8, 106), along(-3, 3);
    for (int width : {2, 3, 5, 7}) {
        PictureSurface s(size.width(), size.height(), ratio, green);
        for (int i = 0; i < 300; ++i) {
            const double x = placeX(random), y = placeY(random);
            // Short steps, as a graph's segments are, and now and then a long one.
            const int scale = i % 25 == 0 ? 12 : 3;
            const double dx = along(random) * scale, dy = along(random) * scale;
            if (dx == 0 || dy == 0) continue; // a dot, a row or a column: drawn otherwise
            const QLineF segment(x, y, x + dx, y + dy);
            const Pen pen{i % 3 == 0 ? red : white, width};
            s.cls();
            s.line(segment.p1(), segment.p2(), pen);
            ASSERT_EQ(s.image(), generalLine(size, ratio, green, segment, pen))
                << "width " << width << ": " << segment.x1() << ", " << segment.y1() << " to "
                << segment.x2() << ", " << segment.y2();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfaceSlantedLines,
                         testing::Values(1.0, 1.25, 1.5, 1.67, 2.0, 2.5, 3.0));

// The device pixels of an image in a colour: their bounding box and their number.
struct Inked {
    QRect box;
    int count = 0;
};

Inked inkedIn(const QImage& image, Color colour) {
    Inked inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (colorAt(image, x, y) == colour) {
                inked.box |= QRect(x, y, 1, 1);
                ++inked.count;
            }
    return inked;
}

class SurfaceDot : public testing::TestWithParam<double> {};

// A line of no length leaves a round dot as wide as its pen: the dot spans the rows of a
// horizontal line and the columns of a vertical line of that pen through the same point.
TEST_P(SurfaceDot, IsRoundAndAsWideAsTheLinesOfItsPen) {
    const double ratio = GetParam();
    for (int width : {2, 3, 5}) {
        auto dot = board(ratio), across = board(ratio), down = board(ratio);
        dot.line({50, 40}, {50, 40}, chalkOf(width));
        across.line({30, 40}, {70, 40}, chalkOf(width));
        down.line({50, 20}, {50, 60}, chalkOf(width));
        const Inked d = inkedIn(dot.image(), white);
        const Inked rows = inkedIn(across.image(), white), columns = inkedIn(down.image(), white);
        EXPECT_EQ(d.box.top(), rows.box.top()) << width;
        EXPECT_EQ(d.box.bottom(), rows.box.bottom()) << width;
        EXPECT_EQ(d.box.left(), columns.box.left()) << width;
        EXPECT_EQ(d.box.right(), columns.box.right()) << width;
        // Round: the same when mirrored either way and, from five device pixels across, with
        // the corners of its box empty and about π/4 of the box inked.
        const QImage inside = dot.image().copy(d.box);
        EXPECT_TRUE(inside == inside.mirrored(true, false)) << width;
        EXPECT_TRUE(inside == inside.mirrored(false, true)) << width;
        const int area = d.box.width() * d.box.height();
        if (d.box.width() >= 5) {
            EXPECT_EQ(colorAt(dot.image(), d.box.left(), d.box.top()), green) << width;
            EXPECT_GT(d.count, 0.7 * area) << width;
            EXPECT_LT(d.count, 0.9 * area) << width;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfaceDot, testing::Values(1.0, 1.5, 2.0));

TEST(SurfaceDot, OfAPenFivePixelsWideIsFivePixelsAcross) {
    auto s = board();
    s.line({50, 50}, {50, 50}, chalkOf(5));
    const Inked d = inkedIn(s.image(), white);
    EXPECT_EQ(d.box, QRect(48, 48, 5, 5));
    EXPECT_EQ(d.count, 21) << "the corners of its box stay empty";
    s.line({10, 10}, {10, 10}, chalk);
    EXPECT_EQ(inkedIn(s.image(), white).count, 22) << "a pen one pixel wide leaves one pixel";
}

class SurfaceFill : public testing::TestWithParam<double> {};

// A closed outline 3 pixels wide, drawn as connected lines, keeps a fill inside it.
TEST_P(SurfaceFill, StaysInsideAClosedThreePixelOutline) {
    auto s = board(GetParam());
    s.line({20, 80}, {80, 80}, chalkOf(3));
    s.lineBy({-40, -40}, chalkOf(3)); // slanted side
    s.lineBy({-20, 0}, chalkOf(3));
    s.lineBy({0, 40}, chalkOf(3));
    s.floodFill({25, 75}, white, red);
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
    s.floodFill({10, 10}, white, red);
    s.floodFill({10, 10}, white, black);
    EXPECT_EQ(s.pointColor(119, 99), black);
    s.floodFill({50, 50}, white, black);
    EXPECT_EQ(s.pointColor(0, 0), black);
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfaceFill, testing::Values(1.0, 1.5, 2.0));

TEST(SurfaceFill, DoesNothingForASeedOffTheSurfaceOrOnTheBorder) {
    auto s = board();
    s.line({0, 50}, {119, 50}, chalkOf(3));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto [x, y] : {std::pair{-1.0, 10.0},
                        {10.0, -1.0},
                        {120.0, 10.0},
                        {10.0, 100.0},
                        {1e300, 1e300},
                        {nan, 3.0},
                        {-1e300, 0.0}}) {
        s.floodFill({x, y}, white, red);
    }
    s.floodFill({10, 50}, white, red); // on the border
    for (int y : {10, 90})
        EXPECT_EQ(s.pointColor(10, y), green);
}

TEST(SurfaceDrawing, BadCoordinatesAreClippedOrIgnored) {
    auto s = board();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Pen pen = chalkOf(3);
    s.line({nan, 10}, {50, 10}, pen);
    s.line({-inf, 10}, {inf, 10}, pen);
    EXPECT_EQ(s.image(), board().image()) << "lines without a finite place draw nothing";
    s.line({1e300, 1e300}, {-1e300, -1e300}, pen);
    s.line({-1e12, 30}, {1e12, 30}, pen); // a huge but finite line still shows
    EXPECT_EQ(s.pointColor(60, 30), white);
    s.line({-1e30, -1e30}, {1e30, 1e30}, pen);
    EXPECT_EQ(s.pointColor(60, 60), white) << "a far diagonal keeps its place";
    EXPECT_EQ(s.pointColor(60, 5), green);
    EXPECT_EQ(s.pointColor(5, 60), green);
    s.line({1e15, 1e15 + 80}, {-1e15, -1e15 + 80}, pen);
    EXPECT_EQ(s.pointColor(10, 90), white);
    s.lineTo({5, 5}, pen); // from a current point far away
    const std::optional<Color> filled = red;
    s.circle({nan, 10}, 3, pen, filled);
    s.circle({10, inf}, 3, pen, filled);
    s.circle({1e300, 1e300}, 1, pen, filled);
    s.circle({10, 10}, inf, pen, filled);
    s.circle({10, 10}, 1e300, pen, filled);
    const TextStyle text{white, 9, false};
    s.printAt({nan, 10}, QStringLiteral("x"), text);
    s.printAt({1e300, -1e300}, QStringLiteral("x"), text);
    s.printAt({10, 80}, QString(20000, u'W'), text);
    int ink = 0;
    for (int y = 80; y < 95; ++y)
        for (int x = 10; x < 20; ++x)
            ink += s.pointColor(x, y) == white;
    EXPECT_GT(ink, 0) << "a very long text still shows its start";
}

TEST(SurfaceDrawing, ClsFillsWithTheBackColourAndPrintPaintsOnlyGlyphs) {
    auto s = board();
    s.line({0, 0}, {119, 99}, chalk);
    s.cls();
    EXPECT_EQ(s.pointColor(50, 42), green);
    s.floodFill({1, 1}, white, red);
    s.printAt({10, 10}, QStringLiteral("Ｏ"), {black, 20});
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
    s.printAt({10, 10}, QStringLiteral("Ｏ"), {red, 20});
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
        s.printAt({x, y}, QStringLiteral("WW"), {white, 20});
        int ink = 0;
        for (int py = 0; py < s.height(); ++py)
            for (int px = 0; px < s.width(); ++px)
                ink += s.pointColor(px, py) == white;
        EXPECT_GT(ink, 0) << x << ", " << y;
    }
}

class SurfacePrintStamps : public testing::TestWithParam<double> {};

// What printing a text paints is learnt once and stamped again: it must paint exactly what the
// general painter paints, for the first print and for the same text printed again elsewhere,
// at whole, quarter and odd places, cut by the edges, in other colours over other ink.
TEST_P(SurfacePrintStamps, PaintWhatTheGeneralPainterPaints) {
    const double ratio = GetParam();
    PictureSurface stamped(160, 120, ratio, green), direct(160, 120, ratio, green);
    const std::vector<QString> texts = {QStringLiteral(" 10"),  QStringLiteral("-5"),
                                        QStringLiteral(" .25"), QStringLiteral("Ｏ"),
                                        QStringLiteral("(分)"), QStringLiteral("χ＝ 2")};
    const std::vector<TextStyle> styles = {{black, 20, true}, {white, 9}, {red, 14.25, true}};
    const std::vector<QPointF> places = {{10, 10},  {11, 10},       {10, 11}, {37.5, 60.25},
                                         {38, 61},  {12.3456, 7.1}, {-9, 40}, {150, 100},
                                         {70, -12}, {3, 3}};
    int prints = 0;
    for (const QPointF& at : places)
        for (std::size_t t = 0; t < texts.size(); ++t) {
            TextStyle style = styles[(t + at.toPoint().x()) % styles.size()];
            // Printed again in the same place, once more over the ink of the first print.
            for (Color colour : {style.color, white, blue}) {
                style.color = colour;
                stamped.printAt(at, texts[t], style);
                direct.printAtDirect(at, texts[t], style);
                ++prints;
                ASSERT_EQ(stamped.image(), direct.image())
                    << texts[t] << " at " << at.x() << ", " << at.y() << ", print " << prints;
            }
        }
    EXPECT_NE(stamped.image(), PictureSurface(160, 120, ratio, green).image());
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfacePrintStamps,
                         testing::Values(1.0, 1.25, 1.5, 1.67, 2.0, 3.0));

class SurfacePrintBounds : public testing::TestWithParam<double> {};

// printBounds is what the layout tests of the lessons measure with, so it must be where the
// glyphs are painted, bold, fractional places and all: the glyphs never reach more than
// printReach past it, and it lies within printSlack of them.
TEST_P(SurfacePrintBounds, AreWhereTheGlyphsArePainted) {
    struct Case {
        const char16_t* text;
        double points;
        bool bold;
        double x, y;
    };
    for (const Case& c : {Case{u" 1200", 21, false, 0, 29},
                          {u"(分)", 16, false, 390, 55},
                          {u"(m)", 16, false, 35.5, 5},
                          {u" 29.5", 12, true, 457, 70},
                          {u" 17", 14.25, true, 601, 25},
                          {u"-.25 Ｏ", 20, true, 100.25, 0.5}}) {
        PictureSurface s(640, 113, GetParam(), green);
        const TextStyle style{white, c.points, c.bold};
        const QString text = QString::fromUtf16(c.text);
        const QRectF bounds = s.printBounds({c.x, c.y}, text, style);
        s.printAt({c.x, c.y}, text, style);
        const QRectF painted = inkBounds(s, QRectF(0, 0, s.width(), s.height()), white);
        EXPECT_TRUE(within(painted, bounds, printReach) && within(bounds, painted, printSlack))
            << text << ": bounds " << bounds.left() << ", " << bounds.top() << " – "
            << bounds.right() << ", " << bounds.bottom() << "; painted " << painted.left() << ", "
            << painted.top() << " – " << painted.right() << ", " << painted.bottom();
        // Measured again elsewhere, the same text's box moves with it.
        const QRectF moved = s.printBounds({c.x + 7.25, c.y - 3}, text, style);
        EXPECT_NEAR(moved.left(), bounds.left() + 7.25, 1e-9) << text;
        EXPECT_NEAR(moved.top(), bounds.top() - 3, 1e-9) << text;
        EXPECT_NEAR(moved.width(), bounds.width(), 1e-9) << text;
        EXPECT_NEAR(moved.height(), bounds.height(), 1e-9) << text;
    }
}

// The bounds of a part of a text are those of its characters where the whole text puts them.
TEST_P(SurfacePrintBounds, OfAPartAreItsGlyphsInTheWholeText) {
    const QString scale = QStringLiteral("0    10  20  30  40  50  60");
    PictureSurface s(420, 60, GetParam(), green);
    const QPointF at(50, 5);
    const TextStyle style{white, 23};
    std::vector<QRectF> numbers;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("\\d+")).globalMatch(scale))
        numbers.push_back(s.printBounds(at, scale, style, m.capturedStart(), m.capturedLength()));
    ASSERT_EQ(numbers.size(), 7u);
    EXPECT_TRUE(s.printBounds(at, scale, style, 1, 4).isEmpty()) << "blanks have no ink";
    EXPECT_TRUE(s.printBounds(at, scale, style, 99, 3).isEmpty());
    s.printAt(at, scale, style);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const QRectF painted = inkBounds(s, numbers[i].adjusted(-4, -4, 4, 4), white);
        EXPECT_TRUE(within(painted, numbers[i], printReach) &&
                    within(numbers[i], painted, printSlack))
            << i;
    }
    const auto stray = strayPixel(s, numbers, white);
    EXPECT_FALSE(stray) << "a painted pixel outside every number at " << stray->x() << ", "
                        << stray->y();
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfacePrintBounds, testing::Values(1.0, 1.5, 2.0));

class SurfaceCircle : public testing::TestWithParam<double> {};

// The cached stamp gives the same pixels as the general painter at every position.
TEST_P(SurfaceCircle, StampMatchesTheGeneralPainter) {
    PictureSurface stamped(200, 150, GetParam(), 0xC0FFFF);
    PictureSurface direct(200, 150, GetParam(), 0xC0FFFF);
    const Pen outline{0xFF0000, 1};
    const std::optional<Color> fill = 0x00FF00;
    for (int i = 0; i < 400; ++i) {
        const double x = -5 + i * 0.5137, y = 150.0 - i * 0.41;
        stamped.circle({x, y}, 1, outline, fill);
        direct.circleDirect({x, y}, 1, outline, fill);
        stamped.circle({x, y * 0.5}, 4, outline, fill);
        direct.circleDirect({x, y * 0.5}, 4, outline, fill);
    }
    EXPECT_EQ(stamped.image(), direct.image());
    EXPECT_EQ(stamped.pointColor(0, 0), Color(0xC0FFFF));
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfaceCircle, testing::Values(1.0, 1.5, 2.0));

} // namespace

namespace {

class SurfacePen : public testing::TestWithParam<double> {};

// Every drawing call says its own pen, fill and text style, so a drawing never depends on what
// the drawing before it left: a wide dotted blue line, a filled circle and a large bold text
// change nothing for the thin red line drawn after them.
TEST_P(SurfacePen, NoDrawingDependsOnTheOneBefore) {
    const double ratio = GetParam();
    PictureSurface alone(120, 100, ratio, green);
    alone.line({10, 80}, {110, 80}, {red, 1});
    PictureSurface after(120, 100, ratio, green);
    after.line({10, 20}, {110, 20}, {0xFF0000, 5, LineStyle::Dotted});
    after.circle({60, 45}, 8, {white, 3}, black);
    after.printAt({5, 50}, QStringLiteral("22"), {white, 14, true});
    // Drawn over the same rows, the thin line must look alike.
    after.line({10, 80}, {110, 80}, {red, 1});
    for (int x = 10; x <= 110; ++x)
        for (int y = 76; y <= 84; ++y)
            ASSERT_EQ(after.pointColor(x, y), alone.pointColor(x, y)) << x << "," << y;
    EXPECT_EQ(after.currentPoint(), QPointF(110, 80));
    after.lineBy({0, -10}, {red, 1});
    EXPECT_EQ(after.pointColor(110, 75), red);
    EXPECT_EQ(after.currentPoint(), QPointF(110, 70));
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfacePen, testing::Values(1.0, 1.5, 2.0));

} // namespace

namespace {

/// The device pixels of a surface that are not its background.
QRect inkOf(const PictureSurface& s) {
    QRect box;
    const QImage& image = s.image();
    const QRgb back = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != back) box |= QRect(x, y, 1, 1);
    return box;
}

/// Whether a box of device pixels is the box at a ratio of 1 scaled to ratio, within a pixel
/// and a half on every side.
bool scaledFrom(QRect box, QRect atOne, double ratio) {
    const QRectF expected(atOne.left() * ratio, atOne.top() * ratio, atOne.width() * ratio,
                          atOne.height() * ratio);
    return std::fabs(box.left() - expected.left()) <= 1.5 &&
           std::fabs(box.top() - expected.top()) <= 1.5 &&
           std::fabs(box.right() + 1 - expected.right()) <= 1.5 &&
           std::fabs(box.bottom() + 1 - expected.bottom()) <= 1.5;
}

class SurfaceBelowOne : public testing::TestWithParam<double> {};

// A picture made for a window smaller than its design has a ratio below 1: its texts and
// circles are drawn at that ratio like its lines, where the general painter alone would put
// them at their unscaled size and place (or off the picture). The first print of a text is the
// painter's, the later ones its stamp.
TEST_P(SurfaceBelowOne, TextsAndCirclesShrinkWithTheRatio) {
    const double ratio = GetParam();
    const auto draw = [](PictureSurface& s, int what) {
        s.cls();
        if (what == 2)
            s.circle({150, 120}, 30, {0x0000FF, 2}, 0x00FF00);
        else
            s.printAt({15, 359}, QStringLiteral(" 1200"), {black, 21, true});
    };
    for (int what : {0, 1, 2}) {
        SCOPED_TRACE(what == 2 ? "a circle" : what == 0 ? "a first print" : "a later print");
        PictureSurface atOne(429, 509, 1.0, 0xC0FFFF), small(429, 509, ratio, 0xC0FFFF);
        for (int times = 0; times <= what && times < 2; ++times) {
            draw(atOne, what);
            draw(small, what);
        }
        const QRect one = inkOf(atOne), box = inkOf(small);
        ASSERT_FALSE(one.isEmpty());
        EXPECT_TRUE(scaledFrom(box, one, ratio))
            << "at 1: " << one.x() << ", " << one.y() << ", " << one.width() << " x "
            << one.height() << "; at " << ratio << ": " << box.x() << ", " << box.y() << ", "
            << box.width() << " x " << box.height();
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfaceBelowOne, testing::Values(0.5, 0.75, 0.9));

} // namespace
