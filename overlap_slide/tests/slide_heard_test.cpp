// What a screen reader hears of the slide lesson's window: the names of its controls and the
// descriptions of its pictures as the lesson moves.
#include "heard_lesson_test.h"
#include "trapezoid_scenario.h"

using namespace lessons::overlap;

namespace {

const HeardLesson heard = heardLesson({
    .name = "slide",
    .scenario =
        [] { return std::unique_ptr<OverlapScenario>(std::make_unique<TrapezoidScenario>()); },
    .sentence = QStringLiteral("秒速１cmで移動してχ"),
    .unit = QStringLiteral("秒後"),
    .movingFigure = QStringLiteral("台形"),
    .fixedFigure = QStringLiteral("長方形ＡＢＣＤ"),
    .axisUnit = QStringLiteral("(秒)"),
    .areasAtStart = {"0", "30", "48"},
    .areasAtSix = {"18", "12", "30"},
    .areasAtFiveAndAHalf = {"15.125", "14.875", "32.875"},
    .stationaryRestAtStart = QStringLiteral("48"),
});

} // namespace

INSTANTIATE_TEST_SUITE_P(Trapezoid, HeardLessonTest, testing::Values(&heard));
