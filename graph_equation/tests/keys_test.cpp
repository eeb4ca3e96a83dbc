// The plane from the keyboard and the wheel: once it has the focus the arrows move it by
// steps of its grid, with Shift five, + and - choose the next larger or smaller size, and
// the wheel over it does as + and -; a frame around it shows its focus.
#include "graph_driver.h"
#include "key_presses.h"
#include "lesson_font.h"
#include "lesson_style.h"
#include "pixels.h"
#include "zooming.h"

#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::graph_equation;
using namespace Qt::StringLiterals;

namespace {

constexpr int smallest = 3, small = 0, middle = 1, large = 2, largest = 4;

class PlaneKeys : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(activate(lesson.window)); }

    /// Gives the plane the focus as a person does, by a click on it.
    void clickPlane() {
        QTest::mouseClick(lesson.picture1, Qt::LeftButton, {}, QPoint(300, 300));
        ASSERT_EQ(QApplication::focusWidget(), lesson.picture1);
    }
    void turnWheel(int eighthsOfADegree) {
        const QPointF at(200, 200);
        QWheelEvent wheel(at, lesson.picture1->mapToGlobal(at), QPoint(),
                          QPoint(0, eighthsOfADegree), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(lesson.picture1, &wheel);
    }
    QPointF origin() const { return {lesson.state().originX, lesson.state().originY}; }
    int drawings() const { return lesson.state().planeDrawings; }

    GraphDriver lesson;
};

struct PanRow {
    int size; // the index of the size button chosen first
    Qt::Key key;
    Qt::KeyboardModifiers held;
    QPointF moved;
};

class ArrowKey : public PlaneKeys, public testing::WithParamInterface<PanRow> {};

// One step of the grid, a unit or at 5 pixels to the unit the ten between two grid lines;
// five with Shift. Each key draws the plane once.
TEST_P(ArrowKey, MovesThePlaneByStepsOfItsGrid) {
    const PanRow row = GetParam();
    lesson.click(lesson.command3[std::size_t(row.size)]);
    clickPlane();
    const int before = drawings();
    pressKey(row.key, row.held);
    EXPECT_EQ(origin(), QPointF(300, 300) + row.moved);
    EXPECT_EQ(drawings(), before + 1);
    EXPECT_EQ(QApplication::focusWidget(), lesson.picture1);
}

INSTANTIATE_TEST_SUITE_P(Keys, ArrowKey,
                         testing::Values(PanRow{middle, Qt::Key_Right, Qt::NoModifier, {22, 0}},
                                         PanRow{middle, Qt::Key_Left, Qt::NoModifier, {-22, 0}},
                                         PanRow{middle, Qt::Key_Up, Qt::NoModifier, {0, -22}},
                                         PanRow{middle, Qt::Key_Down, Qt::NoModifier, {0, 22}},
                                         PanRow{middle, Qt::Key_Right, Qt::ShiftModifier, {110, 0}},
                                         PanRow{middle, Qt::Key_Up, Qt::ShiftModifier, {0, -110}},
                                         PanRow{small, Qt::Key_Down, Qt::KeypadModifier, {0, 40}},
                                         PanRow{large, Qt::Key_Left, Qt::ShiftModifier, {-70, 0}},
                                         PanRow{largest, Qt::Key_Right, Qt::NoModifier, {50, 0}},
                                         PanRow{largest, Qt::Key_Down, Qt::ShiftModifier, {0, 250}},
                                         PanRow{smallest, Qt::Key_Right, Qt::NoModifier, {250, 0}},
                                         PanRow{
                                             smallest, Qt::Key_Up, Qt::ShiftModifier, {0, -260}}));

