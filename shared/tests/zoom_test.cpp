// A lesson window at any size: the controls at design × zoom, centred, fonts and pictures
// made anew at the zoom, the pointer read in design pixels, the zoom keys, the start on a
// small screen, and the lesson's picture copied and saved.
#include "buttons.h"
#include "fake_event_clock.h"
#include "form_window.h"
#include "lesson_font.h"
#include "lesson_picture.h"
#include "lesson_style.h"
#include "picture_box.h"
#include "pixels.h"
#include "text_inputs.h"
#include "view_keys.h"
#include "wait_depth.h"
#include "zooming.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <set>

using namespace lessons;

namespace {

constexpr Color olive = 0x008080;
constexpr Color paper = 0xC0FFFF;

// A picture of a few palette colours, drawn the same at any ratio from its "model".
void drawModel(PictureSurface& s) {
    s.cls();
    s.line({10, 10}, {150, 70}, Pen{black, 3});
    s.line({20, 90}, {150, 90}, Pen{0x0000FF, 1});
    s.circle({60, 50}, 20, Pen{0xFF0000, 2}, Color(0x00FFFF));
    s.printAt({90, 20}, QStringLiteral("χ = 6"), TextStyle{black, 14.25, true});
}

// A small lesson: a button, a frame holding an option button, a text box, and a bordered
// picture box holding a text box, with labels over the window and the picture.
struct SmallLesson {
    SmallLesson() : window(QStringLiteral("小さな授業"), olive) {
        window.setClientSize(400, 300);
        button = new CommandButton(window, QStringLiteral("進む"), QRect(10, 20, 80, 30), 0x00FFFF);
        button->setFont(lessonFont(12));
        frame = new Frame(window, QStringLiteral("枠"), QRect(10, 60, 120, 80));
        frame->setFont(lessonFont(18));
        option = new QRadioButton(QStringLiteral("選ぶ"), frame);
        option->setGeometry(8, 30, 100, 25);
        text = new TextBox(window, QRect(10, 150, 80, 30), QStringLiteral("12"));
        text->setFont(lessonFont(18));
        box = new PictureBox(window, QRect(200, 20, 164, 104), paper, 2);
        box->setObjectName(QStringLiteral("box"));
        drawModel(box->surface);
        box->drawFromModel = [this](PictureSurface& s) {
            ++draws;
            drawModel(s);
        };
        label = &window.addLabel(QStringLiteral("ラベル"), 150, 200);
        label->setFont(lessonFont(18));
        label->setAutoSize(true);
        label->setBackColor(0xFFFFFF);
        addViewKeys(window);
    }

