// Auto-play under any speed and any presses, and Text1, which only the steps write.
#include "lesson_shell_test.h"
#include "wait_depth.h"
#include "window_driver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <random>

namespace lessons::overlap {

namespace {

constexpr const char* idle = "11110";

struct SpeedRow {
    const char* text;
    std::int64_t stepWait;  // after each step: speed × 20, at most 10 s
    std::int64_t firstWait; // in a lesson with a first wait: speed × 40, at most 10 s
};

// Any speed gives waits of 10 s at most, after which the buttons are idle again, and 自動
// plays at the listed speed once the speed is set back.
TEST_P(LessonShell, NoWaitLastsLongerThanTenSecondsAndAutoPlayWorksAgainAfter) {
    const ShellLesson& lesson = GetParam();
    const SpeedRow rows[] = {
        {"99999999999999999999", 10000, 10000},
        {"1e400", 10000, 10000},
        {"100", 2000, 4000},
        {"300", 6000, 10000},
        {"-5", 0, 0},
        {"abc", 0, 0},
    };
    for (const SpeedRow& row : rows) {
        SCOPED_TRACE(row.text);
        WindowDriver driver(lesson.scenario());
        auto& w = driver.c;
        // Two pumps a wait at most: the clock tells each wait's length from its deadline.
        driver.clock.stepPerPump = 1'000'000'000;
        driver.typeSpeed(QString::fromUtf8(row.text));
        driver.click(w.jidou);
        // A wait of 0 ms does not pump, so the clock does not see it.
        std::vector<std::int64_t> waits;
        if (lesson.firstWaitFactor != 0 && row.firstWait > 0) waits.push_back(row.firstWait);
        if (row.stepWait > 0) waits.insert(waits.end(), std::size_t(lesson.steps), row.stepWait);
        EXPECT_EQ(driver.clock.waits(), waits);
        EXPECT_EQ(w.text1.text(), QString::fromUtf8(lesson.lastX));
        EXPECT_EQ(driver.buttonStates(), idle);

        driver.typeSpeed(QStringLiteral("01"));
        driver.click(w.syokigamen);
        const std::size_t before = driver.clock.waits().size();
        driver.click(w.jidou);
        EXPECT_EQ(driver.clock.waits().size() - before,
                  std::size_t(lesson.steps + (lesson.firstWaitFactor != 0)));
        EXPECT_EQ(driver.clock.waits().back(), 20);
        EXPECT_EQ(w.text1.text(), QString::fromUtf8(lesson.lastX));
        EXPECT_EQ(driver.buttonStates(), idle);
    }
}

TEST_P(LessonShell, AStopDuringATenSecondWaitActsWhenThatWaitEnds) {
    WindowDriver driver(GetParam().scenario());
    auto& w = driver.c;
    const OverlapLesson& lesson = driver.lesson();
    const int start = lesson.scenario().startPosition();
    const int step = lesson.scenario().stepSize();
    driver.clock.stepPerPump = 1000;
    driver.typeSpeed(QStringLiteral("1e400"));
    std::int64_t stoppedAt = -1;
    std::string statesAtStop;
    driver.clock.duringPump = [&](int) {
        if (stoppedAt < 0 && lesson.movingX() == start + 2 * step) {
            driver.click(w.tomeru);
            stoppedAt = driver.clock.now;
            statesAtStop = driver.buttonStates();
        }
    };
    driver.click(w.jidou);
    ASSERT_GE(stoppedAt, 0);
    EXPECT_EQ(statesAtStop, "00011");
    EXPECT_EQ(lesson.movingX(), start + 2 * step) << "no step after the wait under way";
    EXPECT_LE(driver.clock.now - stoppedAt, 10000 + driver.clock.stepPerPump);
    EXPECT_EQ(driver.buttonStates(), idle);
    EXPECT_EQ(lesson.stopRequested(), 0);
    driver.forward(1);
    EXPECT_EQ(lesson.movingX(), start + 3 * step) << "進む works again";
}

// ストップ, then a quantity (whose reset disables ストップ), then 自動 again, which takes the
// stop back: the run goes on as a run does, with ストップ there to end it.
TEST_P(LessonShell, AStopTakenBackAfterAQuantityChoiceLeavesStopUsable) {
    WindowDriver driver(GetParam().scenario());
    auto& w = driver.c;
    const OverlapLesson& lesson = driver.lesson();
    const int start = lesson.scenario().startPosition();
    const int step = lesson.scenario().stepSize();
    driver.typeSpeed(QStringLiteral("01"));
    std::string statesAfterTakeBack;
    int stoppedAt = -1;
    driver.clock.duringPump = [&](int) {
        if (statesAfterTakeBack.empty() && lesson.movingX() == start + 2 * step) {
            driver.click(w.tomeru);
            driver.click(w.option1[1]);
            driver.click(w.jidou);
            statesAfterTakeBack = driver.buttonStates();
        } else if (stoppedAt < 0 && lesson.movingX() == start + 3 * step) {
            driver.click(w.tomeru);
            stoppedAt = lesson.movingX();
        }
    };
    driver.click(w.jidou);
    EXPECT_EQ(statesAfterTakeBack, "00001");
    EXPECT_EQ(stoppedAt, start + 3 * step) << "ストップ ends the run that went on";
    EXPECT_EQ(lesson.movingX(), start + 3 * step);
    EXPECT_EQ(driver.buttonStates(), idle);
}

// Thousands of presses of every control but 終了, at random moments of auto-play's waits:
// none of their handlers waits, so no wait ever runs inside another, and the lesson ends idle
// with the board of its position.
TEST_P(LessonShell, PressesDuringAutoPlayNeverNestASecondWait) {
    const ShellLesson& lesson = GetParam();
    WindowDriver driver(lesson.scenario());
    auto& w = driver.c;
    driver.typeSpeed(QStringLiteral("01"));
    QAbstractButton* const controls[] = {&w.jidou,     &w.jidou,     &w.tomeru,     &w.tomeru,
                                         &w.susumu,    &w.modoru,    &w.syokigamen, &w.check1,
                                         &w.check2,    &w.check3,    w.option1[0],  w.option1[1],
                                         w.option1[2], w.option4[0], w.option4[1],  w.option4[2]};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(controls) - 1);
    std::uniform_int_distribution<int> pumpsUntilNextPress(1, 15);
    int pressesLeft = 3000, pressesInWaits = 0, pressesInFirstWaits = 0, deepest = 0;
    int untilPress = 1;
    driver.clock.duringPump = [&](int) {
        deepest = std::max(deepest, WaitDepth::current());
        if (pressesLeft <= 0 || --untilPress > 0) return;
        untilPress = pumpsUntilNextPress(random);
        --pressesLeft;
        ++pressesInWaits;
        // Only the first wait of auto-play waits with the buttons idle.
        pressesInFirstWaits += driver.buttonStates() == idle;
        driver.click(controls[pick(random)]);
    };
    while (pressesLeft > 0) {
        --pressesLeft;
        driver.click(w.jidou);
    }
    EXPECT_LE(deepest, 1);
    EXPECT_GT(pressesInWaits, 2500);
    if (lesson.firstWaitFactor != 0) {
        EXPECT_GT(pressesInFirstWaits, 200);
    }
    EXPECT_EQ(driver.buttonStates(), idle);
    EXPECT_EQ(driver.lesson().stopRequested(), 0);

