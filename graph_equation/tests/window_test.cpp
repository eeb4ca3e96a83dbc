// The window as it opens: controls, their places, fonts and colours, the keyboard order and
// the start focus; what it shows of its lesson; the reset and the quit button.
#include "graph_driver.h"
#include "plane_picture.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace lessons;
using namespace lessons::graph_equation;
using namespace Qt::StringLiterals;

namespace {

constexpr Color darkGreen = 0x008000;
constexpr Color white = 0xFFFFFF;
// With blue in the high byte, 0x00FFFF is red and green together.
constexpr Color yellow = 0x00FFFF;

QLineF ends(const LineControl& line) {
    return QLineF(line.x1(), line.y1(), line.x2(), line.y2());
}
// The state keeps the line's ends in a type of its own; turning both into a QLineF lets the
// control and the state be compared directly.
QLineF ends(const LineEnds& line) {
    return QLineF(line.x1, line.y1, line.x2, line.y2);
}

// The line's control exists from the start, but at y = 616, beyond the plane's height of 599, so
// nothing of it can be seen until a line is drawn.
TEST(Window, HasItsCaptionSizeAndPlane) {
    GraphDriver lesson;
    const GraphWindow& w = lesson.window;
    EXPECT_EQ(w.windowTitle(), u"関数のグラフと方程式 (Vossel)"_s);
    EXPECT_EQ(w.size(), QSize(919, 648));
    EXPECT_EQ(w.backColor(), darkGreen);
    EXPECT_EQ(lesson.picture1->geometry(), QRect(16, 32, 600, 599));
    EXPECT_EQ(lesson.plane().width(), 600);
    EXPECT_EQ(lesson.plane().height(), 599);
    EXPECT_EQ(lesson.plane().backColor, Color(0xC0FFFF));
    EXPECT_TRUE(lesson.printed(u"Ｏ"_s, 280, 298, black)) << "bold at 20 points";
    EXPECT_EQ(lesson.line1().color(), Color(0x0000FF));
    EXPECT_EQ(lesson.line1().width(), 3);
    EXPECT_EQ(ends(lesson.line1()), QLineF(104, 616, 176, 616)) << "below the visible part";
    // The window's plane draws as the lesson's picture: dots filled solid blue, texts at 20.
    lesson.drawLine(u"1"_s, u"2"_s);
    // The surface takes the ratio of the window's plane, since images of different pixel sizes
    // could never be equal.
    PictureSurface fresh(600, 599, lesson.plane().devicePixelRatio(), white);
    renderPlanePicture(fresh, lesson.state());
    EXPECT_EQ(fresh.image(), lesson.plane().image());
}

struct ButtonPlace {
    const char16_t* caption;
    QRect place;
    // The default size depends on the system, so it is looked up when the test runs instead of
    // being written into the table.
    int pixels; // font size in pixels, 0 for the default font
    bool bold;
};

// The table describes the window before any click, so 中 is the one size button in the large bold
// font. The order of the entries does not matter, as each is checked on its own.
TEST(Window, ButtonsAndBoxesStandWhereTheDesignPutsThem) {
    GraphDriver lesson;
    auto& w = lesson;
    const std::vector<std::pair<CommandButton*, ButtonPlace>> buttons{
        {w.command2, {u"初期画面", {808, 16, 89, 33}, 16, true}},
        {w.command3[0], {u"小", {680, 88, 57, 33}, 16, false}},
        {w.command3[1], {u"中", {752, 88, 57, 33}, 27, true}},
        {w.command3[2], {u"大", {824, 88, 57, 33}, 16, false}},
        {w.command3[3], {u"最小", {672, 128, 65, 33}, 16, false}},
        {w.command3[4], {u"最大", {824, 128, 65, 33}, 16, false}},
        {w.command8[0], {u"▲", {888, 272, 17, 25}, 0, false}},
        {w.command8[1], {u"▼", {888, 296, 17, 25}, 0, false}},
        {w.command4, {u"グラフを描く", {712, 336, 81, 33}, 0, false}},
        {w.command5, {u"交点の座標", {808, 336, 89, 33}, 0, false}},
        {w.command6, {u"グラフを描く", {712, 488, 81, 33}, 0, false}},
        {w.command7, {u"交点の座標", {808, 488, 89, 33}, 0, false}},
        {w.command1, {u"終　了", {792, 600, 105, 33}, 16, true}},
    };
    const int defaultPixels = QApplication::font().pixelSize();
    for (const auto& [button, expected] : buttons) {
        const QString caption = QString::fromUtf16(expected.caption);
        EXPECT_EQ(button->text(), caption);
        EXPECT_EQ(button->geometry(), expected.place) << caption;
        EXPECT_EQ(button->font().pixelSize(), expected.pixels ? expected.pixels : defaultPixels)
            << caption;
        EXPECT_EQ(button->font().bold(), expected.bold) << caption;
    }
    const std::vector<std::pair<TextBox*, QRect>> boxes{{w.text1[0], {736, 280, 41, 31}},
                                                        {w.text1[1], {824, 280, 65, 33}},
                                                        {w.text2[0], {728, 432, 41, 31}},
                                                        {w.text2[1], {812, 432, 65, 36}}};
    for (const auto& [box, place] : boxes) {
        EXPECT_EQ(box->geometry(), place);
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(box->font().pixelSize(), 27);
        EXPECT_TRUE(box->font().bold());
        EXPECT_EQ(box->alignment(), Qt::AlignCenter);
    }
}

// Names are those by which the driver finds a label; captions are UTF-16 literals, turned into a
// QString for the comparison.
struct LabelPlace {
    const char16_t* name;
    const char16_t* caption;
    double left, top, width, height; // a width of 0: sized to the caption
    int pixels;
    Color fore;
};

// Label5(0) and Label5(1) are the axis names, here at their places for the origin (300, 300): 300
// + 4 = 304 and 300 + 28 = 328. They move with the origin, the other labels do not.
TEST(Window, LabelsReadTheTwoPanels) {
    GraphDriver lesson;
    const std::vector<LabelPlace> labels{
        {u"Label5(0)", u"ｙ", 304, 0, 25, 33, 27, white},
        {u"Label5(1)", u"χ", 616, 328, 25, 33, 27, white},
        {u"Label1", u"座標平面の大きさ", 712, 64, 0, 0, 16, white},
        {u"Label6", u"○　２本のグラフ", 640, 200, 0, 0, 19, yellow},
        {u"Label2(2)", u"ｙ＝", 688, 232, 49, 41, 29, white},
        {u"Label2(3)", u"χ", 728, 232, 25, 25, 27, white},
        {u"Label4", u"２", 752, 224, 0, 0, 16, white},
        {u"Label2(1)", u"ｙ＝", 688, 280, 49, 33, 29, white},
        {u"Label2(0)", u"χ+", 776, 280, 0, 0, 27, white},
        {u"Label7", u"○　２次方程式", 648, 392, 0, 0, 19, yellow},
        {u"Label2(4)", u"χ+", 680, 432, 0, 0, 27, white},
        {u"Label8", u"２", 702, 424, 0, 0, 16, white},
        {u"Label2(5)", u"χ+", 768, 432, 0, 0, 27, white},
        {u"Label2(6)", u"=０", 880, 432, 0, 0, 27, white},
    };
    for (const auto& expected : labels) {
        const Label& label = lesson.label(expected.name);
        const QString caption = QString::fromUtf16(expected.caption);
        EXPECT_EQ(label.text(), caption);
        EXPECT_EQ(label.left(), expected.left) << caption;
        EXPECT_EQ(label.top(), expected.top) << caption;
        if (expected.width > 0) {
            EXPECT_EQ(label.width(), expected.width) << caption;
            EXPECT_EQ(label.height(), expected.height) << caption;
        } else {
            // The size of such a label depends on the installed font, so only a width above 0 can
            // be asked for.
            EXPECT_GT(label.width(), 0) << caption;
        }
        EXPECT_EQ(label.font().pixelSize(), expected.pixels) << caption;
        EXPECT_TRUE(label.font().bold()) << caption;
        EXPECT_EQ(label.foreColor(), expected.fore) << caption;
        // The labels are opaque, but their back colour is that of the window, so no box shows
        // around the text.
        EXPECT_FALSE(label.transparent()) << caption;
        EXPECT_EQ(label.backColor(), darkGreen) << caption;
    }
    // The point (5, 5) is left of and above the plane, which starts at (16, 32), and clear of the
    // labels: it shows the window's own ground.
    EXPECT_EQ(colorAtLogical(lesson.window.snapshot(), 5, 5), darkGreen);
}

// The list starts and ends with the box for a, so eighteen presses of Tab must visit every stop
// once and close the ring.
TEST(Window, StartsWithTheFocusInAAndTabsInTheDesignsOrder) {
    GraphDriver lesson;
    auto& w = lesson;
    const QWidget& window = lesson.window;
    EXPECT_EQ(window.focusWidget(), w.text1[0]);
    // Every button enabled, so that none is passed over.
    lesson.drawLine(u"1"_s, u"2"_s);
    lesson.drawEquation(u"2"_s, u"-3"_s);
    // The walk has to start at the first entry of the list, wherever the two drawings left the
    // focus.
    w.text1[0]->setFocus();
    const std::vector<QWidget*> order{w.text1[0],    w.command2,    w.command1,    w.picture1,
                                      w.command3[1], w.command3[2], w.command3[0], w.command3[3],
                                      w.command3[4], w.text1[1],    w.command4,    w.command5,
                                      w.text2[0],    w.text2[1],    w.command6,    w.command7,
                                      w.command8[0], w.command8[1], w.text1[0]};
    for (std::size_t i = 1; i < order.size(); ++i) {
        // The key goes to whichever widget has the focus now, so one wrong step also shifts the
        // steps after it; the first failure reported is the one to look at.
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(window.focusWidget(), order[i]) << "step " << i;
    }
}

// What the window shows is what its lesson holds: the texts of the boxes, which buttons take a
// click, the size shown large, Line1 and the axis names.
TEST(Window, ShowsTheStateOfItsLesson) {
    GraphDriver lesson;
    // Compares what is shown with the state as it is at the time of the call, so it can be
    // repeated after each action; the text passed in names the moment in a failure.
    auto expectShown = [&](const char* when) {
        SCOPED_TRACE(when);
        const GraphState& s = lesson.state();
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(lesson.text1[i]->text(), s.text1[i]);
            EXPECT_EQ(lesson.text2[i]->text(), s.text2[i]);
        }
        // Both sides give one character for each button, so a failure shows at once which button
        // differs.
        EXPECT_EQ(lesson.buttonStates(), enabledStates(s.buttons));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(lesson.command3[i]->font().bold(), i == s.chosenSize) << i;
        EXPECT_EQ(ends(lesson.line1()), ends(s.line1));
        EXPECT_EQ(lesson.label(u"Label5(0)").left(), s.axisNames.yNameLeft);
        EXPECT_EQ(lesson.label(u"Label5(1)").top(), s.axisNames.xNameTop);
    };
    expectShown("at the start");
    lesson.drawLine(u"1"_s, u"2"_s);
    expectShown("the line drawn");
    // ▼ lowers b by a half, from 2 to 1.5. The new text starts with a space, where a negative
    // number would have its minus sign.
    lesson.click(lesson.command8[1]);
    EXPECT_EQ(lesson.text1[1]->text(), u" 1.5"_s);
    expectShown("b stepped");
    // Nothing is drawn here: typing alone has to reach the state, not only the other way round.
    lesson.type(lesson.text2[1], u"3"_s);
    expectShown("q typed");
    lesson.click(lesson.command3[2]);
    // The pointer moves by (-50, 20), so the origin goes to (250, 320) and the axis names to 250 +
    // 4 = 254 and 320 + 28 = 348.
    lesson.press({300, 300});
    lesson.drag({250, 320});
    lesson.release({250, 320});
    EXPECT_EQ(lesson.label(u"Label5(0)").left(), 254);
    EXPECT_EQ(lesson.label(u"Label5(1)").top(), 348);
    expectShown("dragged at 14 pixels per unit");
    lesson.click(lesson.command2);
    expectShown("after the reset");
}

