// A sliding lesson at any window size: its pictures drawn again from the lesson at the zoom's
// ratio, in the palette's colours only, the buttons acting as at the design size, the window
// widened by its panels kept on the screen, and the picture's default name.
#include "lesson_shell_test.h"
#include "overlap_board_drawing.h"
#include "window_driver.h"
#include "zooming.h"

namespace lessons::overlap {

namespace {

void zoomTo(WindowDriver& driver, double zoom) {
    resizeToZoom(driver.window, zoom);
}

// The board, the graph and the table with a few steps drawn, as fresh surfaces at a ratio.
struct FreshPictures {
    FreshPictures(const WindowDriver& driver, double ratio)
        : board(driver.c.kokuban.surface.width(), boardHeight, ratio, boardBack),
          graph(graphWidth, graphHeight, ratio, graphBack),
          table(tableWidth, tableHeight, ratio, tableBack) {
        const OverlapLesson& lesson = driver.window.lesson();
        renderBoard(board, lesson.scenario(), lesson.movingX(), lesson.gridShown());
        renderGraph(graph, lesson.scenario().graphScale(), lesson.graphPicture());
        renderTable(table, lesson.tablePrints());
    }
    PictureSurface board, graph, table;
};

} // namespace

TEST_P(LessonShell, ZoomedPicturesAreTheLessonDrawnAgainAtTheZoomsRatio) {
    for (double zoom : {1.5, 2.0, 3.0, 4.0}) {
        SCOPED_TRACE(zoom);
        WindowDriver driver(GetParam().scenario());
        auto& c = driver.c;
        for (CheckBox* box : {&c.check1, &c.check2, &c.check3})
            driver.click(*box);
        driver.forward(9);
        driver.back(3);
        const QImage board = c.kokuban.surface.image(), graph = c.gamen.surface.image(),
                     table = c.hyo.surface.image();
        zoomTo(driver, zoom);
        {
            const FreshPictures fresh(driver, zoom);
            EXPECT_EQ(c.kokuban.surface.image(), fresh.board.image());
            EXPECT_EQ(c.gamen.surface.image(), fresh.graph.image());
            EXPECT_EQ(c.hyo.surface.image(), fresh.table.image());
        }
        // Back at the design size the pictures are those the steps drew there.
        zoomTo(driver, 1);
        EXPECT_EQ(c.kokuban.surface.image(), board);
        EXPECT_EQ(c.gamen.surface.image(), graph);
        EXPECT_EQ(c.hyo.surface.image(), table);
        // Steps on the pictures made anew draw what they draw at the design size; a column
        // taken back leaves nothing of its texts, not even an edge.
        zoomTo(driver, zoom);
        driver.forward(2);
        driver.back(4);
        const FreshPictures fresh(driver, zoom);
        EXPECT_EQ(c.kokuban.surface.image(), fresh.board.image());
        EXPECT_EQ(c.gamen.surface.image(), fresh.graph.image());
        EXPECT_EQ(c.hyo.surface.image(), fresh.table.image());
        EXPECT_EQ(coloursIn(c.hyo.surface.image()), (std::set<Color>{tableBack, black}));
    }
}

TEST_P(LessonShell, ButtonsAndBoxesActAtAnyZoomAsAtTheDesignSize) {
    WindowDriver driver(GetParam().scenario());
    auto& c = driver.c;
    zoomTo(driver, 2);
    const int start = driver.lesson().movingX();
    QTest::mouseClick(&c.susumu, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(driver.lesson().movingX(), start + driver.scenario().stepSize());
    // グラフ widens the design, and the window grows to it at the zoom.
    const QSize design = driver.window.designSize();
    QTest::mouseClick(&c.check2, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_GT(driver.window.designSize().width(), design.width());
    EXPECT_EQ(driver.window.size(), driver.window.designSize() * 2);
    const QRect designed = driver.window.zoomLayout().designGeometry(c.gamen.outer());
    EXPECT_EQ(c.gamen.outer().geometry(), QRect(designed.topLeft() * 2, designed.size() * 2));
}

TEST_P(LessonShell, TheWindowWidenedByItsPanelsStaysOnTheScreen) {
    WindowDriver driver(GetParam().scenario());
    driver.window.keepOnScreen();
    const QSize free = driver.window.screen()->availableGeometry().size();
    for (CheckBox* box : {&driver.c.check2, &driver.c.check3})
        driver.click(*box);
    QCoreApplication::processEvents();
    EXPECT_LE(driver.window.width(), free.width() - 16);
    EXPECT_LE(driver.window.height(), free.height() - 39);
    EXPECT_NEAR(driver.window.zoom(),
                std::min(1.0, fittingZoom(driver.window.designSize(), 1, free)), 0.002);
}

TEST_P(LessonShell, ThePictureIsNamedAfterTheLessonAndX) {
    WindowDriver driver(GetParam().scenario());
    EXPECT_EQ(driver.window.pictureName(), QStringLiteral("関数の利用_x0.0"));
    driver.forward(3);
    EXPECT_EQ(driver.window.pictureName(),
              QStringLiteral("関数の利用_x") + driver.lesson().text1().trimmed());
    EXPECT_TRUE(driver.window.pictureName().endsWith(QStringLiteral("1.5")));
}

TEST_P(LessonShell, TheCopiedPictureIsTheBoardDrawnAgainAtTwiceTheDesignSize) {
    WindowDriver driver(GetParam().scenario());
    driver.forward(5);
    const QImage copied = driver.window.lessonImage(2);
    EXPECT_EQ(copied.size(), driver.window.designSize() * 2);
    const FreshPictures fresh(driver, 2);
    const QPoint corner = driver.c.kokuban.geometry().topLeft() * 2;
    // The labels, lines and the picture of ℓ lie above the board.
    QRegion above;
    const OverlapWindow& w = driver.window;
    for (int i = 0; i < 9; ++i)
        above +=
            QRectF(w.label4(i).left(), w.label4(i).top(), w.label4(i).width(), w.label4(i).height())
                .toAlignedRect();
    for (int i = 0; i < int(driver.scenario().boardLabels().size()); ++i) {
        const Label& l = w.scenarioLabel(i);
        above += QRectF(l.left(), l.top(), l.width(), l.height()).toAlignedRect();
    }
    for (const LineControl* l : {&w.line1(), &w.line5()})
        above += QRectF(QPointF(l->x1(), l->y1()), QPointF(l->x2(), l->y2()))
                     .normalized()
                     .adjusted(-4, -4, 4, 4)
                     .toAlignedRect();
    above += QRect(QPointF(w.image1().left(), w.image1().top()).toPoint(), w.image1().size());
    int compared = 0;
    for (int y = 0; y < fresh.board.image().height(); y += 3)
        for (int x = 0; x < fresh.board.image().width(); x += 3) {
            if (above.contains(QPoint(x / 2, y / 2))) continue;
            ++compared;
            ASSERT_EQ(ShownColor{colorAt(copied, corner.x() + x, corner.y() + y)},
                      ShownColor{colorAt(fresh.board.image(), x, y)})
                << x << ", " << y;
        }
    EXPECT_GT(compared, 10000);
    EXPECT_EQ(driver.window.zoom(), 1);
}

} // namespace lessons::overlap
