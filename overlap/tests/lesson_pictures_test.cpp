#include "lesson_pictures_test.h"

#include "lesson_driver.h"
#include "overlap_board_drawing.h"

#include <functional>
#include <random>

// The lesson and its drawing run without any window.
#ifdef QTWIDGETSGLOBAL_H
#error "the lesson model or its drawing includes a widget header"
#endif

namespace lessons::overlap {

namespace {

// The operations of the controls that stay enabled during auto-play, which may also run
// inside its waits, and those of the buttons that auto-play disables.
struct Operations {
    std::vector<std::function<void(LessonDriver&)>> anyTime, whenIdle;
};

Operations operations(std::mt19937& random) {
    auto flip = [&random] { return std::bernoulli_distribution(0.5)(random); };
    return {
        {
            [flip](LessonDriver& d) { d.showGrid(flip()); },
            [flip](LessonDriver& d) { d.showGraph(flip()); },
            [flip](LessonDriver& d) { d.showTable(flip()); },
            [&random](LessonDriver& d) { d.choose(std::uniform_int_distribution(0, 2)(random)); },
        },
        {
            [](LessonDriver& d) { d.forward(1); },
            [](LessonDriver& d) { d.forward(3); },
            [](LessonDriver& d) { d.forward(5); },
            [](LessonDriver& d) { d.back(1); },
            [](LessonDriver& d) { d.back(2); },
            [](LessonDriver& d) { d.reset(); },
            [](LessonDriver& d) { d.autoPlay(); },
        }};
}

// A picture drawn again on a surface that holds an old picture, so that whatever the drawing
// leaves untouched shows.
struct Redrawn {
    explicit Redrawn(const LessonDriver& d)
        : board(d.board.width(), d.board.height(), d.board.devicePixelRatio(), 0xFF00FF),
          graph(d.graph.width(), d.graph.height(), d.graph.devicePixelRatio(), 0xFF00FF),
          table(d.table.width(), d.table.height(), d.table.devicePixelRatio(), 0xFF00FF) {
        prepareBoard(board);
    }
    PictureSurface board, graph, table;
};

/// Whether the board, the graph and the table drawn again from the lesson alone have the
/// pixels of the lesson's own surfaces.
bool redrawnAlike(const LessonDriver& d, Redrawn& again, const std::string& when) {
    const OverlapLesson& lesson = d.model;
    renderBoard(again.board, lesson.scenario(), lesson.movingX(), lesson.gridShown());
    renderGraph(again.graph, lesson.scenario().graphScale(), lesson.graphPicture());
    renderTable(again.table, lesson.tablePrints());
    EXPECT_EQ(again.board.image(), d.board.image()) << "the board " << when;
    EXPECT_EQ(again.graph.image(), d.graph.image()) << "the graph " << when;
    EXPECT_EQ(again.table.image(), d.table.image()) << "the table " << when;
    return again.board.image() == d.board.image() && again.graph.image() == d.graph.image() &&
           again.table.image() == d.table.image();
}

// After every operation, and inside the waits of auto-play where the controls that stay
// enabled run, the board, the graph and the table drawn again from the lesson alone have the
// pixels that the steps drew, at every device pixel ratio.
TEST_P(LessonPictures, DrawnAgainFromTheLessonMatchTheDrawingOfItsSteps) {
    for (double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        LessonDriver d(GetParam()(), ratio);
        d.model.setSpeedText(QStringLiteral("01"));
        d.clock.stepPerPump = 7;
        d.showGraph(true);
        d.showTable(true);
        std::mt19937 random(11);
        const Operations ops = operations(random);
        auto pickFrom = [&](const auto& list) -> const auto& {
            return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
        };
        Redrawn again(d);
        bool alike = true;
        std::string when;
        int nested = 0;
        std::size_t mostSegments = 0, mostPrints = 0;
        auto check = [&](const std::string& at) {
            alike = alike && redrawnAlike(d, again, at);
            mostSegments = std::max(mostSegments, d.model.graphPicture().segments.size());
            mostPrints = std::max(mostPrints, d.model.tablePrints().size());
        };
        d.clock.duringPump = [&](int pump) {
            if (!alike || pump % 60 != 0) return;
            pickFrom(ops.anyTime)(d);
            ++nested;
            check(when + ", inside a wait");
        };
        for (int i = 0; i < 60 && alike; ++i) {
            when = "after operation " + std::to_string(i);
            pickFrom(std::bernoulli_distribution(0.75)(random) ? ops.whenIdle : ops.anyTime)(d);
            check(when);
        }
        EXPECT_GT(nested, 5);
        EXPECT_GT(mostSegments, 20u);
        EXPECT_GT(mostPrints, 10u);
    }
}

} // namespace

} // namespace lessons::overlap