TEST(Window, ResetKeepsTheSizeAndReturnsEverythingElseToTheStart) {
    GraphDriver lesson;
    lesson.click(lesson.command3[4]); // "最大": 5 pixels per unit
    // Taken before the drag and the drawings. The reset keeps the size, so its picture must be
    // compared with a bare plane at 5 pixels per unit, not with the one the window opens with.
    const QImage startAtFive = lesson.plane().image();
    lesson.press({300, 300});
    lesson.drag({250, 320});
    lesson.drawLine(u"1"_s, u"2"_s);
    lesson.drawEquation(u"2"_s, u"-3"_s);
    lesson.click(lesson.command8[0]);
    lesson.press({10, 10}); // held down while the reset is clicked
    // A reference, not a copy: the checks after the reset read the new state through it.
    const GraphState& s = lesson.state();
    ASSERT_EQ(s.dragging, 1);

    lesson.click(lesson.command2);
    EXPECT_EQ(s.pixelsPerUnit, 5);
    EXPECT_TRUE(lesson.command3[4]->font().bold());
    EXPECT_EQ(s.originX, 300);
    EXPECT_EQ(s.originY, 300);
    EXPECT_EQ(s.slope, 0);
    EXPECT_EQ(s.intercept, 0);
    EXPECT_EQ(s.dragging, 0);
    // One check for the four flags: a single one still set makes the sum more than 0, and a later
    // redraw would bring back what it stands for.
    EXPECT_EQ(s.linesShown + s.equationShown + s.crossingsShown + s.rootsShown, 0);
    for (auto* box : {lesson.text1[0], lesson.text1[1], lesson.text2[0], lesson.text2[1]})
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(lesson.window.focusWidget(), lesson.text1[0]);
    // Back at the place of the start, below the visible part of the plane.
    EXPECT_EQ(ends(lesson.line1()), QLineF(104, 616, 176, 616));
    EXPECT_EQ(lesson.plane().image(), startAtFive) << "the bare plane at 5 pixels per unit";
    // With the boxes empty and nothing drawn, none of the six buttons may take a click.
    EXPECT_EQ(lesson.buttonStates(), "000000");
    EXPECT_EQ(lesson.label(u"Label5(0)").left(), 304);
    EXPECT_EQ(lesson.label(u"Label5(1)").top(), 328);
}

