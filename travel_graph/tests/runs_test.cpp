// The six runs: the pause after each minute, the manual handshake with 次, check boxes and
// buttons pressed during a run, and quitting in the middle of one.
#include "numbers.h"
#include "paced_wait.h"
#include "travel_fixture.h"
#include "wait_depth.h"

#include <algorithm>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace lessons::travel {

namespace {

using lessons::CommandButton;

CommandButton* button(TravelWindow& w, const std::string& name) {
    if (name == "a1") return w.a1;
    if (name == "b1") return w.b1;
    if (name == "ab1") return w.ab1;
    if (name == "a2") return w.a2;
    if (name == "b2") return w.b2;
    if (name == "ab2") return w.ab2;
    if (name == "syoki") return w.syoki;
    return nullptr;
}

QString minuteText(int t) {
    return lessons::numberText(t);
}

struct ManualRow {
    const char* button;
    const char* pause;
};

void PrintTo(const ManualRow& row, std::ostream* out) {
    *out << row.button << " at pause " << row.pause;
}

class ManualRun : public TravelTest, public testing::WithParamInterface<ManualRow> {};

// The pupil presses 次 once it has been enabled for a while: longer than a pause of 10 ms
// (11 pumps), so that each press falls in a wait for 次, as a person's would.
TEST_P(ManualRun, ShowsMinutesZeroAndOneThenOneMinutePerPressOfNext) {
    typePause(QString::fromUtf8(GetParam().pause));
    constexpr int reaction = 15;
    int enabledFor = 0;
    std::vector<QString> shownAtPress;
    std::set<QString> shownBeforeFirstPress;
    int enabledAfterLastPress = 0;
    clock.duringPump = [&](int) {
        if (shownAtPress.empty()) shownBeforeFirstPress.insert(window.Text1->text());
        if (shownAtPress.size() == 59) enabledAfterLastPress += window.tugihe->isEnabled();
        enabledFor = window.tugihe->isEnabled() ? enabledFor + 1 : 0;
        if (enabledFor == reaction) {
            enabledFor = 0;
            shownAtPress.push_back(window.Text1->text());
            click(window.tugihe);
            EXPECT_FALSE(window.tugihe->isEnabled()) << "a press of 次 disables it";
        }
    };
    click(button(window, GetParam().button));

    EXPECT_EQ(shownBeforeFirstPress, (std::set<QString>{minuteText(0), minuteText(1)}));
    ASSERT_EQ(shownAtPress.size(), 59u);
    for (int i = 0; i < 59; ++i)
        EXPECT_EQ(shownAtPress[std::size_t(i)], minuteText(i + 1));
    EXPECT_EQ(enabledAfterLastPress, 0) << "after minute 60, 次 stays disabled";
    EXPECT_FALSE(window.tugihe->isEnabled());
    EXPECT_EQ(window.Text1->text(), minuteText(60));
    EXPECT_EQ(window.minute, 60);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ManualRun,
                         testing::Values(ManualRow{"a2", "10"}, ManualRow{"b2", "10"},
                                         ManualRow{"ab2", "10"}, ManualRow{"a2", "0"}),
                         [](const auto& info) {
                             return std::string(info.param.button) + "_pause" + info.param.pause;
                         });

class NoPause : public TravelTest, public testing::WithParamInterface<const char*> {};

TEST_P(NoPause, DrawsEveryMinuteInOneHandlerWithoutPumping) {
    typePause(QString::fromUtf8(GetParam()));
    clickBox(window.sen);
    click(window.a1);
    EXPECT_EQ(clock.pumps, 0) << "no control could react during the run";
    EXPECT_EQ(window.Text1->text(), minuteText(60));
    EXPECT_FLOAT_EQ(float(window.Shape1[0]->top()), 92.0f);
    for (int t : {10, 30, 60})
        EXPECT_TRUE(inked(trainPlacement(t).x, trainPlacement(t).y)) << t;
}

INSTANTIATE_TEST_SUITE_P(Texts, NoPause, testing::Values("0", "abc", "", "-5", "0.4"));

struct PauseRow {
    const char* text;
    std::int32_t ms;
};

void PrintTo(const PauseRow& row, std::ostream* out) {
    *out << "‹" << row.text << "›";
}

class Pause : public TravelTest, public testing::WithParamInterface<PauseRow> {};

// A pause asked for beyond 10 seconds lasts 10 seconds; the number read stays as it was.
TEST_P(Pause, IsTheLeadingNumberRoundedHalfToEvenAndNeverLongerThanTenSeconds) {
    const PauseRow row = GetParam();
    typePause(QString::fromUtf8(row.text));
    EXPECT_EQ(window.pauseMilliseconds(), row.ms);
    const std::int64_t lasts = std::min(row.ms, lessons::longestPacedWait);
    // Large steps keep the pumps of the longest pauses few.
    clock.stepPerPump = std::max<std::int64_t>(1, lasts / 3);
    click(window.a1);
    EXPECT_EQ(clock.waits(), std::vector<std::int64_t>(61, lasts)) << "one after every minute";
    EXPECT_GE(clock.now, 61 * lasts);
    EXPECT_LT(clock.now, 61 * (lasts + 2 * clock.stepPerPump));
    EXPECT_EQ(window.Text1->text(), minuteText(60));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Pause,
    testing::Values(PauseRow{"100.5", 100}, PauseRow{"101.5", 102}, PauseRow{"250", 250},
                    PauseRow{"10", 10}, PauseRow{" 7.5ms", 8}, PauseRow{"100", 100},
                    PauseRow{"10000", 10000}, PauseRow{"10001", 10001},
                    PauseRow{"1e12", std::numeric_limits<std::int32_t>::max()},
                    PauseRow{"99999999999", std::numeric_limits<std::int32_t>::max()},
                    PauseRow{"99999999999999999999", std::numeric_limits<std::int32_t>::max()},
                    PauseRow{"1e400", std::numeric_limits<std::int32_t>::max()}));

TEST_F(TravelTest, APauseBelowTheInt32RangeSaturatesAndGivesNoPause) {
    typePause(QStringLiteral("-99999999999"));
    EXPECT_EQ(window.pauseMilliseconds(), std::numeric_limits<std::int32_t>::min());
    click(window.a1);
    EXPECT_EQ(clock.pumps, 0);
    EXPECT_EQ(window.Text1->text(), minuteText(60));
}

TEST_F(TravelTest, AChangeOfThePauseDuringARunAppliesFromTheNextPause) {
    typePause(QStringLiteral("10"));
    clock.duringPump = [&](int) {
        if (window.Text1->text() == minuteText(30) && window.Combo1->text() == "10")
            typePause(QStringLiteral("50"));
    };
    click(window.a1);
    // The pause after minute 30 was read before the change, the next one after it.
    std::vector<std::int64_t> expected(61, 10);
    std::fill(expected.begin() + 31, expected.end(), 50);
    EXPECT_EQ(clock.waits(), expected);
}

// Unticking グラフ for some minutes leaves a gap: drawing resumes from the previous minute's
// point, not from the last point drawn. A label whose box is unticked keeps its place and text.
TEST_F(TravelTest, ACheckBoxUntickedAndTickedAgainDuringARunLeavesAGap) {
    tickAll();
    typePause(QStringLiteral("10"));
    bool unticked = false, tickedAgain = false;
    clock.duringPump = [&](int) {
        if (!unticked && window.Text1->text() == minuteText(10)) {
            unticked = true;
            clickBox(window.sen);
            clickBox(window.atai2);
        }
        if (!tickedAgain && window.Text1->text() == minuteText(15)) {
            tickedAgain = true;
            clickBox(window.sen);
        }
    };
    click(window.a1);
    ASSERT_TRUE(unticked && tickedAgain);

    auto at = [](int t) { return trainPlacement(t); };
    for (int t = 0; t <= 10; ++t)
        EXPECT_TRUE(inked(at(t).x, at(t).y)) << t;
    for (int t = 11; t <= 14; ++t)
        EXPECT_FALSE(inked(at(t).x, at(t).y)) << t;
    for (int t = 15; t <= 60; ++t)
        EXPECT_TRUE(inked(at(t).x, at(t).y)) << t;
    // Nothing joins the last point drawn (minute 10) to minute 16.
    const double chordY =
        at(10).y + (at(16).y - at(10).y) * (135 - at(10).x) / (at(16).x - at(10).x);
    EXPECT_FALSE(inked(135, chordY));
    EXPECT_TRUE(inked((at(15).x + at(16).x) / 2, (at(15).y + at(16).y) / 2));

    EXPECT_EQ(window.Text3->text(), at(10).distanceText);
    EXPECT_EQ(window.Text3->pos(), QPoint(0, lessons::roundToInt32(float(at(10).y - 15))));
    EXPECT_FLOAT_EQ(float(window.Line4[1]->y1()), float(at(60).y)) << "位置 stayed ticked";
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

class RunsTest : public TravelTest {
protected:
    /// The screen that the run of a button leaves after all its minutes, with every box ticked.
    void expectTheEndOfTheRunOf(const std::string& name) {
        EXPECT_EQ(window.Text1->text(), minuteText(60));
        EXPECT_FALSE(window.tugihe->isEnabled());
        const bool train = name.find('a') != std::string::npos;
        const bool bicycle = name.find('b') != std::string::npos;
        EXPECT_FLOAT_EQ(float(window.Shape1[0]->top()), train ? 92.0f : 488.0f);
        EXPECT_FLOAT_EQ(float(window.Shape1[1]->top()), bicycle ? 178.8f : 60.0f);
        for (int t : {5, 30, 59}) {
            EXPECT_EQ(inked(trainPlacement(t).x, trainPlacement(t).y), train) << t;
            EXPECT_EQ(inked(bicyclePlacement(t).x, bicyclePlacement(t).y), bicycle) << t;
        }
        EXPECT_EQ(window.Text2->text(), minuteText(60));
    }
};

class InterruptedRun : public RunsTest, public testing::WithParamInterface<InterruptRow> {};

TEST_P(InterruptedRun, EndsAndLeavesTheScreenToTheLaterPress) {
    const InterruptRow row = GetParam();
    tickAll();
    typePause(QStringLiteral("10"));
    const QImage emptyFrame = window.gamen->surface.image();
    bool pressed = false;
    int pumpsAfterward = 0;
    clock.duringPump = [&](int) {
        if (pressed) {
            ++pumpsAfterward;
            // A run that went on would wait for 次 again; pressing lets it come to its end.
            if (window.tugihe->isEnabled()) click(window.tugihe);
            return;
        }
        if (window.Text1->text() == minuteText(row.atMinute) &&
            window.tugihe->isEnabled() == row.inWaitForNext) {
            pressed = true;
            click(button(window, row.second));
        } else if (window.tugihe->isEnabled()) {
            click(window.tugihe);
        }
    };
    click(button(window, row.first));
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(window.tugihe->isEnabled());

    if (std::string(row.second) == "syoki") {
        // The pause or the wait for 次 under way ends at once.
        EXPECT_EQ(pumpsAfterward, 0);
        EXPECT_EQ(window.Text1->text(), minuteText(row.atMinute));
        EXPECT_EQ(window.gamen->surface.image(), emptyFrame);
        EXPECT_FLOAT_EQ(float(window.Shape1[0]->top()), 488.0f);
        EXPECT_FLOAT_EQ(float(window.Shape1[1]->top()), 60.0f);
        for (const QWidget* box : {window.Text2, window.Text3, window.Text4})
            EXPECT_TRUE(parked(box));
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

// Thousands of presses of the run buttons, 次 and 初期画面, at random moments of the runs'
// pauses and waits for 次. Each run button pressed ends the run under way and returns, so no
// handler ever waits inside another's wait; the run pressed last plays all its minutes.
TEST_F(RunsTest, PressesDuringRunsNeverNestAWaitAndTheLastRunPressedPlaysToTheEnd) {
    tickAll();
    typePause(QStringLiteral("10"));
    const std::vector<std::string> runs = {"a1", "b1", "ab1", "a2", "b2", "ab2"};
    std::mt19937 random(2024);
    auto anyRun = [&] { return runs[std::uniform_int_distribution<std::size_t>(0, 5)(random)]; };
    std::uniform_int_distribution<int> choice(0, 9), pumpsUntilNextPress(1, 20);

    // In order: the name of each run button or 初期画面 pressed, and each minute shown.
    std::vector<std::string> events;
    QObject::connect(window.Text1, &QLineEdit::textChanged, [&](const QString& text) {
        if (!text.isEmpty()) events.push_back(text.toStdString());
    });
    int pressesLeft = 3000, runPressesInPauses = 0, runPressesInWaitsForNext = 0;
    std::string lastRun;
    auto press = [&](const std::string& name) {
        --pressesLeft;
        if (name != "syoki") {
            lastRun = name;
            if (lessons::WaitDepth::current() > 0)
                ++(window.tugihe->isEnabled() ? runPressesInWaitsForNext : runPressesInPauses);
        }
        events.push_back(name);
        // Cleared, Text1 shows the minute of whichever run writes next.
        window.Text1->clear();
        click(button(window, name));
    };

    int deepest = 0, untilPress = 1;
    clock.duringPump = [&](int) {
        deepest = std::max(deepest, lessons::WaitDepth::current());
        if (deepest > 1) pressesLeft = 0; // stop pressing and let the nested runs unwind
        if (pressesLeft <= 0) {
            if (window.tugihe->isEnabled()) click(window.tugihe);
            return;
        }
        if (--untilPress > 0) return;
        untilPress = pumpsUntilNextPress(random);
        // Four in ten a run button, five 次 (also when disabled), one 初期画面; a run last.
        const int c = choice(random);
        if (c < 4 || pressesLeft == 1) {
            press(anyRun());
        } else if (c < 9) {
            --pressesLeft;
            click(window.tugihe);
        } else {
            press("syoki");
        }
    };
    // 初期画面 ends the run under way, and its handler with it; a run button starts the next.
    while (pressesLeft > 0)
        press(anyRun());

    EXPECT_LE(deepest, 1);
    EXPECT_GT(runPressesInPauses, 300);
    EXPECT_GT(runPressesInWaitsForNext, 100);
    // After each run press the minutes go 0, 1, 2, … and stop at the next press; after
    // 初期画面 or minute 60 none comes until a run is pressed.
    int next = -1;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string& e = events[i];
        if (e.front() != ' ') {
            next = e == "syoki" ? -1 : 0;
            continue;
        }
        ASSERT_NE(next, -1) << "a minute of a run that had ended, event " << i;
        ASSERT_EQ(QString::fromStdString(e), minuteText(next)) << "event " << i;
        next = next == 60 ? -1 : next + 1;
    }
    ASSERT_GE(events.size(), 62u);
    EXPECT_EQ(events[events.size() - 62], lastRun) << "the last press, then its 61 minutes";
    expectTheEndOfTheRunOf(lastRun);
}

// A run pressed during a long pause does not wait for that pause to run out: the run under
// way ends after the pump that handled the press, and the new run shows its minute 0.
TEST_F(RunsTest, ARunPressedDuringALongPauseStartsAtOnce) {
    typePause(QStringLiteral("10000"));
    clock.stepPerPump = 100;
    std::int64_t pressedAt = -1, newRunShownAt = -1;
    clock.duringPump = [&](int) {
        if (pressedAt < 0 && window.Text1->text() == minuteText(2)) {
            pressedAt = clock.now;
            window.Text1->clear();
            click(window.b1);
        } else if (pressedAt >= 0 && newRunShownAt < 0 && window.Text1->text() == minuteText(0)) {
            newRunShownAt = clock.now;
        }
    };
    click(window.a1);
    ASSERT_GE(pressedAt, 0);
    ASSERT_GE(newRunShownAt, 0);
    EXPECT_LE(newRunShownAt - pressedAt, clock.stepPerPump);
    EXPECT_FLOAT_EQ(float(window.Shape1[0]->top()), 488.0f) << "the train run ended";
    EXPECT_FLOAT_EQ(float(window.Shape1[1]->top()), 178.8f) << "the bicycle run played";
}

TEST_F(TravelTest, AnAutomaticBothRunEndsWithTheScreenOfMinute60) {
    tickAll();
    typePause(QStringLiteral("10"));
    click(window.ab1);
    EXPECT_GE(clock.now, 61 * 10);
    EXPECT_EQ(window.Text1->text(), minuteText(60));
    EXPECT_FALSE(window.tugihe->isEnabled());
    EXPECT_FLOAT_EQ(float(window.Shape1[0]->top()), 92.0f) << "the train on Q's station line";
    EXPECT_FLOAT_EQ(float(window.Shape1[1]->top()), 178.8f);
    EXPECT_EQ(window.Text3->text(), QStringLiteral(" 1200"));
    EXPECT_EQ(window.Text3->pos(), QPoint(0, 29)) << "covers the scale text ‹ 1200›";
    EXPECT_EQ(window.Text4->text(), QStringLiteral(" 840"));
    EXPECT_EQ(window.Text4->pos(), QPoint(0, 148));
    EXPECT_EQ(window.Text2->text(), QStringLiteral(" 60"));
    EXPECT_EQ(window.Text2->pos(), QPoint(345, 444));
    EXPECT_FLOAT_EQ(float(window.Line6->y1()), 44.0f);

    // What a person sees: the curves on gamen, and the guides from the markers to them.
    for (int t = 0; t <= 60; t += 6) {
        EXPECT_TRUE(inked(trainPlacement(t).x, trainPlacement(t).y)) << t;
        EXPECT_TRUE(inked(bicyclePlacement(t).x, bicyclePlacement(t).y)) << t;
    }
    const QImage seen = window.snapshot();
    EXPECT_EQ(lessons::colorAt(seen, 289, 100), lessons::Color(0xFFFF00)) << "the train marker";
    EXPECT_EQ(lessons::colorAt(seen, 380, 93), lessons::Color(0xFF0000)) << "the train's guide";
    EXPECT_EQ(lessons::colorAt(seen, 380, 212), lessons::Color(0x008080)) << "the bicycle's guide";
    const QImage graph = window.gamen->snapshot();
    EXPECT_EQ(lessons::colorAt(graph, 200, 163), lessons::Color(0x008080));
    EXPECT_EQ(lessons::colorAt(graph, 370, 300), lessons::Color(0x00C000)) << "the time guide";
}

TEST_F(TravelTest, ABothRunAfterATrainRunStartsFromAnEmptyGraph) {
    clickBox(window.sen);
    typePause(QStringLiteral("0"));
    click(window.a1);
    typePause(QStringLiteral("10"));
    bool checked = false;
    clock.duringPump = [&](int pump) {
        if (pump != 1) return;
        checked = true;
        EXPECT_EQ(window.Text1->text(), minuteText(0));
        EXPECT_FLOAT_EQ(float(window.Shape1[0]->top()), 488.0f);
        EXPECT_FLOAT_EQ(float(window.Shape1[1]->top()), 60.0f);
        for (int t : {10, 30, 60})
            EXPECT_FALSE(inked(trainPlacement(t).x, trainPlacement(t).y)) << t;
    };
    click(window.ab1);
    EXPECT_TRUE(checked);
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
                if (window.Text1->text() == minuteText(3)) {
                    if (row.closeWindow)
                        window.close();
                    else
                        click(window.end);
                }
                if (window.tugihe->isEnabled()) click(window.tugihe);
            };
            click(button(window, row.run));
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