    // The board is the one of a fresh lesson moved to the same place.
    WindowDriver fresh(lesson.scenario());
    fresh.goTo(driver.lesson().movingX());
    if (w.check1.isChecked()) fresh.click(fresh.c.check1);
    EXPECT_EQ(w.kokuban.surface.image(), fresh.c.kokuban.surface.image());

    driver.click(w.jidou);
    EXPECT_EQ(w.text1.text(), QString::fromUtf8(lesson.lastX)) << "自動 plays to the end";
    EXPECT_EQ(driver.buttonStates(), idle);
}

/// Where the window shows something other than its lesson: Text1, the labels on the board,
/// Line5 or the enabled buttons; empty when it shows the lesson.
std::string shownApart(WindowDriver& driver) {
    const OverlapLesson& lesson = driver.lesson();
    const OverlapWindow& window = driver.window;
    std::string apart;
    if (driver.c.text1.text() != lesson.text1()) apart += " Text1";
    for (int i = 0; i < 9; ++i) {
        const LabelPlace& place = lesson.labels().vertices[std::size_t(i)];
        const Label& label = window.label4(i);
        if (label.left() != place.left || label.top() != place.top ||
            label.foreColor() != place.fore)
            apart += std::string(" ") + char('A' + i);
    }
    const LineEnds& bg = lesson.line5();
    const LineControl& line5 = window.line5();
    if (line5.x1() != bg.x1 || line5.y1() != bg.y1 || line5.x2() != bg.x2 || line5.y2() != bg.y2)
        apart += " Line5";
    if (driver.buttonStates() != buttonStates(lesson.buttons())) apart += " buttons";
    return apart;
}

// Every wait pumps the window's events, so the window must show the lesson's state before
// each: at every pump of a run, with controls pressed inside its waits, it does.
TEST_P(LessonShell, TheWindowShowsTheLessonAtEveryPumpOfARun) {
    WindowDriver driver(GetParam().scenario());
    auto& w = driver.c;
    driver.click(w.check2);
    driver.click(w.check3);
    driver.typeSpeed(QStringLiteral("05"));
    driver.clock.stepPerPump = 20;
    std::vector<std::string> apart;
    int pumps = 0;
    driver.clock.duringPump = [&](int pump) {
        ++pumps;
        if (pump == 40) driver.click(w.option4[1]);
        if (pump == 70) driver.click(w.check1);
        if (pump == 100) driver.click(w.check1);
        if (pump == 130) driver.click(w.tomeru);
        if (const std::string a = shownApart(driver); !a.empty())
            apart.push_back("pump " + std::to_string(pump) + ":" + a);
    };
    driver.click(w.jidou);
    EXPECT_GT(pumps, 130);
    EXPECT_EQ(apart, std::vector<std::string>{});
    EXPECT_EQ(shownApart(driver), "");
    EXPECT_EQ(driver.buttonStates(), idle);
}

// The buttons change their enabled states one at a time, in the order of the run, so a
// button that loses the focus by being disabled passes it on as it always did: 自動 to 方眼,
// and ストップ, pressed during the run, to 戻る at its end.
TEST_P(LessonShell, TheFocusPassesOnAlongTheButtonsEnabledAtThatMoment) {
    struct FocusCase {
        bool stop;
        bool optionAndGraph;
        const char* duringRun;
        const char* afterPresses;
        const char* atTheEnd;
    };
    const FocusCase cases[] = {
        {false, false, "check1", "check1", "check1"},
        {true, false, "check1", "tomeru", "modoru"},
        {true, true, "check1", "tomeru", "modoru"},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.afterPresses);
        WindowDriver driver(GetParam().scenario());
        auto& w = driver.c;
        driver.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&driver.window));
        w.combo1.setText(QStringLiteral("01"));
        driver.clock.stepPerPump = 5;
        auto focused = [&] {
            QWidget* f = driver.window.focusWidget();
            return f ? f->objectName().toStdString() : std::string("none");
        };
        std::string duringRun, afterPresses;
        driver.clock.duringPump = [&](int pump) {
            if (duringRun.empty() && driver.buttonStates() == "00001") duringRun = focused();
            if (pump == 30 && c.optionAndGraph) {
                driver.click(w.option4[1]);
                driver.click(w.check2);
            }
            if (pump == 40 && c.stop) driver.click(w.tomeru);
            if (pump == 40) afterPresses = focused();
        };
        driver.click(w.jidou);
        EXPECT_EQ(duringRun, c.duringRun);
        EXPECT_EQ(afterPresses, c.afterPresses);
        EXPECT_EQ(focused(), c.atTheEnd);
    }
}

