// Stepping and auto-play of the trapezoid lesson.
#include "lesson_driver.h"
#include "trapezoid_scenario.h"

#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::overlap;

namespace {

std::unique_ptr<OverlapScenario> trapezoid() {
    return std::make_unique<TrapezoidScenario>();
}

// A step moves the figure 11 pixels and a second is 22 pixels, so x = (movingX - 54) / 22 and each
// step adds 0.5.
TEST(SlideStepping, WritesXIntoText1AndStaysWithinTheEnds) {
    LessonDriver lesson(trapezoid());
    const OverlapLesson& l = lesson.model;
    lesson.forward(1);
    EXPECT_EQ(l.text1(), QStringLiteral(" 0.5"));
    lesson.back(1);
    EXPECT_EQ(l.text1(), QStringLiteral(" 0.0")) << "with a blank, unlike the reset";
    // The figure already stands at 54, so this step must change nothing. The 20 steps that follow
    // then reach 54 + 220 = 274, which is x = 10.0.
    lesson.back(1);
    EXPECT_EQ(l.movingX(), 54);
    lesson.forward(20);
    EXPECT_EQ(l.text1(), QStringLiteral(" 10.0"));
    lesson.forward(5);
    EXPECT_EQ(l.text1(), QStringLiteral(" 12.5"));
    // At x = 12.5 the figure has made 25 of its 34 steps. Nine more bring it to 54 + 34 * 11 =
    // 428, and the other eleven must have no effect.
    lesson.forward(20);
    EXPECT_EQ(l.movingX(), 428);
    EXPECT_EQ(l.text1(), QStringLiteral(" 17.0"));
    lesson.reset();
    EXPECT_EQ(l.text1(), QStringLiteral("0.0"));
    EXPECT_EQ(l.movingX(), 54);
}

// Whole images are compared, so a single pixel left over from the step forward is enough to fail
// the test.
TEST(SlideStepping, AForwardAndABackStepGiveTheStartBoardAgain) {
    LessonDriver lesson(trapezoid());
    const QImage start = lesson.board.image();
    lesson.forward(1);
    EXPECT_NE(lesson.board.image(), start);
    lesson.back(1);
    EXPECT_EQ(lesson.board.image(), start);
}

// The speed at the start is 20. The first wait is 20 * 40 = 800 ms, with the 40 from
// firstWaitFactor(), and the wait after a step is 20 * 20 = 400 ms.
TEST(SlideAutoPlay, WaitsAtTheChosenSpeedAndEndsIdleAtTheEnd) {
    LessonDriver lesson(trapezoid());
    const OverlapLesson& l = lesson.model;
    lesson.clock.stepPerPump = 50;
    std::vector<std::string> states;
    // autoPlay() returns only when the run is over, so the states during the run have to be
    // collected from inside the clock's pumps.
    lesson.clock.duringPump = [&](int) { states.push_back(lesson.buttonStates()); };
    lesson.autoPlay();
    EXPECT_EQ(l.movingX(), 428);
    EXPECT_EQ(l.text1(), QStringLiteral(" 17.0"));
    const auto waits = lesson.clock.waits();
    ASSERT_EQ(waits.size(), 1u + 34u) << "a first wait, then one wait after each of 34 steps";
    EXPECT_EQ(waits.front(), 800);
    for (std::size_t i = 1; i < waits.size(); ++i)
        EXPECT_EQ(waits[i], 400);
    EXPECT_EQ(states.front(), "11110") << "every button keeps its state in the first wait";
    EXPECT_EQ(states.back(), "00001");
    EXPECT_EQ(lesson.buttonStates(), "11110");
    EXPECT_EQ(l.stopRequested(), 0);
}

TEST(SlideAutoPlay, StopsAfterTheWaitUnderWayAndGoesIdle) {
    LessonDriver lesson(trapezoid());
    const OverlapLesson& l = lesson.model;
    lesson.model.setSpeedText(QStringLiteral("05"));
    lesson.clock.stepPerPump = 10;
    std::string afterStop;
    int positionAtStop = 0;
    // Pump 58 falls in the wait after the fourth step (pumps 55 to 65), so the figure stands at 54
    // + 4 * 11 = 98 when the stop comes.
    lesson.clock.duringPump = [&](int pump) {
        // The first wait is 200 ms (21 pumps); each later one 100 ms (11 pumps).
        if (pump == 21 + 11 * 3 + 4) {
            lesson.model.stop();
            afterStop = lesson.buttonStates();
            positionAtStop = l.movingX();
        }
    };
    lesson.autoPlay();
    EXPECT_EQ(afterStop, "00011") << "ストップ enables 自動 at once";
    EXPECT_EQ(l.movingX(), positionAtStop) << "no step after the wait under way";
    EXPECT_EQ(l.movingX(), 54 + 11 * 4);
    EXPECT_EQ(lesson.buttonStates(), "11110");
    EXPECT_EQ(l.stopRequested(), 0);
    const auto waits = lesson.clock.waits();
    EXPECT_EQ(waits.front(), 200);
    EXPECT_EQ(waits.back(), 100);
}

TEST(SlideAutoPlay, ReadsTheSpeedAfreshForEveryWait) {
    LessonDriver lesson(trapezoid());
    OverlapLesson& l = lesson.model;
    l.setSpeedText(QStringLiteral("01"));
    lesson.clock.stepPerPump = 5;
    // The first wait of 40 ms takes 40 / 5 + 1 = 9 pumps and the next, of 20 ms, five, so pump 12
    // lies in the wait after the first step. The waits of 800 ms take 161 pumps each, which puts
    // pump 300 in the second of them.
    lesson.clock.duringPump = [&](int pump) {
        if (pump == 12) l.setSpeedText(QStringLiteral("40"));
        if (pump == 300) l.setSpeedText(QStringLiteral("x"));
    };
    lesson.autoPlay();
    const auto waits = lesson.clock.waits();
    EXPECT_EQ(waits[0], 40);
    EXPECT_EQ(waits[1], 20) << "the speed changed during the step's wait applies to the next";
    EXPECT_EQ(waits[2], 800);
    EXPECT_EQ(l.movingX(), 428) << "a speed without a number gives no waits and the run goes on";
}

TEST(SlideAutoPlay, AtTheEndMakesNoStepAndTakesHugeSpeedsAsTenSeconds) {
    LessonDriver lesson(trapezoid());
    // More than the 34 steps there are, so that the lesson surely stands at the end.
    lesson.forward(40);
    const QImage board = lesson.board.image();
    lesson.clock.stepPerPump = 1000;
    lesson.model.setSpeedText(QStringLiteral("99999999999"));
    lesson.autoPlay();
    EXPECT_EQ(lesson.clock.waits(), std::vector<std::int64_t>{10000})
        << "the first wait lasts 10 s at most, and no step follows at the end";
    EXPECT_EQ(lesson.board.image(), board);
    EXPECT_EQ(lesson.buttonStates(), "11110");
}

TEST(SlideAutoPlay, ASecondPressStartsNoSecondLoopAndTakesBackAStop) {
    LessonDriver lesson(trapezoid());
    const OverlapLesson& l = lesson.model;
    lesson.clock.stepPerPump = 100;
    std::vector<int> pressesSeenAt;
    lesson.clock.duringPump = [&](int pump) {
        if (pump == 3) lesson.autoPlay(); // during the first wait
        // The first wait takes 800 / 100 + 1 = 9 pumps and each later one 5, so this is pump 26,
        // in the wait after the fourth step.
        if (pump == 9 + 5 * 3 + 2) {
            lesson.model.stop();
            lesson.autoPlay(); // after the stop, before the loop has seen it
            pressesSeenAt.push_back(l.movingX());
        }
    };
    lesson.autoPlay();
    EXPECT_EQ(l.movingX(), 428) << "the run went on to the end";
    // A second loop would add waits of its own, so the count for a single undisturbed run shows
    // that neither press started one.
    EXPECT_EQ(lesson.clock.waits().size(), 1u + 34u) << "one loop only";
    EXPECT_EQ(lesson.buttonStates(), "11110");
    EXPECT_EQ(l.stopRequested(), 0);
    // Proves that the stop and the press after it really took place, since the other checks would
    // also hold without them.
    ASSERT_EQ(pressesSeenAt.size(), 1u);
}

} // namespace