    FormWindow window;
    CommandButton* button;
    Frame* frame;
    QRadioButton* option;
    TextBox* text;
    PictureBox* box;
    Label* label;
    int draws = 0;
};

QRect scaled(QRect r, double s, QPoint by = {}) {
    const auto at = [s](int v) { return int(std::lround(v * s)); };
    return QRect(QPoint(at(r.left()), at(r.top())) + by,
                 QPoint(at(r.left() + r.width()) - 1, at(r.top() + r.height()) - 1) + by);
}

int pixelSize(const QWidget& w) {
    return QFontInfo(w.font()).pixelSize();
}

// The sizes of a window and the zoom and centring offset they give the lesson of 400 × 300.
struct SizeCase {
    QSize window;
    double zoom;
    QPoint offset;
};

class ResizedWindow : public testing::TestWithParam<SizeCase> {};

TEST_P(ResizedWindow, PlacesEveryControlAtDesignTimesZoomAroundTheCentre) {
    const SizeCase c = GetParam();
    SmallLesson lesson;
    lesson.window.show();
    lesson.window.resize(c.window);
    QCoreApplication::processEvents();
    ASSERT_EQ(lesson.window.size(), c.window);
    EXPECT_DOUBLE_EQ(lesson.window.zoom(), c.zoom);
    EXPECT_EQ(lesson.window.zoomOffset().toPoint(), c.offset);
    EXPECT_EQ(lesson.button->geometry(), scaled({10, 20, 80, 30}, c.zoom, c.offset));
    EXPECT_EQ(lesson.frame->geometry(), scaled({10, 60, 120, 80}, c.zoom, c.offset));
    // Within a frame or a box a control is scaled from the corner of its holder.
    EXPECT_EQ(lesson.option->geometry(), scaled({8, 30, 100, 25}, c.zoom));
    EXPECT_EQ(lesson.box->outer().geometry(), scaled({200, 20, 164, 104}, c.zoom, c.offset));
    EXPECT_EQ(lesson.box->geometry(), scaled({2, 2, 160, 100}, c.zoom));
    EXPECT_EQ(pixelSize(*lesson.button), std::lround(16 * c.zoom));
    // The button's coloured face has a border 2 pixels wide in the design.
    EXPECT_TRUE(lesson.button->styleSheet().contains(
        QStringLiteral("border: %1px outset").arg(std::max(1L, std::lround(2 * c.zoom)))));
    EXPECT_EQ(pixelSize(*lesson.frame), std::lround(24 * c.zoom));
    EXPECT_EQ(lesson.text->designFont().pixelSize(), std::lround(24 * c.zoom));
    // The lesson's own places stay its design.
    EXPECT_EQ(lesson.window.zoomLayout().designGeometry(*lesson.button), QRect(10, 20, 80, 30));
    EXPECT_EQ(lesson.box->zoom(), c.zoom);
    EXPECT_EQ(lesson.box->surface.devicePixelRatio(), lesson.box->devicePixelRatioF() * c.zoom);

    // Back at the design size everything is where the lesson put it.
    lesson.window.resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(lesson.window.zoom(), 1);
    EXPECT_EQ(lesson.button->geometry(), QRect(10, 20, 80, 30));
    EXPECT_EQ(lesson.option->geometry(), QRect(8, 30, 100, 25));
    EXPECT_EQ(pixelSize(*lesson.button), 16);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizedWindow,
                         testing::Values(SizeCase{{800, 600}, 2, {0, 0}},
                                         SizeCase{{1000, 600}, 2, {100, 0}},
                                         SizeCase{{600, 600}, 1.5, {0, 75}},
                                         SizeCase{{200, 300}, 0.5, {0, 75}},
                                         SizeCase{{1200, 900}, 3, {0, 0}}));

// At the design size what lies beyond the client area's edges is out of sight; in a wider
// window the lesson is centred and the margin shows the window's background only.
TEST(Zoom, WhatLiesBeyondTheDesignsEdgesStaysHidden) {
    SmallLesson lesson;
    auto* across =
        new CommandButton(lesson.window, QStringLiteral("端"), QRect(380, 250, 60, 30), 0x0000FF);
    auto* beyond =
        new CommandButton(lesson.window, QStringLiteral("外"), QRect(420, 20, 60, 30), 0x0000FF);
    Label& outside = lesson.window.addLabel(QStringLiteral("外"), 410, 100, 40, 40);
    outside.setBackColor(0xFFFFFF);
    lesson.window.show();
    lesson.window.resize(1000, 600);
    QCoreApplication::processEvents();
    ASSERT_EQ(lesson.window.zoomOffset(), QPointF(100, 0));
    const QImage shown = renderAt(lesson.window, 1);
    for (int y = 0; y < 600; y += 5)
        for (int x = 900; x < 1000; x += 5)
            ASSERT_EQ(ShownColor{colorAt(shown, x, y)}, ShownColor{olive}) << x << ", " << y;
    EXPECT_EQ(ShownColor{colorAt(shown, 100 + 2 * 385, 2 * 265)}, ShownColor{0x0000FF});
    EXPECT_FALSE(across->mask().isEmpty());
    EXPECT_TRUE(beyond->isVisible());
    // A click in the margin reaches no control there.
    bool clicked = false;
    beyond->onClick = [&] { clicked = true; };
    QTest::mouseClick(&lesson.window, Qt::LeftButton, {}, QPoint(950, 70));
    EXPECT_FALSE(clicked);
}

TEST(Zoom, StyleSheetLengthsGrowWithTheZoom) {
    EXPECT_EQ(zoomedStyleSheet(QStringLiteral("a { border: 2px solid; margin: 1.5px; }"), 3),
              QStringLiteral("a { border: 6px solid; margin: 5px; }"));
    EXPECT_EQ(zoomedStyleSheet(QStringLiteral("b { border: 1px }"), 0.25),
              QStringLiteral("b { border: 1px }"));
    EXPECT_EQ(zoomedStyleSheet(QStringLiteral("c { border: 2px }"), 1),
              QStringLiteral("c { border: 2px }"));
}

TEST(Zoom, ALessonPlacingOrSizingAControlWhileZoomedGivesItsDesign) {
    SmallLesson lesson;
    lesson.window.show();
    lesson.window.resize(800, 600);
    QCoreApplication::processEvents();
    lesson.button->move(30, 40);
    EXPECT_EQ(lesson.button->geometry(), QRect(60, 80, 160, 60));
    // A design place that is where the control is shown now, which no move event tells.
    moveDesign(*lesson.button, QPoint(60, 80));
    EXPECT_EQ(lesson.button->geometry(), QRect(120, 160, 160, 60));
    moveDesign(*lesson.button, QPoint(30, 40));
    setDesignFont(*lesson.button, lessonFont(24));
    EXPECT_EQ(pixelSize(*lesson.button), 64);
    lesson.window.resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(lesson.button->geometry(), QRect(30, 40, 80, 30));
    EXPECT_EQ(pixelSize(*lesson.button), 32);
}

// A combo box's text field keeps its share of the box at any zoom: with the arrow button
// at its design width, the speed "100" of a lesson made smaller would show as "0".
TEST(Zoom, AComboBoxsTextFieldKeepsItsShareOfTheBox) {
    FormWindow window(QStringLiteral("t"), olive);
    window.setClientSize(400, 300);
    auto* combo = new ComboBox(window, QRect(10, 200, 49, 21),
                               {QStringLiteral("10"), QStringLiteral("100")}, QStringLiteral("100"));
    combo->setFont(lessonFont(9.75));
    window.show();
    QCoreApplication::processEvents();
    const QRect design = combo->lineEdit()->geometry();
    for (const SizeCase& c : {SizeCase{{200, 150}, 0.5, {}}, SizeCase{{600, 450}, 1.5, {}},
                              SizeCase{{800, 600}, 2, {}}}) {
        window.resize(c.window);
        QCoreApplication::processEvents();
        ASSERT_DOUBLE_EQ(window.zoom(), c.zoom);
        const QRect field = combo->lineEdit()->geometry(), expected = scaled(design, c.zoom);
        for (auto [got, want] : {std::pair{field.left(), expected.left()},
                                 {field.right(), expected.right()},
                                 {field.top(), expected.top()},
                                 {field.bottom(), expected.bottom()}})
            EXPECT_NEAR(got, want, 1) << "zoom " << c.zoom << ": " << field.x() << ","
                                      << field.y() << " " << field.width() << "x" << field.height();
    }
}

TEST(Zoom, OverlayControlsAndTheFocusFramePaintAtTheZoom) {
    SmallLesson lesson;
    lesson.window.show();
    lesson.window.resize(800, 600);
    QCoreApplication::processEvents();
    const QImage shown = renderAt(lesson.window, 1);
    // The label's white background from (150, 200), twice as far and as large.
    EXPECT_EQ(ShownColor{colorAt(shown, 301, 401)}, ShownColor{0xFFFFFF});
    EXPECT_EQ(ShownColor{colorAt(shown, 298, 401)}, ShownColor{olive});
    EXPECT_EQ(LessonStyle::focusFrameWidthAt(lesson.window.zoom()), 4);
}

// The picture after a resize is the picture drawn anew at the ratio of the zoom, shown one
// image pixel to a device pixel: palette colours only, lines whole device pixels wide.
class ZoomedPicture : public testing::TestWithParam<double> {};

TEST_P(ZoomedPicture, IsDrawnAgainAtTheNewRatioNotMagnified) {
    const double zoom = GetParam();
    SmallLesson lesson;
    lesson.window.show();
    lesson.window.resize(int(400 * zoom), int(300 * zoom));
    QCoreApplication::processEvents();
    ASSERT_EQ(lesson.window.zoom(), zoom);
    const double ratio = lesson.box->devicePixelRatioF() * zoom;
    PictureSurface fresh(160, 100, ratio, paper);
    drawModel(fresh);
    EXPECT_EQ(lesson.box->surface.image(), fresh.image());
    EXPECT_GE(lesson.draws, 1);

    // At the screen's ratio, as the box is painted on the screen.
    const QImage shown = renderAt(*lesson.box, lesson.box->devicePixelRatioF());
    EXPECT_EQ(shown.size(), fresh.image().size());
    for (Color c : coloursIn(shown))
        EXPECT_TRUE(std::set<Color>({paper, black, 0x0000FF, 0xFF0000, 0x00FFFF}).contains(c))
            << ShownColor{c};
    // The blue line of one design pixel is as many whole device rows as drawn afresh.
    int rows = 0, freshRows = 0;
    for (int y = 0; y < shown.height(); ++y) {
        rows += colorAt(shown, int(100 * ratio), y) == 0x0000FF;
        freshRows += colorAt(fresh.image(), int(100 * ratio), y) == 0x0000FF;
    }
    EXPECT_EQ(rows, freshRows);
    EXPECT_GE(rows, int(ratio));
}

INSTANTIATE_TEST_SUITE_P(Ratios, ZoomedPicture, testing::Values(1.5, 2.0, 3.0));

TEST(Zoom, ThePointerReachesThePictureInDesignPixels) {
    SmallLesson lesson;
    QPointF pressedAt, movedTo;
    lesson.box->onMouseDown = [&](auto, auto, QPointF at) { pressedAt = at; };
    lesson.box->onMouseMove = [&](auto, auto, QPointF at) { movedTo = at; };
    lesson.window.show();
    lesson.window.resize(1200, 900);
    QCoreApplication::processEvents();
    QTest::mousePress(lesson.box, Qt::LeftButton, {}, QPoint(150, 60));
    EXPECT_EQ(pressedAt, QPointF(50, 20));
    QTest::mouseMove(lesson.box, QPoint(300, 90));
    QCoreApplication::processEvents();
    EXPECT_EQ(movedTo, QPointF(100, 30));
    QTest::mouseRelease(lesson.box, Qt::LeftButton, {}, QPoint(300, 90));
}

TEST(Zoom, KeysMakeTheLessonLargerSmallerAndTheDesignSize) {
    SmallLesson lesson;
    lesson.window.show();
    QCoreApplication::processEvents();
    const struct {
        QKeyCombination key;
        QSize size;
    } presses[] = {{Qt::ControlModifier | Qt::Key_Equal, {500, 375}},
                   {Qt::ControlModifier | Qt::Key_Plus, {625, 469}},
                   {Qt::ControlModifier | Qt::Key_Minus, {500, 375}},
                   {Qt::ControlModifier | Qt::Key_Minus, {400, 300}},
                   {Qt::ControlModifier | Qt::Key_Minus, {320, 240}},
                   {Qt::ControlModifier | Qt::Key_0, {400, 300}}};
    for (const auto& press : presses) {
        QTest::keyClick(lesson.text, press.key.key(), press.key.keyboardModifiers());
        QCoreApplication::processEvents();
        EXPECT_EQ(lesson.window.size(), press.size);
        EXPECT_EQ(lesson.window.zoomOffset(), QPointF());
        EXPECT_EQ(lesson.button->width(), std::lround(80.0 * press.size.width() / 400));
    }
}

TEST(Zoom, MaximisedTheLessonFillsTheWindowAndTheKeysActWithin) {
    SmallLesson lesson;
    // A design of half the screen at a ratio of 2, where the screen is 400 × 300 pixels.
    lesson.window.setClientSize(200, 150);
    lesson.window.showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(lesson.window.isMaximized());
    const QSize full = lesson.window.size();
    const double fit = std::min(full.width() / 200.0, full.height() / 150.0);
    ASSERT_GT(fit, 1.25);
    EXPECT_DOUBLE_EQ(lesson.window.zoom(), fit);
    QTest::keyClick(&lesson.window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(lesson.window.size(), full);
    EXPECT_DOUBLE_EQ(lesson.window.zoom(), 1);
    EXPECT_EQ(lesson.window.zoomOffset(),
              QPointF((full.width() - 200) / 2, (full.height() - 150) / 2));
    QTest::keyClick(&lesson.window, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(lesson.window.zoom(), std::min(1.25, fit));
}

// A design of 900 × 650 client pixels with its frame, on screens of a ratio and free area.
struct ScreenCase {
    double ratio;
    QSize available;
    double zoom;
};

class StartOnScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(StartOnScreen, StartsAtTheDesignSizeOrSmallerToFit) {
    const ScreenCase c = GetParam();
    EXPECT_NEAR(startZoom({900, 650}, c.ratio, c.available), c.zoom, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Screens, StartOnScreen,
                         testing::Values(ScreenCase{1, {1920, 1040}, 1},
                                         ScreenCase{1, {916, 689}, 1},
                                         ScreenCase{1, {915, 689}, 899.0 / 900},
                                         ScreenCase{2, {1920, 1040}, 481.0 / 650},
                                         ScreenCase{1.5, {1920, 900}, (900 / 1.5 - 39) / 650},
                                         ScreenCase{1, {100, 100}, smallestZoom}));

TEST(Zoom, AWindowKeptOnItsScreenIsMadeSmallerWhenItsDesignGrows) {
    SmallLesson lesson;
    // A design that fits, also the screen of 400 × 300 pixels at a ratio of 2.
    lesson.window.setClientSize(200, 150);
    lesson.window.keepOnScreen();
    lesson.window.show();
    const QSize free = lesson.window.screen()->availableGeometry().size();
    lesson.window.setClientSize(free.width() * 2, 300);
    QCoreApplication::processEvents();
    const double fit = double(free.width() - 16) / (free.width() * 2);
    EXPECT_NEAR(lesson.window.zoom(), fit, 0.001);
    EXPECT_LE(lesson.window.width(), free.width());
    lesson.window.setClientSize(200, 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(lesson.window.size(), QSize(200, 150));
    EXPECT_EQ(lesson.window.zoom(), 1);
}

TEST(LessonPicture, IsTheLessonDrawnAgainAtTwiceTheDesignSize) {
    SmallLesson lesson;
    lesson.window.show();
    QCoreApplication::processEvents();
    QTest::keyClick(lesson.button, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    // Twice the design size, or the screen's ratio where that is more.
    const int scale = std::max(2, int(std::lround(lesson.window.devicePixelRatioF())));
    ASSERT_EQ(lesson.window.pictureScale(), scale);
    ASSERT_EQ(copied.size(), QSize(400, 300) * scale);
    // The picture is drawn anew at that ratio, not magnified.
    PictureSurface fresh(160, 100, scale, paper);
    drawModel(fresh);
    const QPoint corner(202 * scale, 22 * scale); // the box's inside at (202, 22)
    for (QPoint p : {QPoint(20, 20), QPoint(40, 180), QPoint(120, 100), QPoint(200, 60)})
        EXPECT_EQ(ShownColor{colorAt(copied, corner.x() + p.x(), corner.y() + p.y())},
                  ShownColor{colorAt(fresh.image(), p.x(), p.y())});
    // The button's face, and the window's background right of the picture box.
    EXPECT_EQ(ShownColor{colorAt(copied, 20 * scale, 40 * scale)}, ShownColor{0x00FFFF});
    EXPECT_EQ(ShownColor{colorAt(copied, 298 * scale + 1, 2 * scale)}, ShownColor{olive});
    // The window shows its lesson as before.
    EXPECT_EQ(lesson.window.zoom(), 1);
    EXPECT_EQ(lesson.box->surface.devicePixelRatio(), lesson.box->devicePixelRatioF());
    EXPECT_EQ(lesson.button->geometry(), QRect(10, 20, 80, 30));
}

// Prepared for full screen a moment after it is shown, the window shows what it showed, at
// the zoom and the ratio it had, and at the full screen zoom, where what was prepared serves,
// it shows the lesson as without it. The test screen of 800 x 600 is twice the design.
class PreparedLargeSizes : public testing::TestWithParam<double> {};

TEST_P(PreparedLargeSizes, LeaveTheWindowAsItWasShown) {
    const double ratio = GetParam();
    QImage unprepared;
    {
        SmallLesson plain;
        plain.window.show();
        QCoreApplication::processEvents();
        resizeToZoom(plain.window, 2);
        unprepared = renderAt(plain.window, ratio);
    }
    SmallLesson lesson;
    lesson.window.show();
    QCoreApplication::processEvents();
    const QImage before = renderAt(lesson.window, ratio);
    lesson.window.prepareLargeSizes();
    QCoreApplication::processEvents();
    EXPECT_TRUE(renderAt(lesson.window, ratio) == before);
    EXPECT_EQ(lesson.window.zoom(), 1);
    EXPECT_EQ(lesson.button->geometry(), QRect(10, 20, 80, 30));
    EXPECT_EQ(lesson.box->surface.devicePixelRatio(), lesson.box->devicePixelRatioF());
    resizeToZoom(lesson.window, 2);
    EXPECT_TRUE(renderAt(lesson.window, ratio) == unprepared);
}

INSTANTIATE_TEST_SUITE_P(Ratios, PreparedLargeSizes, testing::Values(1.0, 1.5, 2.0));

// Drawing the lesson at full screen would hold up a run by a few frames: the preparation that
// comes a moment after the show waits while a run's paced wait is under way, and comes once it
// has ended.
TEST(PreparingLargeSizes, WaitsForARunUnderWayToEnd) {
    SmallLesson lesson;
    FakeEventClock clock;
    std::optional<WaitDepth> run(std::in_place, clock);
    lesson.window.show();
    // Well past the moment the preparation is due.
    QTest::qWait(800);
    EXPECT_FALSE(lesson.window.largeSizesPrepared());
    run.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return lesson.window.largeSizesPrepared(); }, 5000));
}

// On the screen, at its own ratio: the large texts that the preparation learnt at full
// screen's places, a label's and a button's, are blended in where they are drawn unprepared.
TEST(PreparedFullScreen, ShowsWhatAnUnpreparedFullScreenShows) {
    const auto fullScreen = [](bool prepared) {
        FormWindow window(QStringLiteral("大きな文字"), olive);
        window.setClientSize(200, 150);
        auto* button =
            new CommandButton(window, QStringLiteral("進む"), QRect(10, 10, 90, 40), 0x00FFFF);
        button->setFont(lessonFont(20));
        Label& label = window.addLabel(QStringLiteral("ラベル"), 20, 70);
        label.setFont(lessonFont(30));
        label.setAutoSize(true);
        label.setBackColor(0xFFFFFF);
        window.show();
        QCoreApplication::processEvents();
        if (prepared) {
            window.prepareLargeSizes();
            QCoreApplication::processEvents();
        }
        window.showFullScreen();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.size(), window.screen()->geometry().size());
        EXPECT_GT(window.zoom(), 1.3); // the test screen is 800 x 600 device pixels
        return onScreen(window);
    };
    // The unprepared one goes first: it shows each large text for the first time, as drawn.
    const QImage unprepared = fullScreen(false);
    const QImage prepared = fullScreen(true);
    ASSERT_FALSE(unprepared.isNull());
    EXPECT_TRUE(prepared == unprepared);
}

TEST(LessonPicture, IsAtTheWindowsScaleWhenThatIsLarger) {
    SmallLesson lesson;
    lesson.window.show();
    lesson.window.resize(1200, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(lesson.window.pictureScale(), 3 * lesson.window.devicePixelRatioF());
    QTest::keyClick(lesson.button, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(),
              QSize(400, 300) * lesson.window.pictureScale());
    EXPECT_EQ(lesson.window.zoom(), 3);
}

TEST(LessonPicture, CtrlCInATextBoxCopiesItsText) {
    SmallLesson lesson;
    lesson.window.show();
    QGuiApplication::clipboard()->clear();
    lesson.text->setFocus();
    lesson.text->selectAll();
    QTest::keyClick(lesson.text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

TEST(LessonPicture, IsWrittenAsPngOrTellsWhyNot) {
    QTemporaryDir folder;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString good = folder.filePath(QStringLiteral("関数の利用_x6.0.png"));
    EXPECT_EQ(writePicture(image, good), QString());
    EXPECT_EQ(QImage(good).convertToFormat(QImage::Format_RGB32), image);

    const QString bad = folder.filePath(QStringLiteral("無い/関数.png"));
    const QString problem = writePicture(image, bad);
    EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(bad))) << problem;
    EXPECT_FALSE(QFileInfo::exists(bad));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("関数の利用_x6.0.png")});
}

TEST(LessonPicture, CtrlSSavesItWhereTheDialogSaysWithTheLessonsNameOffered) {
    SmallLesson lesson;
    lesson.window.show();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("授業.png"));
    QString offered;
    // The dialog's own event loop runs this, as a person would answer it.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            answer.stop();
            offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    answer.start(10);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lesson.window));
    QTest::keyClick(lesson.button, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(offered, QStringLiteral("小さな授業.png"));
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    // The lesson's picture at the copy's scale, its picture box drawn anew.
    const int scale = int(std::lround(lesson.window.pictureScale()));
    ASSERT_EQ(saved.size(), QSize(400, 300) * scale);
    PictureSurface fresh(160, 100, scale, paper);
    drawModel(fresh);
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32)
                  .copy(QRect(202 * scale, 22 * scale, 160 * scale, 100 * scale)),
              fresh.image().convertToFormat(QImage::Format_RGB32));
}

