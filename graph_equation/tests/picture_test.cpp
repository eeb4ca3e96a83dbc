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

struct PictureCase {
    const char* name;
    std::function<void(LessonOnSurface&)> actions;
};

const std::vector<PictureCase>& pictureCases() {
    static const std::vector<PictureCase> cases{
        {"the start", [](LessonOnSurface&) {}},
        {"a line and its crossings", [](LessonOnSurface& l) { l.drawLine(u"1"_s, u"2"_s); }},
        {"the crossings at 5 pixels per unit",
         [](LessonOnSurface& l) {
             l.drawLine(u"1"_s, u"2"_s);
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
             l.model.chooseSize(3, l.plane);
         }},
        {"crossings kept inside after a drag",
         [](LessonOnSurface& l) {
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

// Each drawing of the plane is told before anything is drawn over it, so that the window
// shows the bare plane at once; the axis names follow the origin after it.
TEST(PlanePicture, IsToldWhenThePlaneIsDrawnBeforeTheDotsAndAtTheEnd) {
    LessonOnSurface lesson, bare;
    lesson.drag({300, 300}, {250, 320});
    bare.drag({300, 300}, {250, 320});
    lesson.type(Box::a, u"1"_s);
    struct Told {
        int planeDrawings;
        QImage picture;
        LineEnds line1;
    };
    std::vector<Told> told;
    lesson.model.changed = [&] {
        const GraphState& s = lesson.state();
        told.push_back({s.planeDrawings, lesson.plane.image(), s.line1});
    };
    const int drawnBefore = lesson.state().planeDrawings;
    lesson.model.drawLines(lesson.plane);
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told.front().planeDrawings, drawnBefore + 1);
    EXPECT_EQ(told.front().picture, bare.plane.image()) << "the plane without the parabola";
    EXPECT_EQ(told.front().line1, (LineEnds{104, 616, 176, 616})) << "the line not placed yet";
    EXPECT_EQ(told.back().picture, lesson.plane.image());
    EXPECT_EQ(told.back().line1, lesson.state().line1);
    EXPECT_EQ(lesson.state().axisNames, (AxisNamePlaces{254, 348}));
}

} // namespace
