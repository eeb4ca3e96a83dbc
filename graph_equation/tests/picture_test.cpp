// The picture of the plane rendered whole from the lesson's state gives the pixels that the
// lesson's drawing, step by step, left on its surface.
#include "lesson_driver.h"
#include "plane_picture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::graph_equation;
using namespace Qt::StringLiterals;

namespace {

// Each case gets a lesson it may change freely, and the test compares what that lesson leaves
// behind, both its surface and its state.
struct PictureCase {
    const char* name;
    std::function<void(LessonOnSurface&)> actions;
};

// Built at the first call and kept, so the runs at every ratio share one list; the actions capture
// nothing and work only on the lesson passed in.
const std::vector<PictureCase>& pictureCases() {
    static const std::vector<PictureCase> cases{
        {"the start", [](LessonOnSurface&) {}},
        {"a line and its crossings", [](LessonOnSurface& l) { l.drawLine(u"1"_s, u"2"_s); }},
        {"the crossings at 5 pixels per unit",
         [](LessonOnSurface& l) {
             l.drawLine(u"1"_s, u"2"_s);
             // Index 4 chooses 5 pixels per unit, so the crossings (2, 4) and (-1, 1) have to be
             // printed again, ten and five pixels from the y-axis instead of 44 and 22.
             l.model.chooseSize(4, l.plane);
         }},
        {"the crossings moved with a step",
         [](LessonOnSurface& l) {
             l.drawLine(u"1"_s, u"1"_s);
             l.step(1);
         }},
        {"the roots taken away by a step",
         [](LessonOnSurface& l) {
             l.drawEquation(u"2"_s, u"-3"_s);
             l.type(Box::a, u"1"_s);
             l.step(0);
         }},
        {"both panels at 250 pixels per unit",
         [](LessonOnSurface& l) {
             l.drawLine(u"1"_s, u"2"_s);
             l.drawEquation(u"2"_s, u"-3"_s);
             // At 250 pixels per unit only points within about 1.2 units of the origin lie on the
             // plane: (1, 1) falls at (550, 50) and (-1, 1) at (50, 50), while (2, 4) and (-3, 9)
             // are far outside.
             l.model.chooseSize(3, l.plane);
         }},
        {"crossings kept inside after a drag",
         [](LessonOnSurface& l) {
             // The drag takes the origin to its right limit, 560. The line meets the parabola
             // where x² - 0.5x - 0.1875 = 0, at x = 0.75 and -0.25; the first lies at 560 + 0.75 *
             // 22 = 576.5, too near the edge at 600 for a text beside it.
             l.drag({300, 300}, {560, 300});
             l.drawLine(u"0.5"_s, u"0.1875"_s);
         }},
        {"no crossing", [](LessonOnSurface& l) { l.drawLine(u"0"_s, u"-1"_s); }},
        // The texts take the black the plane left, with no parabola drawn.
        {"crossings of a stepped line on the bare plane",
         [](LessonOnSurface& l) {
             l.type(Box::a, u"1"_s);
             l.step(0);
             l.model.printLineCrossings(l.plane);
         }},
        {"a emptied before a size change",
         [](LessonOnSurface& l) {
             l.drawLine(u"1"_s, u"2"_s);
             // With a empty, a size change cannot replay the line's panel from its boxes, so the
             // state has to describe what is really left on the plane.
             l.erase(Box::a);
             l.model.chooseSize(2, l.plane);
         }},
        {"the reset after both panels",
         [](LessonOnSurface& l) {
             l.drawLine(u"1"_s, u"2"_s);
             l.drawEquation(u"2"_s, u"-3"_s);
             l.model.reset(l.plane);
         }},
    };
    return cases;
}

class PlanePicture : public testing::TestWithParam<double> {};

// The rendering gets nothing but the state, so whatever a lesson drew without recording it appears
// here as a differing pixel.
TEST_P(PlanePicture, RenderedFromTheStateIsThePictureTheLessonDrew) {
    for (const auto& c : pictureCases()) {
        SCOPED_TRACE(c.name);
        LessonOnSurface lesson(GetParam());
        c.actions(lesson);
        // A surface with another background: the picture sets what it needs.
        PictureSurface fresh(600, 599, GetParam(), 0xFFFFFF);
        renderPlanePicture(fresh, lesson.state());
        EXPECT_EQ(fresh.image(), lesson.plane.image());
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, PlanePicture, testing::Values(1.0, 1.5, 2.0));

// A handler tells the window once, when the whole picture is drawn, the line placed and the
// axis names moved: no picture on the way, such as the plane without its parabola, is shown.
TEST(PlanePicture, IsToldOnceWhenTheHandlerHasDrawnItAll) {
    LessonOnSurface lesson;
    lesson.drawEquation(u"2"_s, u"-3"_s);
    // The line's panel needs both numbers, or its handlers would stop at an empty box and have
    // nothing to tell.
    lesson.type(Box::a, u"1"_s);
    lesson.type(Box::b, u"2"_s);
    struct Told {
        int planeDrawings;
        QImage picture;
        LineEnds line1;
        AxisNamePlaces axisNames;
    };
    // The order counts: Command4 draws the line before Command5 prints its crossings, and the
    // reset comes last because it empties the boxes the others read.
    const std::vector<std::pair<const char*, std::function<void()>>> handlers{
        {"Command4", [&] { lesson.model.drawLines(lesson.plane); }},
        {"Command5", [&] { lesson.model.printLineCrossings(lesson.plane); }},
        {"a drag step", [&] { lesson.model.mouseMove(250, 320, lesson.plane); }},
        {"Command3(4)", [&] { lesson.model.chooseSize(4, lesson.plane); }},
        {"Command6", [&] { lesson.model.drawEquation(lesson.plane); }},
        {"▼", [&] { lesson.step(1); }},
        {"Command2", [&] { lesson.model.reset(lesson.plane); }},
    };
    // Without a button held the drag step would change nothing. The press comes before the
    // callback is set, so it is not counted as a telling.
    lesson.model.mouseDown(300, 300);
    for (const auto& [name, handler] : handlers) {
        SCOPED_TRACE(name);
        std::vector<Told> told;
        // State and picture are copied at the moment of telling, so anything a handler still did
        // afterwards would differ from the comparisons below. The callback is set anew for each
        // handler because it writes to that round's list.
        lesson.model.changed = [&] {
            const GraphState& s = lesson.state();
            told.push_back({s.planeDrawings, lesson.plane.image(), s.line1, s.axisNames});
        };
        const int drawnBefore = lesson.state().planeDrawings;
        handler();
        ASSERT_EQ(told.size(), 1u);
        const GraphState& s = lesson.state();
        // At most one drawing of the plane is allowed, and a handler may also do without one.
        EXPECT_LE(s.planeDrawings, drawnBefore + 1);
        EXPECT_EQ(told.front().planeDrawings, s.planeDrawings);
        EXPECT_EQ(told.front().picture, lesson.plane.image());
        EXPECT_EQ(told.front().line1, s.line1);
        EXPECT_EQ(told.front().axisNames, (AxisNamePlaces{s.originX + 4, s.originY + 28}));
    }
    EXPECT_EQ(lesson.state().axisNames, (AxisNamePlaces{304, 328})) << "after the reset";
}

} // namespace
