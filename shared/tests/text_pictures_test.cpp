// A large caption drawn again is blended in from the picture learnt of it: its pixels equal
// those the painter paints when it fills the glyphs itself, at every ratio, place and clip.
#include "buttons.h"
#include "control_host.h"
#include "form_window.h"
#include "lesson_font.h"
#include "pixels.h"
#include "text_pictures.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace lessons;

namespace {

struct LineCase {
    const char* name;
    QString text;
    double points;
    QPointF origin;
    bool pictured;      // whether its picture is learnt at every ratio tested
    double spacing = 0; // between letters, in pixels
};

// From 48 points (64 pixels) on, the painter fills glyphs as outlines at every ratio.
const LineCase lineCases[] = {
    {"a large letter", QStringLiteral("W"), 54, {10, 5}, true},
    {"large digits between pixels", QStringLiteral("128"), 60, {13.25, 7.5}, true},
    {"large kana", QStringLiteral("あいう"), 50, {2.5, 30.75}, true},
    {"at the image's edge", QStringLiteral("y"), 54, {-6, 0}, false},
    {"letters and kana: two runs apart", QStringLiteral("cmあ"), 54, {8, 9}, true},
    {"runs that overlap", QStringLiteral("cmあ"), 54, {8, 9}, false, -15},
    {"small letters, from the glyph cache", QStringLiteral("cm"), 9, {20, 20}, false},
};

// A background of stripes of colours, so that blending over it shows every coverage.
QImage stripes(double ratio) {
    QImage image(int(std::ceil(300 * ratio)), int(std::ceil(120 * ratio)), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, ((x + y) * 3) & 0xFF));
    image.setDevicePixelRatio(ratio);
    return image;
}

class TextPicture : public testing::TestWithParam<double> {};

TEST_P(TextPicture, BlendsThePixelsThePainterFills) {
    const double ratio = GetParam();
    for (const LineCase& c : lineCases) {
        QImage plain = stripes(ratio);
        QFont font = lessonFont(c.points);
        font.setLetterSpacing(QFont::AbsoluteSpacing, c.spacing);
        QTextLayout layout(c.text, font, &plain);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        {
            QPainter painter(&plain);
            painter.setPen(QColor(0x20, 0x40, 0xE0));
            painter.setClipRect(QRectF(0, 0, 200.5, 57.25));
            line.draw(&painter, c.origin);
        }
        TextPictures pictures;
        // Drawn first; learnt and blended in the second time, and blended in from then on.
        for (int time = 1; time <= 3; ++time) {
            QImage drawn = stripes(ratio);
            QPainter painter(&drawn);
            painter.setPen(QColor(0x20, 0x40, 0xE0));
            painter.setClipRect(QRectF(0, 0, 200.5, 57.25));
            pictures.draw(painter, line, c.origin, c.text, font);
            painter.end();
            EXPECT_EQ(drawn, plain) << c.name << ", drawn " << time << " times at ratio " << ratio;
        }
        EXPECT_EQ(pictures.blends(), c.pictured ? 2 : 0) << c.name << " at ratio " << ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, TextPicture, testing::Values(1.0, 1.5, 2.0, 3.0));

struct Zoom {
    double zoom;
    QPointF offset;
};

void PrintTo(const Zoom& z, std::ostream* os) {
    *os << "zoom " << z.zoom << " at (" << z.offset.x() << ", " << z.offset.y() << ")";
}

class CaptionPicture : public testing::TestWithParam<std::tuple<double, Zoom>> {};

// Captions over a coloured label and over the host, one cut at its box, painted again and
// again into a kept image, as a window's backing store, equal those that every control paints
// into an image of a format no picture is blended into.
TEST_P(CaptionPicture, PaintsAsTheControlsDrawnEachTime) {
    const auto [ratio, zoom] = GetParam();
    ControlHost host;
    host.setBackColor(0x808000);
    host.resize(420, 200);
    Label& under = host.addLabel(QString(), 30, 20, 150, 60);
    under.setBackColor(0x00C0FF);
    const struct {
        QString text;
        double left, top;
        QSizeF box; // else auto-sized
    } captions[] = {{QStringLiteral("８"), 20.5, 10.25, {}},
                    {QStringLiteral("12"), 140, 40, {}},
                    {QStringLiteral("あい"), 250, 100, {70, 60}}};
    for (const auto& c : captions) {
        Label& label = host.addLabel(c.text, c.left, c.top, c.box.width(), c.box.height());
        label.setFont(lessonFont(54));
        label.setForeColor(0x2040E0);
        label.setAutoSize(c.box.isEmpty());
    }
    host.setZoom(zoom.zoom, zoom.offset);
    const QImage plain = renderDirectly(host, ratio);
    for (int time = 1; time <= 3; ++time)
        EXPECT_EQ(renderAt(host, ratio), plain) << "painted " << time << " times";
}

INSTANTIATE_TEST_SUITE_P(RatiosAndZooms, CaptionPicture,
                         testing::Combine(testing::Values(1.0, 1.5, 2.0, 3.0),
                                          testing::Values(Zoom{1, {}}, Zoom{1.45, {3, 7}},
                                                          Zoom{1.5, {}})));

class ButtonCaptionPicture : public testing::TestWithParam<double> {};

// Large captions of buttons, enabled or not, painted again and again into a kept image equal
// those that every control paints into an image of a format no picture is blended into.
TEST_P(ButtonCaptionPicture, PaintsAsTheButtonsDrawnEachTime) {
    const double ratio = GetParam();
    FormWindow window(QStringLiteral("t"), 0x808000);
    window.setClientSize(420, 260);
    const struct {
        QString caption;
        QRect place;
        bool enabled;
    } buttons[] = {{QStringLiteral("12"), {10, 10, 150, 90}, true},
                   {QStringLiteral("終了"), {170, 10, 240, 90}, true},
                   {QStringLiteral("進む"), {10, 130, 240, 90}, false}};
    std::vector<std::unique_ptr<CommandButton>> made;
    for (const auto& b : buttons) {
        made.push_back(std::make_unique<CommandButton>(window, b.caption, b.place, 0x80FF80));
        made.back()->setFont(lessonFont(48));
        made.back()->setFocusPolicy(Qt::NoFocus);
        made.back()->setEnabled(b.enabled);
    }
    window.show();
    const QImage plain = renderDirectly(window, ratio);
    for (int time = 1; time <= 3; ++time)
        EXPECT_EQ(renderAt(window, ratio), plain) << "painted " << time << " times";
}

INSTANTIATE_TEST_SUITE_P(Ratios, ButtonCaptionPicture, testing::Values(1.0, 1.5, 2.0, 3.0));

} // namespace
