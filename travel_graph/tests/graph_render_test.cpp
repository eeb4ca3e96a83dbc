// The graph on gamen drawn again whole from the lesson gives the pixels that its minutes drew
// one by one, at every device pixel ratio.
#include "lesson_fixture.h"
#include "travel_graph_drawing.h"

namespace lessons::travel {

namespace {

struct RenderRow {
    const char* name;
    double ratio;
    /// Acts on the lesson during the pump of the number given; returns nothing.
    void (*during)(TravelLesson& lesson, PictureSurface& gamen, int pump);
    const char* run;
    std::size_t segments;
};

void PrintTo(const RenderRow& row, std::ostream* out) {
    *out << row.name << " at " << row.ratio;
}

void noAction(TravelLesson&, PictureSurface&, int) {}

// グラフ is unticked for some minutes of the run, which leaves a gap.
void gapInTheGraph(TravelLesson& lesson, PictureSurface&, int pump) {
    TravelChecks checks = lesson.checks();
    if (pump == 100) checks.sen = false;
    if (pump == 200) checks.sen = true;
    lesson.setChecks(checks);
}

// The bicycle is pressed in the middle of the run, which ends it.
void anotherRun(TravelLesson& lesson, PictureSurface& gamen, int pump) {
    if (pump == 150) lesson.requestRun(b1Run, gamen);
}

class RenderedGraph : public testing::TestWithParam<RenderRow> {};

TEST_P(RenderedGraph, HasThePixelsOfTheMinutesDrawnOneByOne) {
    const RenderRow& row = GetParam();
    FakeEventClock clock;
    PictureSurface gamen = gamenSurface(row.ratio);
    TravelLesson lesson;
    lesson.setClock(clock);
    lesson.load(gamen);
    const QImage emptyFrame = gamen.image();
    lesson.setChecks(everyBoxTicked);
    lesson.setPauseText(QStringLiteral("10"));
    clock.duringPump = [&](int pump) {
        row.during(lesson, gamen, pump);
        lesson.requestNext();
    };
    lesson.requestRun(runOf(row.run), gamen);
    ASSERT_EQ(lesson.segments().size(), row.segments);
    ASSERT_NE(gamen.image(), emptyFrame);

    PictureSurface fresh = gamenSurface(row.ratio);
    renderTravelGraph(fresh, lesson);
    EXPECT_EQ(fresh.image(), gamen.image());
    EXPECT_EQ(fresh.currentPoint(), gamen.currentPoint());

    // Rendered again over a drawn picture, it is the same picture.
    renderTravelGraph(gamen, lesson);
    EXPECT_EQ(fresh.image(), gamen.image());
}

INSTANTIATE_TEST_SUITE_P(Runs, RenderedGraph,
                         testing::Values(RenderRow{"both", 1.0, noAction, "ab1", 122},
                                         RenderRow{"both", 1.5, noAction, "ab1", 122},
                                         RenderRow{"both", 2.0, noAction, "ab1", 122},
                                         RenderRow{"manualBoth", 1.5, noAction, "ab2", 122},
                                         RenderRow{"gap", 1.0, gapInTheGraph, "a1", 52},
                                         RenderRow{"gap", 1.5, gapInTheGraph, "a1", 52},
                                         RenderRow{"gap", 2.0, gapInTheGraph, "a1", 52},
                                         RenderRow{"replaced", 1.5, anotherRun, "a1", 61}),
                         [](const auto& info) {
                             return std::string(info.param.name) + "_ratio" +
                                    std::to_string(int(info.param.ratio * 10));
                         });

TEST(RenderedGraph, OfTheResetScreenIsTheEmptyFrame) {
    for (double ratio : {1.0, 1.5, 2.0}) {
        PictureSurface gamen = gamenSurface(ratio);
        TravelLesson lesson;
        lesson.setChecks(everyBoxTicked);
        lesson.setPauseText(QStringLiteral("0"));
        lesson.requestRun(ab1Run, gamen);
        ASSERT_FALSE(lesson.segments().empty());
        lesson.showInitialScreen(gamen);
        EXPECT_TRUE(lesson.segments().empty());
        PictureSurface fresh = gamenSurface(ratio);
        renderTravelGraph(fresh, lesson);
        EXPECT_EQ(fresh.image(), gamen.image()) << ratio;
    }
}

} // namespace

} // namespace lessons::travel
