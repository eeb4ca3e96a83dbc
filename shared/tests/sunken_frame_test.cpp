// The frame around a picture box paints from its kept copy the pixels of a plain sunken
// panel frame, wherever it lies and at every ratio, and a change of its colours shows.
#include "pixels.h"
#include "sunken_frame.h"

#include <QFrame>
#include <gtest/gtest.h>

using namespace lessons;

namespace {

class SunkenFramePixels : public testing::TestWithParam<double> {};

TEST_P(SunkenFramePixels, ShowsWhatAPlainSunkenPanelShows) {
    const double ratio = GetParam();
    // Places that lie on whole device pixels at some ratios and between them at others.
    for (const QRect place : {QRect(8, 8, 120, 90), QRect(11, 7, 97, 61), QRect(0, 0, 33, 21)}) {
        for (int width : {1, 2, 3}) {
            QWidget plainWindow, keptWindow;
            for (QWidget* w : {&plainWindow, &keptWindow})
                w->resize(160, 120);
            QFrame plain(&plainWindow);
            plain.setFrameStyle(QFrame::Panel | QFrame::Sunken);
            plain.setLineWidth(width);
            plain.setGeometry(place);
            SunkenFrame kept(keptWindow, place, width);
            const QImage expected = renderAt(plainWindow, ratio);
            // The first paint draws the copy, the next ones paint from it.
            for (int paint = 0; paint < 2; ++paint)
                EXPECT_TRUE(renderAt(keptWindow, ratio) == expected)
                    << "at " << place.x() << "," << place.y() << ", width " << width;
            QPalette colours = plain.palette();
            colours.setColor(QPalette::Light, Qt::yellow);
            colours.setColor(QPalette::Dark, Qt::red);
            plain.setPalette(colours);
            kept.setPalette(colours);
            EXPECT_TRUE(renderAt(keptWindow, ratio) == renderAt(plainWindow, ratio))
                << "new colours at " << place.x() << "," << place.y() << ", width " << width;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, SunkenFramePixels, testing::Values(1.0, 1.25, 1.5, 2.0, 3.0));

} // namespace
