// A text box painted from the copies kept of it, and its panel, show the pixels that the box
// and the style draw, over any background and at every ratio; a copy serves only for the same
// text over the same pixels beneath.
#include "backdrop_copies.h"
#include "control_host.h"
#include "lesson_font.h"
#include "pixels.h"
#include "text_inputs.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace lessons;

namespace {

class BackdropCopyPixels : public testing::TestWithParam<double> {};

TEST_P(BackdropCopyPixels, TextBoxesShowTheStylesOwnPanelOverAnyBackground) {
    const double ratio = GetParam();
    ControlHost host;
    host.resize(220, 120);
    host.setBackColor(0xC0FFFF);
    // Lines for the panels' corners to lie over.
    host.addLine(0, 30, 220, 30, 0x008000, 2);
    host.addLine(61, 0, 61, 120, black, 1);
    host.addLine(10, 100, 200, 20, red, 3);
    TextBox box(host, QRect(0, 0, 41, 28), QStringLiteral("80"));
    box.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box.setFont(lessonFont(20.25));
    const QPoint places[] = {{0, 17}, {45, 17}, {50, 16}, {0, 17}, {45, 17},
                             {21, 45}, {45, 17}, {0, 17}, {0, 17}};
    const char* texts[] = {"0", "45", "100", "0", "45", "7", "45", "9", "0"};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        box.move(places[i]);
        box.setText(QString::fromLatin1(texts[i]));
        const QImage expected = renderDirectly(host, ratio);
        for (int paint = 0; paint < 3; ++paint)
            EXPECT_TRUE(renderAt(host, ratio) == expected)
                << "at " << places[i].x() << "," << places[i].y() << ", paint " << paint;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, BackdropCopyPixels, testing::Values(1.0, 1.25, 1.5, 2.0, 3.0));

// Drawn the first time and whenever a pixel that shows through differs; copied otherwise.
TEST(BackdropCopies, ACopyServesOnlyOverTheSamePixels) {
    QImage target(100, 60, QImage::Format_RGB32);
    target.setDevicePixelRatio(2);
    BackdropCopies copies;
    int drawn = 0;
    const QRect area(10, 10, 30, 20);
    auto paint = [&] {
        QPainter painter(&target);
        copies.paint(painter, area, {area.width(), area.height()}, [&](QPainter& p) {
            ++drawn;
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        });
    };
    target.fill(Qt::black);
    paint();
    const int learnt = drawn;
    EXPECT_GE(learnt, 1);
    const QImage first = target;
    target.fill(Qt::black);
    paint();
    EXPECT_EQ(drawn, learnt) << "the same pixels beneath: copied";
    EXPECT_TRUE(target == first);
    // A corner, where the rounding shows what lies beneath, over another colour.
    target.fill(Qt::black);
    target.setPixel(20, 20, qRgb(0, 0, 255));
    paint();
    EXPECT_EQ(drawn, learnt + 1) << "another pixel beneath in a corner: drawn";
    // The middle, which the panel hides whatever lies beneath.
    target.fill(Qt::black);
    target.setPixel(50, 40, qRgb(0, 0, 255));
    paint();
    EXPECT_EQ(drawn, learnt + 1) << "another pixel beneath the opaque middle: copied";
}

} // namespace