TEST_F(PlaneKeys, StopsAtTheDragsLimitsAndDrawsNothingThere) {
    clickPlane();
    for (int i = 0; i < 3; ++i)
        pressKey(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(origin(), QPointF(40, 300));
    const int before = drawings();
    pressKey(Qt::Key_Left);
    EXPECT_EQ(origin(), QPointF(40, 300));
    EXPECT_EQ(drawings(), before);
    pressKey(Qt::Key_Down, Qt::ShiftModifier);
    pressKey(Qt::Key_Down, Qt::ShiftModifier);
    pressKey(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(origin(), QPointF(40, 560));
    pressKey(Qt::Key_Right);
    EXPECT_EQ(origin(), QPointF(62, 560)) << "back at once";
}

// A key's picture is the drag's: the graphs and the crossings drawn again at the new place.
TEST_F(PlaneKeys, APanByKeyGivesThePictureOfTheSameDrag) {
    GraphDriver dragged;
    for (GraphDriver* l : {&lesson, &dragged})
        l->drawLine(u"1"_s, u"2"_s);
    clickPlane();
    pressKey(Qt::Key_Right, Qt::ShiftModifier);
    pressKey(Qt::Key_Up);
    dragged.press({300, 300});
    dragged.drag({410, 278});
    dragged.release({410, 278});
    EXPECT_EQ(origin(), QPointF(410, 278));
    EXPECT_EQ(lesson.plane().image(), dragged.plane().image());
    EXPECT_EQ(lesson.line1().x1(), dragged.line1().x1());
    EXPECT_EQ(lesson.line1().y1(), dragged.line1().y1());
    EXPECT_EQ(lesson.label(u"Label5(0)").left(), 414);
}

TEST_F(PlaneKeys, ArrowsStayTheTextBoxsAndReachThePlaneByTabToo) {
    lesson.type(lesson.text1[0], u"12"_s);
    pressKey(Qt::Key_Left);
    EXPECT_EQ(lesson.text1[0]->cursorPosition(), 1);
    pressKey(Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(lesson.text1[0]->text(), u"1+2"_s) << "typed";
    EXPECT_EQ(origin(), QPointF(300, 300));
    EXPECT_EQ(lesson.state().chosenSize, middle);
    // An arrow on a button passes the focus on, as it always did.
    for (CommandButton* control : {lesson.command1, lesson.command3[0]}) {
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Minus}) {
            control->setFocus();
            pressKey(key);
        }
    }
    EXPECT_EQ(origin(), QPointF(300, 300)) << "only the plane takes the arrows";
    EXPECT_EQ(lesson.state().chosenSize, middle);
    lesson.command1->setFocus();
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), lesson.picture1);
    pressKey(Qt::Key_Right);
    EXPECT_EQ(origin(), QPointF(322, 300));
}

// + and - go along the sizes as the buttons order them, 最小, 小, 中, 大, 最大, and stop at
// either end; the chosen size's button is shown large, as after its click.
TEST_F(PlaneKeys, PlusAndMinusChooseTheNextSize) {
    clickPlane();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> presses[] = {
        {Qt::Key_Plus, Qt::ShiftModifier}, {Qt::Key_Plus, Qt::KeypadModifier},
        {Qt::Key_Plus, Qt::ShiftModifier}, {Qt::Key_Minus, Qt::NoModifier},
        {Qt::Key_Minus, Qt::NoModifier},   {Qt::Key_Minus, Qt::KeypadModifier},
        {Qt::Key_Minus, Qt::NoModifier},   {Qt::Key_Minus, Qt::NoModifier},
        {Qt::Key_Plus, Qt::NoModifier}};
    const int sizes[] = {large, largest, largest, large, middle, small, smallest, smallest, small};
    const int units[] = {14, 5, 5, 14, 22, 40, 250, 250, 40};
    for (std::size_t i = 0; i < std::size(presses); ++i) {
        SCOPED_TRACE(i);
        const int before = drawings();
        const bool changes = sizes[i] != lesson.state().chosenSize;
        pressKey(presses[i].first, presses[i].second);
        EXPECT_EQ(lesson.state().chosenSize, sizes[i]);
        EXPECT_EQ(lesson.state().pixelsPerUnit, units[i]);
        EXPECT_EQ(drawings(), before + (changes ? 1 : 0));
        EXPECT_EQ(lesson.command3[std::size_t(sizes[i])]->font(), lessonFont(20, true));
        EXPECT_EQ(QApplication::focusWidget(), lesson.picture1);
    }
}

// Towards the user the wheel is +, away from the user -, over the plane whatever has the
// focus; the notches of one turn draw once, and a fine wheel's small turns add up to notches.
TEST_F(PlaneKeys, TheWheelOverThePlaneDoesAsPlusAndMinus) {
    const std::pair<int, int> turns[] = {
        {-120, large},  {-120, largest}, {-240, largest}, {120, large}, {240, small},   {60, small},
        {60, smallest}, {-60, smallest}, {-30, smallest}, {-30, small}, {-480, largest}};
    for (auto [delta, size] : turns) {
        SCOPED_TRACE(delta);
        const int before = drawings();
        const bool changes = size != lesson.state().chosenSize;
        turnWheel(delta);
        EXPECT_EQ(lesson.state().chosenSize, size);
        EXPECT_EQ(drawings(), before + (changes ? 1 : 0));
    }
    EXPECT_EQ(QApplication::focusWidget(), lesson.text1[0]);
}

