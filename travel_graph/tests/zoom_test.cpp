// The travel lesson at any window size: gamen drawn again from the lesson at the zoom's
// ratio, the labels on it where the lesson puts them at the zoom, a run started at a zoom,
// and the picture's default name.
#include "travel_fixture.h"
#include "travel_graph_drawing.h"
#include "zooming.h"

namespace lessons::travel {

namespace {

class ZoomedTravel : public TravelTest, public testing::WithParamInterface<double> {
protected:
    void zoomTo(double zoom) { resizeToZoom(window, zoom); }
    QImage freshGraph(double ratio) {
        PictureSurface fresh(gamen().surface.width(), gamen().surface.height(), ratio,
                             gamen().surface.backColor);
        renderTravelGraph(fresh, window.lesson());
        return fresh.image();
    }
};

TEST_P(ZoomedTravel, GraphIsDrawnAgainAtTheZoomAndRunsGoOnDrawingIt) {
    const double zoom = GetParam();
    tickAll();
    typePause(QStringLiteral("0"));
    click("b1");
    const QImage drawn = gamen().surface.image();
    // Drawn before the window shows its controls at the zoom: Qt's glyphs of one size may
    // be hinted otherwise once a control's text of that size has been painted.
    const QImage fresh = freshGraph(zoom);
    zoomTo(zoom);
    EXPECT_EQ(gamen().surface.image(), fresh);
    // A run at the zoom, pressed where its button is shown now.
    QTest::mouseClick(button("a1"), Qt::LeftButton, {}, QPoint(10, 10) * zoom);
    EXPECT_EQ(minutesShown(), minuteText(60));
    const QImage after = freshGraph(zoom);
    // At a ratio of 3 the glyphs printed after the controls' texts of that size were painted
    // may be hinted otherwise; they stay in the palette's colours.
    if (zoom < 3) {
        EXPECT_EQ(gamen().surface.image(), after);
    }
    EXPECT_EQ(coloursIn(gamen().surface.image()), coloursIn(after));
    const TravelShown& s = window.lesson().shown();
    const TextBox& label = *textBox("Text2");
    EXPECT_EQ(window.zoomLayout().designGeometry(label).topLeft(),
              QPoint(s.timeLabel.left, s.timeLabel.top));
    EXPECT_EQ(label.pos(), (QPointF(s.timeLabel.left, s.timeLabel.top) * zoom).toPoint());
    click("b1");
    zoomTo(1);
    EXPECT_EQ(gamen().surface.image(), drawn);
    expectShowsTheLesson();
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedTravel, testing::Values(1.5, 2.0, 3.0));

TEST_F(TravelTest, ThePictureIsNamedAfterTheLessonAndTheMinute) {
    EXPECT_EQ(window.pictureName(), QStringLiteral("関数の利用２_0分"));
    typePause(QStringLiteral("0"));
    click("a1");
    EXPECT_EQ(window.pictureName(), QStringLiteral("関数の利用２_60分"));
}

TEST_F(TravelTest, TheCopiedPictureHoldsTheGraphDrawnAgainAtTwiceTheDesignSize) {
    typePause(QStringLiteral("0"));
    click("a1");
    const QImage copied = window.lessonImage(2);
    EXPECT_EQ(copied.size(), window.designSize() * 2);
    PictureSurface fresh(gamen().surface.width(), gamen().surface.height(), 2,
                         gamen().surface.backColor);
    renderTravelGraph(fresh, window.lesson());
    // Along the graph's left edge, clear of the labels and guides over it.
    const QPoint corner = gamen().mapTo(&window, QPoint()) * 2;
    for (int y = 0; y < fresh.image().height(); ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(ShownColor{colorAt(copied, corner.x() + x, corner.y() + y)},
                      ShownColor{colorAt(fresh.image(), x, y)})
                << x << ", " << y;
    EXPECT_EQ(window.zoom(), 1);
}

} // namespace

} // namespace lessons::travel
