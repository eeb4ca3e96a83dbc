// The runs as a person plays them on the window: the buttons start their runs, the check
// boxes and the pause list reach the lesson, presses during a run end it, the controls show
// each minute, and quitting ends the program in the middle of a run.
#include "numbers.h"
#include "travel_fixture.h"

#include <vector>

namespace lessons::travel {

namespace {

struct ButtonRow {
    const char* button;
    bool manual;
    double trainGuideStart;   // where the train's window guide starts; 0: the train stays
    double bicycleGuideStart; // likewise for the bicycle
};

void PrintTo(const ButtonRow& row, std::ostream* out) {
    *out << row.button;
}

class RunButton : public TravelTest, public testing::WithParamInterface<ButtonRow> {};

// Each button plays its run to minute 60: its vehicles, its guides' starts on the markers,
// and in 手動 a wait for 次 after each minute but the last, where 次 is pressed at once.
TEST_P(RunButton, PlaysItsRunToTheEnd) {
    const ButtonRow row = GetParam();
    clickBox(box("iti"));
    typePause(QStringLiteral("0"));
    int pressesOfNext = 0;
    clock.duringPump = [&](int) {
        expectShowsTheLesson();
        if (!nextEnabled()) return;
        ++pressesOfNext;
        click("tugihe");
    };
    click(row.button);
    EXPECT_EQ(pressesOfNext, row.manual ? 60 : 0);
    EXPECT_EQ(minutesShown(), minuteText(60));
    expectShowsTheLesson();
    const TravelScene& scene = window.scene();
    const bool train = row.trainGuideStart > 0, bicycle = row.bicycleGuideStart > 0;
    EXPECT_FLOAT_EQ(float(scene.trainMarker().top()), train ? 92.0f : 488.0f);
    EXPECT_FLOAT_EQ(float(scene.bicycleMarker().top()), bicycle ? 178.8f : 60.0f);
    EXPECT_DOUBLE_EQ(scene.trainGuide().x1(), train ? row.trainGuideStart : 88);
    EXPECT_DOUBLE_EQ(scene.bicycleGuide().x1(), bicycle ? row.bicycleGuideStart : 40);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RunButton,
    testing::Values(ButtonRow{"a1", false, 306, 0}, ButtonRow{"b1", false, 0, 348},
                    ButtonRow{"ab1", false, 306, 348}, ButtonRow{"a2", true, 306, 0},
                    ButtonRow{"b2", true, 0, 348}, ButtonRow{"ab2", true, 292, 353}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(TravelTest, TheCheckBoxesAndThePauseListReachTheLesson) {
    const TravelLesson& lesson = window.lesson();
    auto ticked = [&](const std::string& name) {
        const TravelChecks& c = lesson.checks();
        return name == "sen"     ? c.sen
               : name == "iti"   ? c.iti
               : name == "atai2" ? c.atai2
               : name == "jikan" ? c.jikan
                                 : c.atai;
    };
    for (const char* name : checkBoxes) {
        clickBox(box(name));
        for (const char* other : checkBoxes)
            EXPECT_EQ(ticked(other), box(other)->isChecked()) << name << " then " << other;
    }
    clickBox(box("iti"));
    EXPECT_FALSE(lesson.checks().iti);

    typePause(QStringLiteral("250"));
    EXPECT_EQ(lesson.pauseMilliseconds(), 250);
    typePause(QStringLiteral(" 7.5ms"));
    EXPECT_EQ(lesson.pauseMilliseconds(), 8);
    combo1()->setCurrentIndex(1);
    EXPECT_EQ(lesson.pauseMilliseconds(), 50) << "an item chosen from the list";
}

// The pupil presses 次 once it has been enabled for a while, as in the lesson's own tests; the
// window shows each minute while the run waits.
TEST_F(TravelTest, AManualRunShowsEachMinuteUntilTheNextPressOfNext) {
    tickAll();
    typePause(QStringLiteral("10"));
    constexpr int reaction = 15;
    int enabledFor = 0;
    std::vector<QString> shownAtPress;
    clock.duringPump = [&](int) {
        expectShowsTheLesson();
        enabledFor = nextEnabled() ? enabledFor + 1 : 0;
        if (enabledFor == reaction) {
            enabledFor = 0;
            shownAtPress.push_back(minutesShown());
            click("tugihe");
            EXPECT_FALSE(nextEnabled()) << "a press of 次 disables it";
        }
    };
    click("ab2");
    ASSERT_EQ(shownAtPress.size(), 59u);
    for (int i = 0; i < 59; ++i)
        EXPECT_EQ(shownAtPress[std::size_t(i)], minuteText(i + 1));
    EXPECT_FALSE(nextEnabled());
    EXPECT_EQ(minutesShown(), minuteText(60));
    expectShowsTheLesson();
}

// Text1 and the labels on gamen are text boxes: what a user types into them stays until the
// lesson writes there again.
TEST_F(TravelTest, ATextTypedIntoTheMinutesDisplayStaysUntilTheNextMinute) {
    typePause(QStringLiteral("0"));
    click("a1");
    typeInPlace(*textBox("Text1"), QStringLiteral("abc"));
    click("syoki");
    EXPECT_EQ(minutesShown(), QStringLiteral("abc"));
    clickBox(box("sen"));
    EXPECT_EQ(minutesShown(), QStringLiteral("abc"));
    click("a1");
    EXPECT_EQ(minutesShown(), minuteText(60));
}

struct InterruptRow {
    const char* name;
    const char* first;  // the interrupted run
    int atMinute;       // pressed while this minute is shown...
    bool inWaitForNext; // ...in the wait for 次 that follows it, else in its pause
    const char* second; // 初期画面 or an automatic run
};

void PrintTo(const InterruptRow& row, std::ostream* out) {
    *out << row.name;
}

class InterruptedRun : public TravelTest, public testing::WithParamInterface<InterruptRow> {
protected:
    /// The screen that the run of a button leaves after all its minutes, with every box ticked.
    void expectTheEndOfTheRunOf(const std::string& name) {
        EXPECT_EQ(minutesShown(), minuteText(60));
        EXPECT_FALSE(nextEnabled());
        const bool train = name.find('a') != std::string::npos;
        const bool bicycle = name.find('b') != std::string::npos;
        EXPECT_FLOAT_EQ(float(window.scene().trainMarker().top()), train ? 92.0f : 488.0f);
        EXPECT_FLOAT_EQ(float(window.scene().bicycleMarker().top()), bicycle ? 178.8f : 60.0f);
        for (int t : {5, 30, 59}) {
            EXPECT_EQ(inked(trainPlacement(t).x, trainPlacement(t).y), train) << t;
            EXPECT_EQ(inked(bicyclePlacement(t).x, bicyclePlacement(t).y), bicycle) << t;
        }
        EXPECT_EQ(textBox("Text2")->text(), minuteText(60));
    }
};

TEST_P(InterruptedRun, EndsAndLeavesTheScreenToTheLaterPress) {
    const InterruptRow row = GetParam();
    tickAll();
    typePause(QStringLiteral("10"));
    const QImage emptyFrame = gamen().surface.image();
    bool pressed = false;
    int pumpsAfterward = 0;
    clock.duringPump = [&](int) {
        if (pressed) {
            ++pumpsAfterward;
            // A run that went on would wait for 次 again; pressing lets it come to its end.
            if (nextEnabled()) click("tugihe");
            return;
        }
        if (minutesShown() == minuteText(row.atMinute) && nextEnabled() == row.inWaitForNext) {
            pressed = true;
            click(row.second);
        } else if (nextEnabled()) {
            click("tugihe");
        }
    };
    click(row.first);
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(nextEnabled());

    if (std::string(row.second) == "syoki") {
        // The pause or the wait for 次 under way ends at once.
        EXPECT_EQ(pumpsAfterward, 0);
        EXPECT_EQ(minutesShown(), minuteText(row.atMinute));
        EXPECT_EQ(gamen().surface.image(), emptyFrame);
        EXPECT_FLOAT_EQ(float(window.scene().trainMarker().top()), 488.0f);
        EXPECT_FLOAT_EQ(float(window.scene().bicycleMarker().top()), 60.0f);
        for (const char* name : {"Text2", "Text3", "Text4"})
            EXPECT_TRUE(parked(textBox(name))) << name;
        return;
    }
    // The later run played all its minutes and is what stays on the screen.
    expectTheEndOfTheRunOf(row.second);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, InterruptedRun,
    testing::Values(InterruptRow{"ResetDuringTheWaitForNext", "a2", 5, true, "syoki"},
                    InterruptRow{"ResetDuringAManualPause", "b2", 7, false, "syoki"},
                    InterruptRow{"ResetDuringAPause", "ab1", 20, false, "syoki"},
                    InterruptRow{"AutomaticRunDuringAPause", "a1", 10, false, "b1"},
                    InterruptRow{"AutomaticRunDuringTheWaitForNext", "ab2", 3, true, "a1"},
                    InterruptRow{"BothDuringAPause", "b1", 40, false, "ab1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TravelTest, AnAutomaticBothRunEndsWithTheScreenOfMinute60) {
    tickAll();
    typePause(QStringLiteral("10"));
    click("ab1");
    EXPECT_EQ(minutesShown(), minuteText(60));
    expectShowsTheLesson();

    // What a person sees: the curves on gamen, and the guides from the markers to them.
    for (int t = 0; t <= 60; t += 6) {
        EXPECT_TRUE(inked(trainPlacement(t).x, trainPlacement(t).y)) << t;
        EXPECT_TRUE(inked(bicyclePlacement(t).x, bicyclePlacement(t).y)) << t;
    }
    const QImage seen = window.snapshot();
    EXPECT_EQ(colorAtLogical(seen, 289, 100), Color(0xFFFF00)) << "the train marker";
    EXPECT_EQ(colorAtLogical(seen, 380, 93), Color(0xFF0000)) << "the train's guide";
    EXPECT_EQ(colorAtLogical(seen, 380, 212), Color(0x008080)) << "the bicycle's guide";
    const QImage graph = gamen().snapshot();
    EXPECT_EQ(colorAtLogical(graph, 200, 163), Color(0x008080));
    EXPECT_EQ(colorAtLogical(graph, 370, 300), Color(0x00C000)) << "the time guide";
}

struct ExitRow {
    const char* name;
    const char* run;
    bool closeWindow; // else the quit button
};

void PrintTo(const ExitRow& row, std::ostream* out) {
    *out << row.name;
}

class EndDuringARun : public TravelTest, public testing::WithParamInterface<ExitRow> {};

TEST_P(EndDuringARun, EndsTheProgramAtOnce) {
    const ExitRow row = GetParam();
    EXPECT_EXIT(
        {
            typePause(QStringLiteral("10"));
            clock.duringPump = [&](int) {
                if (minutesShown() == minuteText(3)) {
                    if (row.closeWindow)
                        window.close();
                    else
                        click("end");
                }
                if (nextEnabled()) click("tugihe");
            };
            click(row.run);
            std::abort(); // the run came to its end: the program did not
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Ways, EndDuringARun,
                         testing::Values(ExitRow{"CloseDuringThePause", "ab1", true},
                                         ExitRow{"CloseDuringTheWaitForNext", "b2", true},
                                         ExitRow{"QuitDuringThePause", "a1", false},
                                         ExitRow{"QuitDuringTheWaitForNext", "ab2", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace lessons::travel
