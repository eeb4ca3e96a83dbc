// What a screen reader hears of the gap lesson's window: the names of its controls and the
// descriptions of its pictures as the lesson moves.
#include "heard_lesson_test.h"
#include "triangle_scenario.h"

using namespace lessons::overlap;

namespace {

const HeardLesson heard = heardLesson({
    .name = "gap",
    .scenario =
        [] { return std::unique_ptr<OverlapScenario>(std::make_unique<TriangleScenario>()); },
    .sentence = QStringLiteral("点ＢとＧとの距離χ"),
    .unit = QStringLiteral("cm"),
    .movingFigure = QStringLiteral("三角形ＥＦＧ"),
    .fixedFigure = QStringLiteral("正方形ＡＢＣＤ"),
    .axisUnit = QStringLiteral("(cm)"),
    .areasAtStart = {"0", "18", "36"},
    .areasAtSix = {"18", "0", "18"},
    .areasAtFiveAndAHalf = {"15.125", "2.875", "20.875"},
    .stationaryRestAtStart = QStringLiteral("36"),
});

} // namespace

INSTANTIATE_TEST_SUITE_P(Triangle, HeardLessonTest, testing::Values(&heard));
