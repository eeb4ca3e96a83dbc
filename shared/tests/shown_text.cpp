/*
 * Judges whether a text box shows its whole text by measuring pixels. The box is rendered into an
 * image, its text is drawn alone into another, and the widths of the dark pixels in both are
 * compared. Both images come from the same white ground at the same ratio, so the widths can be
 * compared directly. The check by expected size looks at the font first, then repeats the
 * comparison at several ratios.
 */
#include "shown_text.h"

#include "fitting_line_edit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace lessons {

namespace {

// Antialiased edges of glyphs are grey; the frame of a box and its shadow are lighter.
constexpr int darkGray = 160;

QImage blankImage(QSizeF logical, double ratio) {
    QImage image(
        QSize(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio))),
        QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined pixels; unfilled, they could count as dark.
    image.fill(Qt::white);
    return image;
}

} // namespace

QRect darkExtent(const QImage& image, int ring) {
    // Starts null, and uniting with a null rectangle gives the other one, so an image without dark
    // pixels yields width 0.
    QRect extent;
    for (int y = ring; y < image.height() - ring; ++y)
        for (int x = ring; x < image.width() - ring; ++x)
            if (qGray(image.pixel(x, y)) < darkGray) extent |= QRect(x, y, 1, 1);
    return extent;
}

QImage drawnBox(QLineEdit& box, double ratio) {
    QImage image = blankImage(box.size(), ratio);
    box.render(&image);
    return image;
}

int glyphWidth(const QString& text, const QFont& font, double ratio) {
    const QFontMetricsF metrics(font);
    // One font height of room on each side keeps overhanging glyphs from being cut: an advance of
    // 40 and a height of 16 give an image of 72 by 48.
    const double margin = metrics.height();
    QImage image =
        blankImage(QSizeF(metrics.horizontalAdvance(text) + 2 * margin, 3 * margin), ratio);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(margin, margin + metrics.ascent()), text);
    painter.end();
    return darkExtent(image, 0).width();
}

::testing::AssertionResult showsWholeText(QLineEdit& box, double ratio) {
    if (box.hasFocus()) return ::testing::AssertionFailure() << "the caret would count as text";
    // The ring is one logical pixel rounded up to device pixels: 1 at ratio 1, and 2 at ratios 1.5
    // and 2.
    const QRect shown = darkExtent(drawnBox(box, ratio), int(std::ceil(ratio)));
    const int whole = glyphWidth(box.displayText(), box.font(), ratio);
    // Glyphs at another fraction of a device pixel may come out one pixel wider or narrower.
    if (std::abs(shown.width() - whole) <= 1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "‹" << box.displayText().toStdString() << "› in a box " << box.width() << "×"
           << box.height() << " at " << box.font().pixelSize() << " px, ratio " << ratio
           << ": glyphs " << shown.width() << " device pixels wide from x " << shown.left()
           << ", the whole text " << whole;
}

void expectDrawnWhole(QLineEdit& box, int designPixels, DrawnSize size) {
    switch (size) {
    case DrawnSize::design:
        EXPECT_EQ(box.font().pixelSize(), designPixels);
        break;
    case DrawnSize::smaller:
        EXPECT_LT(box.font().pixelSize(), designPixels);
        break;
    case DrawnSize::fitted:
        EXPECT_LE(box.font().pixelSize(), designPixels);
        break;
    case DrawnSize::smallest:
        EXPECT_EQ(box.font().pixelSize(), FittingLineEdit::smallestPixelSize);
        return;
    }
    for (double ratio : {1.0, 1.5, 2.0})
        EXPECT_TRUE(showsWholeText(box, ratio));
}

} // namespace lessons