TEST_F(PlaneKeys, F1ListsThePlanesKeys) {
    pressKey(Qt::Key_F1);
    const QStringList texts = shownKeyHelp(lesson.window);
    for (const char* text : {"座標平面を１目盛り動かす", "座標平面を５目盛り動かす", "+ / -",
                             "マウスのホイール", "Ctrl + 0"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(shownKeyHelp(lesson.window), QStringList{});
}

class PlaneFocusAt : public testing::TestWithParam<double> {};

// The plane shows its focus by a frame just outside it, in the colour that stands out from
// the window's dark green and the plane's pale yellow; its own picture stays as drawn.
TEST_P(PlaneFocusAt, IsFramedOutsideThePicture) {
    const double ratio = GetParam();
    GraphDriver lesson(ratio);
    ASSERT_TRUE(activate(lesson.window));
    const QImage plain = renderAt(lesson.window, ratio);
    const QImage picture = lesson.plane().image();
    QTest::mouseClick(lesson.picture1, Qt::LeftButton, {}, QPoint(300, 300));
    ASSERT_EQ(QApplication::focusWidget(), lesson.picture1);
    const QImage focused = renderAt(lesson.window, ratio);
    const Color frame =
        fromQRgb(LessonStyle::focusFrameColor({toQColor(darkGreen), toQColor(0xC0FFFF)}).rgb());
    // The plane lies at (16, 32), 600 × 599; the frame's two pixels around it, of which at a
    // fractional ratio the plane's last device pixel may take a part.
    std::vector<std::pair<int, int>> ring{{14, 300}, {617, 200}, {300, 30}, {300, 632}};
    if (ratio == std::floor(ratio)) ring.insert(ring.end(), {{15, 300}, {616, 200}, {300, 31}});
    for (auto [x, y] : ring) {
        EXPECT_EQ(ShownColor{colorAtLogical(focused, x, y)}, ShownColor{frame}) << x << "," << y;
        EXPECT_EQ(ShownColor{colorAtLogical(plain, x, y)}, ShownColor{darkGreen}) << x << "," << y;
    }
    EXPECT_EQ(ShownColor{colorAtLogical(focused, 13, 300)}, ShownColor{darkGreen});
    const QRect plane(QPoint(16, 32) * ratio, QSize(600, 599) * ratio);
    EXPECT_EQ(focused.copy(plane), plain.copy(plane)) << "the plane looks as it did";
    EXPECT_EQ(lesson.plane().image(), picture);
    QTest::keyClick(lesson.picture1, Qt::Key_Tab);
    const QImage after = renderAt(lesson.window, ratio);
    for (auto [x, y] : ring)
        EXPECT_EQ(ShownColor{colorAtLogical(after, x, y)}, ShownColor{darkGreen}) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Ratios, PlaneFocusAt, testing::Values(1.0, 1.5, 2.0));

// At a zoom the frame goes around the plane where the plane is shown.
TEST(PlaneFocus, IsFramedWhereThePlaneIsShownAtAZoom) {
    GraphDriver lesson;
    ASSERT_TRUE(activate(lesson.window));
    resizeToZoom(lesson.window, 2);
    QTest::mouseClick(lesson.picture1, Qt::LeftButton, {}, QPoint(300, 300));
    ASSERT_EQ(QApplication::focusWidget(), lesson.picture1);
    const QImage focused = renderAt(lesson.window, 1);
    const Color frame =
        fromQRgb(LessonStyle::focusFrameColor({toQColor(darkGreen), toQColor(0xC0FFFF)}).rgb());
    // The design's ring pixels (14 and 15, 616 and 617, 30 and 31, 631 and 632) twice as large.
    for (auto [x, y] : {std::pair(29, 600), std::pair(1234, 400), std::pair(600, 61),
                        std::pair(600, 1263)})
        EXPECT_EQ(ShownColor{colorAt(focused, x, y)}, ShownColor{frame}) << x << "," << y;
    EXPECT_EQ(ShownColor{colorAt(focused, 25, 600)}, ShownColor{darkGreen});
}

} // namespace
