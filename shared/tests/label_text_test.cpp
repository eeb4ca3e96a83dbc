// A label shows its caption with the pixels that QPainter::drawText paints in its area, at
// every ratio and place, and again after its text or its font changed.
#include "control_host.h"
#include "lesson_font.h"
#include "pixels.h"

#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace lessons;

namespace {

// The host is filled with it and drawnText paints it first, so where a label is transparent both
// images have to show this colour.
constexpr Color hostBack = 0x808000;

// A case that gives no box gets a default QSizeF, -1 by -1, which isEmpty() counts as empty. The
// test takes that as the sign for an auto-sized, unwrapped label.
struct LabelCase {
    const char* name;
    QString text;
    double points;
    bool bold;
    double left, top;
    std::optional<Color> back;
    std::function<void(Label&)> change; // applied after a first paint, if any
    QSizeF box = {};                    // a label of this size, wrapping its text; else auto-sized
};

const LabelCase labelCases[] = {
    {"a letter", QStringLiteral("A"), 18, false, 40, 12, std::nullopt, {}},
    {"a letter between pixels", QStringLiteral("G"), 18, false, 40.5, 12.25, std::nullopt, {}},
    {"a sentence on a colour",
     QStringLiteral("秒速１cmで移動してχ"),
     18,
     false,
     4,
     30,
     0x008080,
     {}},
    {"bold and small", QStringLiteral("６cm"), 12, true, 200, 60, 0x008000, {}},
    {"trailing blanks", QStringLiteral("ｙ  "), 24, true, 150, 70, 0xC0FFC0, {}},
    {"text changed", QStringLiteral("８cm"), 12, true, 20, 80, std::nullopt,
     [](Label& l) { l.setText(QStringLiteral("関数の利用")); }},
    {"font changed", QStringLiteral("H"), 18, false, 250, 20, std::nullopt,
     [](Label& l) { l.setFont(lessonFont(27.75, true)); }},
    {"a letter in a box", QStringLiteral("E"), 18, false, 60, 40, std::nullopt, {}, {17, 25}},
    {"a letter in a box between pixels",
     QStringLiteral("I"),
     18,
     false,
     91.5,
     30.25,
     std::nullopt,
     {},
     {17, 25}},
    {"a letter wider than its box", QStringLiteral("W"), 18, false, 30, 50, 0x008000, {}, {9, 25}},
    {"a text wrapped in its box",
     QStringLiteral("関数の利用"),
     18,
     false,
     100,
     10,
     std::nullopt,
     {},
     {60, 100}},
    {"a text cut at its box", QStringLiteral("ｙ  ｙ"), 24, true, 200, 40, 0xC0FFC0, {}, {40, 20}},
    {"a box's text changed",
     QStringLiteral("F"),
     18,
     false,
     250,
     60,
     std::nullopt,
     [](Label& l) { l.setText(QStringLiteral("８cm")); },
     {17, 25}},
};

// What drawText paints for the label as it is now, over the host's background, wrapping its
// text anywhere within the label's width or not.
QImage drawnText(const Label& label, QSize size, double ratio, bool wrapped) {
    // The format matters, since QImage's == finds images of different formats unequal. The host's
    // 320 x 120 at ratio 1.25 needs 400 x 150 device pixels.
    QImage image(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)),
                 QImage::Format_RGB32);
    // Set before the painter opens on the image, so that everything below is given in logical
    // pixels and scaled by the painter.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(), size), toQColor(hostBack));
    // Places and sizes go to whole logical pixels, halves to the even neighbour: a left of 40.5
    // becomes 40, one of 91.5 becomes 92, and a top of 12.25 becomes 12.
    const QRectF area(std::nearbyint(label.left()), std::nearbyint(label.top()),
                      std::nearbyint(label.width()), std::nearbyint(label.height()));
    if (!label.transparent()) painter.fillRect(area, toQColor(label.backColor()));
    // Font, colour and text are read from the label and not from the case, so the expected picture
    // follows whatever the case's change did.
    painter.setFont(label.font());
    painter.setPen(toQColor(label.foreColor()));
    // Wrapping anywhere lets a line break between any two characters, without a blank. What still
    // does not fit is cut at the area, because Qt::TextDontClip is not given.
    const int wrap = wrapped ? int(Qt::TextWrapAnywhere) : 0;
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | wrap, label.text());
    return image;
}

class LabelText : public testing::TestWithParam<double> {};

TEST_P(LabelText, ShowsTheCaptionAsDrawTextPaintsIt) {
    const double ratio = GetParam();
    for (const LabelCase& c : labelCases) {
        // A new host for each case, so nothing painted for one label can reach the next.
        ControlHost host;
        host.setBackColor(hostBack);
        host.resize(320, 120);
        Label& label = host.addLabel(c.text, c.left, c.top, c.box.width(), c.box.height());
        label.setFont(lessonFont(c.points, c.bold));
        label.setForeColor(white);
        if (c.back) label.setBackColor(*c.back);
        label.setAutoSize(c.box.isEmpty());
        if (c.change) {
            // This picture is thrown away. It makes the label paint its old text or font once, so
            // that anything it kept from that paint would show in the comparison below.
            renderAt(host, ratio);
            c.change(label);
        }
        EXPECT_EQ(renderAt(host, ratio), drawnText(label, host.size(), ratio, !c.box.isEmpty()))
            << c.name << " at ratio " << ratio;
    }
}

// The broken ratios put label edges between device pixels: a left of 30 at 1.25 lies at 37.5.
INSTANTIATE_TEST_SUITE_P(Ratios, LabelText, testing::Values(1.0, 1.25, 1.5, 2.0, 3.0));

} // namespace
