// The six runs: the pause after each minute, the manual handshake with 次, check boxes and
// buttons pressed during a run.
#include "lesson_fixture.h"
#include "numbers.h"
#include "paced_wait.h"
#include "wait_depth.h"

#include <algorithm>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace lessons::travel {

namespace {

struct ManualRow {
    const char* button;
    const char* pause;
};

void PrintTo(const ManualRow& row, std::ostream* out) {
    *out << row.button << " at pause " << row.pause;
}

class ManualRun : public TravelLessonTest, public testing::WithParamInterface<ManualRow> {};

// The pupil presses 次 once it has been enabled for a while: longer than a pause of 10 ms
// (11 pumps), so that each press falls in a wait for 次, as a person's would.
TEST_P(ManualRun, ShowsMinutesZeroAndOneThenOneMinutePerPressOfNext) {
    lesson.setPauseText(QString::fromUtf8(GetParam().pause));
    constexpr int reaction = 15;
    int enabledFor = 0;
    std::vector<QString> shownAtPress;
    std::set<QString> shownBeforeFirstPress;
    int enabledAfterLastPress = 0;
    clock.duringPump = [&](int) {
        if (shownAtPress.empty()) shownBeforeFirstPress.insert(shown().minutes.text);
        if (shownAtPress.size() == 59) enabledAfterLastPress += shown().tugiheEnabled;
        enabledFor = shown().tugiheEnabled ? enabledFor + 1 : 0;
        if (enabledFor == reaction) {
            enabledFor = 0;
            shownAtPress.push_back(shown().minutes.text);
            lesson.requestNext();
            EXPECT_FALSE(shown().tugiheEnabled) << "a press of 次 disables it";
        }
    };
    run(runOf(GetParam().button));

    EXPECT_EQ(shownBeforeFirstPress, (std::set<QString>{minuteText(0), minuteText(1)}));
    ASSERT_EQ(shownAtPress.size(), 59u);
    for (int i = 0; i < 59; ++i)
        EXPECT_EQ(shownAtPress[std::size_t(i)], minuteText(i + 1));
    EXPECT_EQ(enabledAfterLastPress, 0) << "after minute 60, 次 stays disabled";
    EXPECT_FALSE(shown().tugiheEnabled);
    EXPECT_EQ(shown().minutes.text, minuteText(60));
    EXPECT_EQ(lesson.state().minute, 60);
    EXPECT_EQ(lesson.state().nextRequested, 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ManualRun,
                         testing::Values(ManualRow{"a2", "10"}, ManualRow{"b2", "10"},
                                         ManualRow{"ab2", "10"}, ManualRow{"a2", "0"}),
                         [](const auto& info) {
                             return std::string(info.param.button) + "_pause" + info.param.pause;
                         });

// 次 asks for the next minute only while it is enabled, as its button gets no click while
// disabled: a press between runs or during an automatic run changes nothing.
TEST_F(TravelLessonTest, NextWhileDisabledChangesNothing) {
    lesson.setPauseText(QStringLiteral("10"));
    int pressesWhileDisabled = 0;
    clock.duringPump = [&](int) {
        if (shown().tugiheEnabled) {
            lesson.requestNext();
            return;
        }
        if (lesson.state().nextRequested == 0) {
            ++pressesWhileDisabled;
            lesson.requestNext();
            EXPECT_EQ(lesson.state().nextRequested, 0);
        }
    };
    run(a2Run);
    EXPECT_GT(pressesWhileDisabled, 100) << "during the pauses after minutes 1 to 60";
    EXPECT_EQ(shown().minutes.text, minuteText(60));
}

class NoPause : public TravelLessonTest, public testing::WithParamInterface<const char*> {};

TEST_P(NoPause, DrawsEveryMinuteInOneHandlerWithoutPumping) {
    lesson.setPauseText(QString::fromUtf8(GetParam()));
    lesson.setChecks({.sen = true});
    run(a1Run);
    EXPECT_EQ(clock.pumps, 0) << "no control could react during the run";
    EXPECT_EQ(shown().minutes.text, minuteText(60));
    EXPECT_FLOAT_EQ(float(shown().train.markerTop), 92.0f);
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

class Pause : public TravelLessonTest, public testing::WithParamInterface<PauseRow> {};

// A pause asked for beyond 10 seconds lasts 10 seconds; the number read stays as it was.
TEST_P(Pause, IsTheLeadingNumberRoundedHalfToEvenAndNeverLongerThanTenSeconds) {
    const PauseRow row = GetParam();
    lesson.setPauseText(QString::fromUtf8(row.text));
    EXPECT_EQ(lesson.pauseMilliseconds(), row.ms);
    const std::int64_t lasts = std::min(row.ms, longestPacedWait);
    // Large steps keep the pumps of the longest pauses few.
    clock.stepPerPump = std::max<std::int64_t>(1, lasts / 3);
    run(a1Run);
    EXPECT_EQ(clock.waits(), std::vector<std::int64_t>(61, lasts)) << "one after every minute";
    EXPECT_GE(clock.now, 61 * lasts);
    EXPECT_LT(clock.now, 61 * (lasts + 2 * clock.stepPerPump));
    EXPECT_EQ(shown().minutes.text, minuteText(60));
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

TEST_F(TravelLessonTest, APauseBelowTheInt32RangeSaturatesAndGivesNoPause) {
    lesson.setPauseText(QStringLiteral("-99999999999"));
    EXPECT_EQ(lesson.pauseMilliseconds(), std::numeric_limits<std::int32_t>::min());
    run(a1Run);
    EXPECT_EQ(clock.pumps, 0);
    EXPECT_EQ(shown().minutes.text, minuteText(60));
}

TEST_F(TravelLessonTest, AChangeOfThePauseDuringARunAppliesFromTheNextPause) {
    lesson.setPauseText(QStringLiteral("10"));
    clock.duringPump = [&](int) {
        if (shown().minutes.text == minuteText(30) && lesson.pauseMilliseconds() == 10)
            lesson.setPauseText(QStringLiteral("50"));
    };
    run(a1Run);
    // The pause after minute 30 was read before the change, the next one after it.
    std::vector<std::int64_t> expected(61, 10);
    std::fill(expected.begin() + 31, expected.end(), 50);
    EXPECT_EQ(clock.waits(), expected);
}

// Unticking グラフ for some minutes leaves a gap: drawing resumes from the previous minute's
// point, not from the last point drawn. A label whose box is unticked keeps its place and text.
TEST_F(TravelLessonTest, ACheckBoxUntickedAndTickedAgainDuringARunLeavesAGap) {
    lesson.setChecks(everyBoxTicked);
    lesson.setPauseText(QStringLiteral("10"));
    bool unticked = false, tickedAgain = false;
    clock.duringPump = [&](int) {
        TravelChecks checks = lesson.checks();
        if (!unticked && shown().minutes.text == minuteText(10)) {
            unticked = true;
            checks.sen = false;
            checks.atai2 = false;
        }
        if (!tickedAgain && shown().minutes.text == minuteText(15)) {
            tickedAgain = true;
            checks.sen = true;
        }
        lesson.setChecks(checks);
    };
    run(a1Run);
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
    // The segments drawn: those of minutes 0 to 10, then from minute 16 on, the first of
    // them from minute 15's point.
    ASSERT_EQ(lesson.segments().size(), 11u + 45u);
    EXPECT_EQ(lesson.segments()[11].from, (GraphPoint{float(at(15).x), float(at(15).y)}));

    EXPECT_EQ(shown().distanceLabel.text.text, at(10).distanceText);
    EXPECT_EQ(shown().distanceLabel.top, roundToInt32(float(at(10).y - 15)));
    EXPECT_EQ(shown().distanceLabel.left, 0);
    EXPECT_FLOAT_EQ(float(shown().train.graphGuide.y1), float(at(60).y)) << "位置 stayed ticked";
}

/// Presses as the controls' handlers make them: a run button, 初期画面, or 次, which a
/// disabled button does not pass on.
class RunsTest : public TravelLessonTest {
protected:
    void press(const std::string& name) {
        if (name == "syoki")
            lesson.showInitialScreen(gamen);
        else if (name == "tugihe")
            lesson.requestNext();
        else
            run(runOf(name));
    }

    /// The screen that the run of a button leaves after all its minutes, with every box ticked.
    void expectTheEndOfTheRunOf(const std::string& name) {
        EXPECT_EQ(shown().minutes.text, minuteText(60));
        EXPECT_FALSE(shown().tugiheEnabled);
        const bool train = name.find('a') != std::string::npos;
        const bool bicycle = name.find('b') != std::string::npos;
        EXPECT_FLOAT_EQ(float(shown().train.markerTop), train ? 92.0f : 488.0f);
        EXPECT_FLOAT_EQ(float(shown().bicycle.markerTop), bicycle ? 178.8f : 60.0f);
        for (int t : {5, 30, 59}) {
            EXPECT_EQ(inked(trainPlacement(t).x, trainPlacement(t).y), train) << t;
            EXPECT_EQ(inked(bicyclePlacement(t).x, bicyclePlacement(t).y), bicycle) << t;
        }
        EXPECT_EQ(shown().timeLabel.text.text, minuteText(60));
    }
};

// Thousands of presses of the run buttons, 次 and 初期画面, at random moments of the runs'
// pauses and waits for 次. Each run button pressed ends the run under way and returns, so no
// handler ever waits inside another's wait; the run pressed last plays all its minutes.
TEST_F(RunsTest, PressesDuringRunsNeverNestAWaitAndTheLastRunPressedPlaysToTheEnd) {
    lesson.setChecks(everyBoxTicked);
    lesson.setPauseText(QStringLiteral("10"));
    const std::vector<std::string> runs = {"a1", "b1", "ab1", "a2", "b2", "ab2"};
    std::mt19937 random(2024);
    auto anyRun = [&] { return runs[std::uniform_int_distribution<std::size_t>(0, 5)(random)]; };
    std::uniform_int_distribution<int> choice(0, 9), pumpsUntilNextPress(1, 20);

    // In order: the name of each run button or 初期画面 pressed, and each minute shown.
    std::vector<std::string> events;
    std::uint64_t minutesWritten = shown().minutes.writes;
    lesson.changed = [&] {
        if (shown().minutes.writes == minutesWritten) return;
        minutesWritten = shown().minutes.writes;
        events.push_back(shown().minutes.text.toStdString());
    };
    int pressesLeft = 3000, runPressesInPauses = 0, runPressesInWaitsForNext = 0;
    std::string lastRun;
    auto pressButton = [&](const std::string& name) {
        --pressesLeft;
        if (name != "syoki") {
            lastRun = name;
            if (WaitDepth::current() > 0)
                ++(shown().tugiheEnabled ? runPressesInWaitsForNext : runPressesInPauses);
        }
        events.push_back(name);
        press(name);
    };

    int deepest = 0, untilPress = 1;
    clock.duringPump = [&](int) {
        deepest = std::max(deepest, WaitDepth::current());
        if (deepest > 1) pressesLeft = 0; // stop pressing and let the nested runs unwind
        if (pressesLeft <= 0) {
            if (shown().tugiheEnabled) press("tugihe");
            return;
        }
        if (--untilPress > 0) return;
        untilPress = pumpsUntilNextPress(random);
        // Four in ten a run button, five 次 (also when disabled), one 初期画面; a run last.
        const int c = choice(random);
        if (c < 4 || pressesLeft == 1) {
            pressButton(anyRun());
        } else if (c < 9) {
            --pressesLeft;
            press("tugihe");
        } else {
            pressButton("syoki");
        }
    };
    // 初期画面 ends the run under way, and its handler with it; a run button starts the next.
    while (pressesLeft > 0)
        pressButton(anyRun());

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
    lesson.setPauseText(QStringLiteral("10000"));
    clock.stepPerPump = 100;
    std::int64_t pressedAt = -1, newRunShownAt = -1;
    clock.duringPump = [&](int) {
        if (pressedAt < 0 && shown().minutes.text == minuteText(2)) {
            pressedAt = clock.now;
            press("b1");
        } else if (pressedAt >= 0 && newRunShownAt < 0 && shown().minutes.text == minuteText(0)) {
            newRunShownAt = clock.now;
        }
    };
    run(a1Run);
    ASSERT_GE(pressedAt, 0);
    ASSERT_GE(newRunShownAt, 0);
    EXPECT_LE(newRunShownAt - pressedAt, clock.stepPerPump);
    EXPECT_FLOAT_EQ(float(shown().train.markerTop), 488.0f) << "the train run ended";
    EXPECT_FLOAT_EQ(float(shown().bicycle.markerTop), 178.8f) << "the bicycle run played";
}

TEST_F(TravelLessonTest, AnAutomaticBothRunEndsWithTheScreenOfMinute60) {
    lesson.setChecks(everyBoxTicked);
    lesson.setPauseText(QStringLiteral("10"));
    run(ab1Run);
    EXPECT_GE(clock.now, 61 * 10);
    EXPECT_EQ(shown().minutes.text, minuteText(60));
    EXPECT_FALSE(shown().tugiheEnabled);
    EXPECT_FLOAT_EQ(float(shown().train.markerTop), 92.0f) << "the train on Q's station line";
    EXPECT_FLOAT_EQ(float(shown().bicycle.markerTop), 178.8f);
    auto place = [](const LabelBox& label) { return QPoint(label.left, label.top); };
    EXPECT_EQ(shown().distanceLabel.text.text, QStringLiteral(" 1200"));
    EXPECT_EQ(place(shown().distanceLabel), QPoint(0, 29)) << "covers the scale text ‹ 1200›";
    EXPECT_EQ(shown().secondDistanceLabel.text.text, QStringLiteral(" 840"));
    EXPECT_EQ(place(shown().secondDistanceLabel), QPoint(0, 148));
    EXPECT_EQ(shown().timeLabel.text.text, QStringLiteral(" 60"));
    EXPECT_EQ(place(shown().timeLabel), QPoint(345, 444));
    EXPECT_FLOAT_EQ(float(shown().timeGuide.y1), 44.0f);
    for (int t = 0; t <= 60; t += 6) {
        EXPECT_TRUE(inked(trainPlacement(t).x, trainPlacement(t).y)) << t;
        EXPECT_TRUE(inked(bicyclePlacement(t).x, bicyclePlacement(t).y)) << t;
    }
    EXPECT_EQ(lesson.segments().size(), 2u * 61u);
}

TEST_F(TravelLessonTest, ABothRunAfterATrainRunStartsFromAnEmptyGraph) {
    lesson.setChecks({.sen = true});
    lesson.setPauseText(QStringLiteral("0"));
    run(a1Run);
    lesson.setPauseText(QStringLiteral("10"));
    bool checked = false;
    clock.duringPump = [&](int pump) {
        if (pump != 1) return;
        checked = true;
        EXPECT_EQ(shown().minutes.text, minuteText(0));
        EXPECT_FLOAT_EQ(float(shown().train.markerTop), 488.0f);
        EXPECT_FLOAT_EQ(float(shown().bicycle.markerTop), 60.0f);
        for (int t : {10, 30, 60})
            EXPECT_FALSE(inked(trainPlacement(t).x, trainPlacement(t).y)) << t;
    };
    run(ab1Run);
    EXPECT_TRUE(checked);
}

} // namespace

} // namespace lessons::travel