// Text1 shows each step's x and the panels read x from it; deleting, cutting, pasting and
// typing change nothing, while it can still be focused, selected and copied.
TEST_P(LessonShell, Text1TakesNoTypingAndTheTableKeepsTheRealX) {
    WindowDriver driver(GetParam().scenario());
    auto& w = driver.c;
    WindowDriver untyped(GetParam().scenario());
    auto typeSevenInto = [&](const QString& shown) {
        driver.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&driver.window));
        QTest::mouseClick(&w.text1, Qt::LeftButton);
        EXPECT_TRUE(w.text1.hasFocus());
        QTest::keySequence(&w.text1, QKeySequence::SelectAll);
        EXPECT_EQ(w.text1.selectedText(), shown);
        QTest::keySequence(&w.text1, QKeySequence::Copy);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), shown);
        QTest::keySequence(&w.text1, QKeySequence::Cut);
        QTest::keyClick(&w.text1, Qt::Key_Backspace);
        QTest::keyClick(&w.text1, Qt::Key_Delete);
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        QTest::keySequence(&w.text1, QKeySequence::Paste);
        QTest::keySequence(&w.text1, QKeySequence::SelectAll);
        QTest::keyClicks(&w.text1, QStringLiteral("7x"));
        EXPECT_EQ(w.text1.text(), shown);
    };
    auto untickAndTickTheTable = [&] {
        for (WindowDriver* d : {&driver, &untyped}) {
            d->click(d->c.check3);
            d->click(d->c.check3);
        }
    };

    driver.forward(1);
    typeSevenInto(QStringLiteral(" 0.5"));
    driver.click(w.check3);
    EXPECT_EQ(w.hyo.surface.image(), driver.expectedTable({}, 14.25)) << "x = 0.5 has no column";

    driver.forward(1);
    untyped.forward(2);
    untyped.click(untyped.c.check3);
    typeSevenInto(QStringLiteral(" 1.0"));
    driver.back(1);
    untyped.back(1);
    EXPECT_EQ(w.hyo.surface.image(), untyped.c.hyo.surface.image())
        << "the step back erased the column of x = 1";
    driver.forward(1);
    untyped.forward(1);
    typeSevenInto(QStringLiteral(" 1.0"));
    untickAndTickTheTable();
    EXPECT_EQ(w.hyo.surface.image(), untyped.c.hyo.surface.image())
        << "表 ticked again prints the column of x = 1";
}

} // namespace

} // namespace lessons::overlap
