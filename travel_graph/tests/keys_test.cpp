// The travel lesson's keys: PageDown, → and Space are 次 while a manual run waits for it,
// Home is 初期画面; the focus stays where the next Space steps again.
#include "key_presses.h"
#include "numbers.h"
#include "travel_fixture.h"

#include <QSignalSpy>

namespace lessons::travel {

namespace {

class TravelKeys : public TravelTest {
protected:
    void SetUp() override {
        TravelTest::SetUp();
        ASSERT_TRUE(activate(window));
        // Pauses of ten pumps between the minutes, in which 次 is disabled.
        typePause(QStringLiteral("10"));
    }
};

// Where the focus is when the person begins to press Space: on 次 clicked once with the
// mouse, on グラフ ticked with the mouse, or on the run's button.
class SpaceAfterSpace : public TravelKeys, public testing::WithParamInterface<const char*> {};

TEST_P(SpaceAfterSpace, StepsEveryMinuteAndLeavesTheCheckBoxesAlone) {
    const std::string start = GetParam();
    clickBox(box("sen"));
    QSignalSpy nextPresses(button("tugihe"), &QAbstractButton::clicked);
    bool waited = false;
    std::vector<std::string> focusOnABox;
    clock.duringPump = [&](int pump) {
        if (!waited && nextEnabled()) {
            waited = true;
            if (start == "tugihe") click("tugihe");
            if (start == "sen") box("sen")->setFocus();
            return;
        }
        if (!waited) return;
        if (qobject_cast<QCheckBox*>(QApplication::focusWidget()))
            focusOnABox.push_back("pump " + std::to_string(pump) + " at minute " +
                                  minutesShown().toStdString());
        pressKey(Qt::Key_Space);
    };
    click("a2");
    EXPECT_EQ(minutesShown(), minuteText(60));
    EXPECT_EQ(nextPresses.count(), 60) << "one press after each minute but the last";
    EXPECT_TRUE(box("sen")->isChecked()) << "グラフ stays ticked";
    EXPECT_EQ(window.lesson().segments().size(), 61u) << "every minute drawn";
    if (start != "sen") {
        EXPECT_EQ(focusOnABox, std::vector<std::string>{});
    }
    EXPECT_FALSE(nextEnabled());
}

INSTANTIATE_TEST_SUITE_P(Focus, SpaceAfterSpace, testing::Values("tugihe", "sen", "a2"));

struct NextKeyRow {
    const char* focus;
    Qt::Key key;
    bool presses;
};

void PrintTo(const NextKeyRow& row, std::ostream* out) {
    *out << row.focus << " " << QKeySequence(row.key).toString().toStdString();
}

class NextKey : public TravelKeys, public testing::WithParamInterface<NextKeyRow> {};

// While a manual run waits for 次, its keys press it from any control but a text box that
// keeps them (→ and the typed Space); pressed, 次 has the focus, or the text box keeps it.
TEST_P(NextKey, PressesNextWhileTheRunWaitsForIt) {
    const NextKeyRow row = GetParam();
    QSignalSpy nextPresses(button("tugihe"), &QAbstractButton::clicked);
    const bool textBox = row.focus == std::string("Combo1");
    QWidget* focus = textBox ? combo1() : control(row.focus);
    // The focus in the pause list, on the list or on its text box.
    const auto focusIn = [](QWidget* control) {
        QWidget* f = QApplication::focusWidget();
        return f && (f == control || control->isAncestorOf(f));
    };
    bool pressed = false, boxBefore = false;
    clock.duringPump = [&](int) {
        if (pressed || !nextEnabled()) return;
        pressed = true;
        focus->setFocus();
        boxBefore = box("sen")->isChecked();
        pressKey(row.key);
        EXPECT_EQ(nextPresses.count(), row.presses ? 1 : 0);
        EXPECT_EQ(nextEnabled(), !row.presses);
        if (row.presses && !textBox) {
            EXPECT_EQ(QApplication::focusWidget(), &window) << "kept for 次 while it is disabled";
        } else {
            EXPECT_TRUE(focusIn(focus));
        }
        EXPECT_EQ(box("sen")->isChecked(), boxBefore);
        click("syoki");
    };
    click("a2");
    ASSERT_TRUE(pressed);
}

INSTANTIATE_TEST_SUITE_P(Keys, NextKey,
                         testing::Values(NextKeyRow{"a2", Qt::Key_PageDown, true},
                                         NextKeyRow{"a2", Qt::Key_Right, true},
                                         NextKeyRow{"a2", Qt::Key_Space, true},
                                         NextKeyRow{"sen", Qt::Key_Space, true},
                                         NextKeyRow{"sen", Qt::Key_Right, true},
                                         NextKeyRow{"Combo1", Qt::Key_PageDown, true},
                                         NextKeyRow{"Combo1", Qt::Key_Right, false},
                                         NextKeyRow{"Combo1", Qt::Key_Space, false}),
                         [](const auto& info) {
                             return std::string(info.param.focus) + "_" +
                                    QKeySequence(info.param.key).toString().toStdString();
                         });

// With no run waiting, 次's keys press nothing, and Space is the focused control's own.
TEST_F(TravelKeys, WithoutAWaitingRunSpaceIsTheFocusedControlsOwn) {
    QSignalSpy nextPresses(button("tugihe"), &QAbstractButton::clicked);
    box("sen")->setFocus();
    pressKey(Qt::Key_PageDown);
    pressKey(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), box("sen"));
    pressKey(Qt::Key_Space);
    EXPECT_TRUE(box("sen")->isChecked());
    EXPECT_EQ(nextPresses.count(), 0);
}

// Home is 初期画面, also in the middle of a run, which then ends with the screen reset.
TEST_F(TravelKeys, HomeIsTheInitialScreen) {
    clickBox(box("sen"));
    int pumps = 0;
    clock.duringPump = [&](int) {
        if (++pumps == 150) pressKey(Qt::Key_Home);
    };
    click("a1");
    EXPECT_GE(pumps, 150);
    EXPECT_LT(pumps, 200) << "the run ended at the reset";
    EXPECT_EQ(window.lesson().segments().size(), 0u) << "the graph is empty again";
    EXPECT_EQ(window.scene().trainMarker().top(), 488);
}

TEST_F(TravelKeys, F1ListsTheLessonsKeys) {
    pressKey(Qt::Key_F1);
    const QStringList texts = shownKeyHelp(window);
    EXPECT_EQ(texts.mid(1, 4), (QStringList{"PageDown / → / スペース",
                                            "次（手動で次を待っている間）", "Home", "初期画面"}));
    EXPECT_TRUE(texts.contains(QStringLiteral("Ctrl + S")));
    pressKey(Qt::Key_F1);
    EXPECT_EQ(shownKeyHelp(window), QStringList{});
    pressKey(Qt::Key_F11);
    EXPECT_TRUE(window.windowState() & Qt::WindowFullScreen);
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(window.windowState() & Qt::WindowFullScreen);
}

} // namespace

} // namespace lessons::travel