TEST(LessonPicture, AFailureToSaveIsToldInAMessage) {
    SmallLesson lesson;
    lesson.window.show();
    QTemporaryDir folder;
    QString told;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    saveLessonPictureTo(lesson.window, lesson.window.lessonImage(2),
                        folder.filePath(QStringLiteral("無い/x.png")));
    EXPECT_TRUE(told.contains(QStringLiteral("保存できませんでした"))) << told;
    EXPECT_EQ(lesson.window.zoom(), 1);
}

// At a ratio that a zoom gives, large glyphs are filled as outlines; printed again in the
// background colour, a text still leaves nothing behind.
class LargeText : public testing::TestWithParam<double> {};

TEST_P(LargeText, PrintedAgainInTheBackgroundColourIsGone) {
    for (bool direct : {false, true}) {
        PictureSurface s(200, 60, GetParam(), paper);
        s.cls();
        const auto print = [&](Color colour) {
            const TextStyle style{colour, 20.25, true};
            if (direct)
                s.printAtDirect({10, 10}, QStringLiteral("χ 12.5"), style);
            else
                s.printAt({10, 10}, QStringLiteral("χ 12.5"), style);
        };
        print(black);
        EXPECT_EQ(coloursIn(s.image()), (std::set<Color>{paper, black})) << direct;
        print(paper);
        PictureSurface empty(200, 60, GetParam(), paper);
        empty.cls();
        EXPECT_EQ(s.image(), empty.image()) << direct;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, LargeText, testing::Values(1.0, 2.0, 2.5, 3.0, 4.0, 6.0));

} // namespace
