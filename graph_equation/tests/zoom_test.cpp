// The graph explorer at any window size: the plane drawn again from the lesson at the zoom's
// ratio, a drag of the plane following the pointer as at the design size, the size buttons'
// fonts at the zoom, and the picture's default name.
#include "graph_driver.h"
#include "lesson_font.h"
#include "plane_picture.h"
#include "zooming.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace lessons::graph_equation {

namespace {

void zoomTo(GraphDriver& driver, double zoom) {
    resizeToZoom(driver.window, zoom);
}

QImage freshPlane(const GraphDriver& driver, double ratio) {
    PictureSurface fresh(driver.plane().width(), driver.plane().height(), ratio,
                         driver.plane().backColor);
    renderPlanePicture(fresh, driver.state());
    return fresh.image();
}

class ZoomedPlane : public testing::TestWithParam<double> {};

TEST_P(ZoomedPlane, IsDrawnAgainAtTheZoomAndADragFollowsThePointer) {
    const double zoom = GetParam();
    GraphDriver atDesign, zoomed;
    for (GraphDriver* d : {&atDesign, &zoomed})
        d->drawLine(QStringLiteral("1"), QStringLiteral("2"));
    const QImage fresh = freshPlane(zoomed, zoom);
    zoomTo(zoomed, zoom);
    EXPECT_EQ(zoomed.plane().image(), fresh);
    // The same drag, in the widget pixels of each size.
    atDesign.press({100, 100});
    atDesign.drag({160, 130});
    atDesign.release({160, 130});
    zoomed.press(QPointF(100, 100) * zoom);
    zoomed.drag(QPointF(160, 130) * zoom);
    zoomed.release(QPointF(160, 130) * zoom);
    EXPECT_EQ(zoomed.state().originX, atDesign.state().originX);
    EXPECT_EQ(zoomed.state().originY, atDesign.state().originY);
    EXPECT_NE(zoomed.state().originX, 300);
    const QImage after = freshPlane(zoomed, zoom);
    if (zoom < 3) {
        EXPECT_EQ(zoomed.plane().image(), after);
    }
    // A size button: the lesson's font for the chosen size, at the zoom.
    zoomed.click(zoomed.command3[2]);
    EXPECT_EQ(QFontInfo(zoomed.command3[2]->font()).pixelSize(),
              std::lround(lessonFont(20, true).pixelSize() * zoom));
    EXPECT_EQ(QFontInfo(zoomed.command3[1]->font()).pixelSize(),
              std::lround(lessonFont(12).pixelSize() * zoom));
    zoomTo(zoomed, 1);
    EXPECT_EQ(zoomed.plane().image(), freshPlane(zoomed, 1));
    EXPECT_EQ(zoomed.command3[2]->font(), lessonFont(20, true));
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedPlane, testing::Values(1.5, 2.0, 3.0));

TEST(GraphPicture, IsNamedAfterTheLessonAndTheLinesAAndB) {
    GraphDriver driver;
    driver.drawLine(QStringLiteral("-2"), QStringLiteral(".5"));
    EXPECT_EQ(driver.window.pictureName(), QStringLiteral("関数のグラフと方程式_a-2_b.5"));
    // Whatever is typed, the name holds only the numbers read from it.
    driver.erase(driver.text1[0]);
    driver.type(driver.text1[0], QStringLiteral("3/x"));
    EXPECT_EQ(driver.window.pictureName(), QStringLiteral("関数のグラフと方程式_a3_b.5"));
}

TEST(GraphPicture, TheCopyHoldsThePlaneDrawnAgainAtTwiceTheDesignSize) {
    GraphDriver driver;
    driver.drawLine(QStringLiteral("0"), QStringLiteral("-3"));
    const QImage copied = driver.window.lessonImage(2);
    EXPECT_EQ(copied.size(), driver.window.designSize() * 2);
    const QImage fresh = freshPlane(driver, 2);
    const QPoint corner = driver.picture1->geometry().topLeft() * 2;
    // The plane above the x axis, which the red line line1 at y = -3 does not reach.
    for (int y = 8; y < fresh.height() / 2 - 8; y += 2)
        for (int x = 0; x < fresh.width(); x += 2)
            ASSERT_EQ(ShownColor{colorAt(copied, corner.x() + x, corner.y() + y)},
                      ShownColor{colorAt(fresh, x, y)})
                << x << ", " << y;
}

} // namespace

} // namespace lessons::graph_equation