// The block runs in a child process, so ending the program does not end the tests. A click that
// returned would run into abort, which ends the child by a signal and not with exit code 0.
TEST(Window, QuitEndsTheProgramAtOnce) {
    EXPECT_EXIT(
        {
            GraphDriver lesson;
            lesson.drawLine(u"1"_s, u"2"_s);
            lesson.click(lesson.command1);
            std::abort(); // not reached when the click ended the program
        },
        testing::ExitedWithCode(0), "");
}

// A redraw draws the plane up to three times over; the window shows only the picture the
// handler leaves, in one paint once it has returned: never a plane without its graphs.
TEST(Window, ShowsARedrawInOnePaintOfItsFinalPicture) {
    GraphDriver lesson;
    lesson.drawLine(u"1"_s, u"2"_s);
    lesson.drawEquation(u"2"_s, u"-3"_s);
    // Paints still owed from opening the window and from the two drawings are delivered now,
    // before the filter is installed, so that they are not counted.
    QCoreApplication::processEvents();
    // Keeps the plane's picture as it is at each paint event, which is what that paint can show.
    // Returning false passes the event on, so the control still paints as usual.
    struct PaintLog : QObject {
        const PictureSurface* plane = nullptr;
        std::vector<QImage> shown;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) shown.push_back(plane->image());
            return false;
        }
    } log;
    // The pointer must be set before the filter is installed, because the filter reads it at the
    // first paint.
    log.plane = &lesson.plane();
    lesson.picture1->installEventFilter(&log);
    const std::vector<std::pair<const char*, std::function<void()>>> redraws{
        {"a size chosen", [&] { lesson.click(lesson.command3[2]); }},
        {"the plane dragged", [&] {
             lesson.press({300, 300});
             lesson.drag({250, 320});
             lesson.release({250, 320});
         }}};
    for (const auto& [name, redraw] : redraws) {
        // Each redraw is counted alone. The handler only asks for a paint, and the event loop
        // delivers it after the handler has returned; a paint forced during the drawing would add
        // an entry with an unfinished picture.
        log.shown.clear();
        redraw();
        QCoreApplication::processEvents();
        // The check has to stop the test, since front() on an empty list is undefined.
        ASSERT_EQ(log.shown.size(), 1u) << name;
        EXPECT_EQ(log.shown.front(), lesson.plane().image()) << name;
    }
}

