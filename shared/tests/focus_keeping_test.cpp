// The focus kept with a button that disables itself, and the frame that shows a picture's
// focus around it.
#include "buttons.h"
#include "focus_parking.h"
#include "focus_ring.h"
#include "form_window.h"
#include "key_presses.h"
#include "picture_box.h"
#include "pixels.h"

#include <gtest/gtest.h>

using namespace lessons;

namespace {

constexpr Color green = 0x008000;
constexpr Color paleYellow = 0xC0FFFF;

// 次 between the button before it and the check box after it, in the order of the focus.
struct NextButtonWindow {
    NextButtonWindow() {
        window.setClientSize(300, 200);
        window.show();
    }
    FormWindow window{QStringLiteral("focus"), green};
    CommandButton before{window, QStringLiteral("電車"), QRect(10, 10, 60, 30)};
    CommandButton next{window, QStringLiteral("次"), QRect(10, 50, 60, 30)};
    CheckBox box{window, QString(), QRect(10, 90, 17, 17)};
    FocusParking parking;
};

TEST(FocusParking, ADisabledButtonLeavesTheFocusWithTheWindowAndTakesItBack) {
    NextButtonWindow w;
    ASSERT_TRUE(activate(w.window));
    w.next.setFocus();
    w.parking.setEnabled(w.next, false);
    EXPECT_EQ(QApplication::focusWidget(), &w.window) << "not on the check box after it";
    pressKey(Qt::Key_Space);
    EXPECT_FALSE(w.box.isChecked());
    w.parking.setEnabled(w.next, true);
    EXPECT_EQ(QApplication::focusWidget(), &w.next);
}

TEST(FocusParking, TheFocusMovedElsewhereMeanwhileStaysThere) {
    NextButtonWindow w;
    ASSERT_TRUE(activate(w.window));
    w.next.setFocus();
    w.parking.setEnabled(w.next, false);
    w.before.setFocus();
    w.parking.setEnabled(w.next, true);
    EXPECT_EQ(QApplication::focusWidget(), &w.before);
    // Disabled and enabled without the focus, it takes nothing.
    w.parking.setEnabled(w.next, false);
    w.parking.setEnabled(w.next, true);
    EXPECT_EQ(QApplication::focusWidget(), &w.before);
}

class FocusRingAt : public testing::TestWithParam<double> {};

// The frame lies just outside the picture, two pixels wide, in the colour that stands out
// from both the window and the picture; the picture's own pixels stay as drawn.
TEST_P(FocusRingAt, FramesThePictureWhileItHasTheFocusOnly) {
    const double ratio = GetParam();
    FormWindow window(QStringLiteral("ring"), green);
    window.setClientSize(200, 160);
    PictureBox picture(window, QRect(20, 30, 100, 80), paleYellow, 0, ratio);
    picture.setFocusPolicy(Qt::StrongFocus);
    CommandButton button(window, QStringLiteral("小"), QRect(140, 30, 40, 30));
    FocusRing ring(window, picture);
    window.show();
    ASSERT_TRUE(activate(window));
    button.setFocus();
    const QImage pictureBefore = picture.surface.image();
    const QImage unfocused = renderAt(window, ratio);
    EXPECT_EQ(colorAtLogical(unfocused, 19, 60), green);

    picture.setFocus();
    EXPECT_TRUE(ring.shown());
    const QImage focused = renderAt(window, ratio);
    const Color frame = black;
    for (auto [x, y] : {std::pair{18, 60},
                        {19, 60},
                        {120, 60},
                        {121, 60},
                        {60, 28},
                        {60, 29},
                        {60, 110},
                        {60, 111},
                        {18, 28},
                        {121, 111}})
        EXPECT_EQ(ShownColor{colorAtLogical(focused, x, y)}, ShownColor{frame}) << x << "," << y;
    for (auto [x, y] : {std::pair{17, 60}, {122, 60}, {60, 27}, {60, 112}})
        EXPECT_EQ(ShownColor{colorAtLogical(focused, x, y)}, ShownColor{green}) << x << "," << y;
    EXPECT_EQ(picture.surface.image(), pictureBefore);
    EXPECT_EQ(focused.copy(QRect(QPoint(20, 30) * ratio, QSize(100, 80) * ratio)),
              unfocused.copy(QRect(QPoint(20, 30) * ratio, QSize(100, 80) * ratio)))
        << "the picture looks as it did";

    button.setFocus();
    EXPECT_FALSE(ring.shown());
    EXPECT_EQ(renderAt(window, ratio), unfocused);
}

INSTANTIATE_TEST_SUITE_P(Ratios, FocusRingAt, testing::Values(1.0, 1.5, 2.0));

} // namespace
