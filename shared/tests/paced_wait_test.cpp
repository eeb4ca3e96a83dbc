#include "fake_event_clock.h"
#include "paced_wait.h"
#include "program.h"
#include "wait_depth.h"

#include <gtest/gtest.h>

using namespace lessons;

namespace {

TEST(PacedWait, ReturnsAtOnceWithoutPumpingForNoTime) {
    for (int ms : {0, -1, -2147483647 - 1}) {
        FakeEventClock clock;
        waitPaced(ms, clock);
        EXPECT_EQ(clock.pumps, 0) << ms;
        EXPECT_EQ(clock.readings, 1) << ms;
    }
}

TEST(PacedWait, ReadsOnceThenPumpsOnceEachPassUntilAReadingReachesTheTime) {
    FakeEventClock clock;
    clock.now = 1000;
    clock.stepPerPump = 10;
    waitPaced(35, clock);
    // Readings before the pumps: 1000, 1010, 1020, 1030, 1040 (at or past 35 ms).
    EXPECT_EQ(clock.pumps, 5);
    EXPECT_EQ(clock.readings, 1 + 5);
    EXPECT_EQ(clock.now, 1050);
    for (auto deadline : clock.deadlines)
        EXPECT_EQ(deadline, 1035);
}

TEST(PacedWait, PumpsOnceMoreAfterANestedHandlerThatOutlastsTheWait) {
    FakeEventClock clock;
    clock.stepPerPump = 1;
    clock.duringPump = [&](int pump) {
        if (pump == 1) clock.now += 500; // a handler that runs far longer than the wait
    };
    waitPaced(20, clock);
    // The first pump's reading was taken at 0, before the handler: one more pass follows.
    EXPECT_EQ(clock.pumps, 2);
}

TEST(PacedWait, NeverEndsEarly) {
    FakeEventClock clock;
    int stopPressedAt = 0;
    clock.duringPump = [&](int pump) {
        if (pump == 3) stopPressedAt = pump; // a stop press sets a flag; the wait goes on
    };
    waitPaced(100, clock);
    EXPECT_EQ(stopPressedAt, 3);
    EXPECT_GE(clock.now, 100);
    EXPECT_EQ(clock.pumps, 101);
}

TEST(PacedWait, NoWaitLastsLongerThanTenSeconds) {
    const std::pair<std::int32_t, std::int64_t> cases[] = {
        {9999, 9999}, {10000, 10000}, {10001, 10000}, {2147483647, 10000}};
    for (const auto& [ms, lasts] : cases) {
        FakeEventClock clock;
        clock.now = 500;
        clock.stepPerPump = 2500;
        waitPaced(ms, clock);
        EXPECT_EQ(clock.waits(), std::vector<std::int64_t>{lasts}) << ms;
        EXPECT_GE(clock.now - 500, lasts) << ms;
        EXPECT_LT(clock.now - 500, lasts + 2 * 2500) << ms << ": the pump after the reading";
    }
}

TEST(PacedWait, CountsOneDepthWhileItWaitsAndOneMoreForAWaitNestedInIt) {
    FakeEventClock clock;
    std::vector<int> depths;
    clock.duringPump = [&](int pump) {
        depths.push_back(WaitDepth::current());
        if (pump == 2) waitPaced(2, clock); // a handler that waits in its turn
    };
    EXPECT_EQ(WaitDepth::current(), 0);
    waitPaced(5, clock);
    EXPECT_EQ(WaitDepth::current(), 0);
    // Pumps 3 to 5 belong to the nested wait; the outer wait goes on after it.
    EXPECT_EQ(depths, (std::vector<int>{1, 1, 2, 2, 2, 1}));
}

TEST(PacedWait, TheSystemClockWaitsInRealTimeAndCountsTicks) {
    const auto before = systemEventClock().milliseconds();
    const std::uint32_t tick = tickCount();
    waitPaced(30);
    EXPECT_GE(systemEventClock().milliseconds() - before, 30);
    EXPECT_GE(tickCount() - tick, 30u);
}

} // namespace