// Moves that come faster than the plane is drawn are drawn once, at the last place, but the
// origin is held at its limits at every place the pointer passed, as with every move drawn.
TEST(Window, AFastDragEndsWhereEveryMoveDrawnTakesIt) {
    // Each move shifts the origin by the pointer's step and holds it between 40 and 560. Followed
    // place by place, the origin ends at (40, 40) although the pointer is back where it started.
    // Taking only every fourth place would end at (40, 160): y goes to 40, then 560, then 560 -
    // 400 = 160.
    const std::vector<QPointF> path{{280, 290}, {150, 200}, {20, 40},   {-100, 10},
                                    {-300, -80}, {-250, 0},  {400, 500}, {905, 700},
                                    {1500, 900}, {1200, 880}, {700, 610}, {300, 300}};
    GraphDriver everyMove, fast;
    for (GraphDriver* lesson : {&everyMove, &fast}) {
        lesson->drawLine(u"1"_s, u"2"_s);
        lesson->press({300, 300});
    }
    for (const QPointF& at : path)
        everyMove.drag(at);
    // Read after the line is drawn and the button pressed, so the difference at the end counts
    // only what the drag drew.
    const int drawnBefore = fast.state().planeDrawings;
    int bursts = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        fast.dragFromTheWindowSystem(path[i]);
        // Four moves arrive before the event loop runs, so the drawing they ask for is still owed
        // when the next comes in. Twelve places give three bursts, the last ending with the last
        // place, so nothing is owed at the release.
        if (i % 4 == 3) {
            QCoreApplication::processEvents();
            ++bursts;
        }
    }
    for (GraphDriver* lesson : {&everyMove, &fast})
        lesson->release(path.back());
    const GraphState& expected = everyMove.state();
    // Without this the comparison could pass for the wrong reason: on a path that never met a
    // limit, the origin would end at 300 however many moves were left out.
    ASSERT_NE(expected.originX, 300) << "the path passes a limit, so the end depends on it";
    EXPECT_EQ(fast.state().originX, expected.originX);
    EXPECT_EQ(fast.state().originY, expected.originY);
    EXPECT_EQ(fast.plane().image(), everyMove.plane().image());
    // Three drawings for twelve moves. The equality also proves that the release adds none of its
    // own.
    EXPECT_EQ(fast.state().planeDrawings, drawnBefore + bursts) << "one drawing a burst";
}

} // namespace
