#pragma once

// Drives a sliding lesson on picture surfaces of its own, without a window, for the tests of
// both lessons.
#include "fake_event_clock.h"
#include "overlap_board_drawing.h"
#include "overlap_lesson.h"

#include <memory>
#include <string>
#include <vector>

namespace lessons::overlap {

/// The number of pixels of a surface's area that differ from its background.
inline int inkIn(const PictureSurface& s, QRect area) {
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += s.pointColor(x, y) != s.backColor;
    return ink;
}

/// One column of the table as it must read: its x, the shift and the text of its y.
struct TableColumn {
    int x;
    int shift;
    const char* y;
};

/// The table as it must look once every column of `columns` was printed, drawn on a fresh
/// surface of the same kind as `table`: x texts at (column, 25), y texts shifted at (column, 70).
inline QImage expectedTable(const PictureSurface& table, const OverlapScenario& scenario,
                            const std::vector<TableColumn>& columns, double valuePoints) {
    PictureSurface expected(table.width(), table.height(), table.devicePixelRatio(),
                            table.backColor);
    for (const auto& c : columns) {
        const double column = scenario.tableColumn(c.x);
        expected.printAt({column, 25}, QString::number(c.x).prepend(u' '), {black, 14.25, true});
        expected.printAt({column + c.shift, 70}, QString::fromLatin1(c.y),
                         {black, valuePoints, true});
    }
    return expected.image();
}

/// The enabled states of 進む, 戻る, 初期画面, 自動 and ストップ, as a string of 0 and 1.
inline std::string buttonStates(const ButtonStates& b) {
    std::string s;
    for (bool enabled : {b.susumu, b.modoru, b.syokigamen, b.jidou, b.tomeru})
        s += enabled ? '1' : '0';
    return s;
}

/// A lesson on its own board, graph and table, of the sizes and colours of the window's, at a
/// device pixel ratio; it starts as the load handler leaves it, after the reset.
class LessonDriver {
public:
    explicit LessonDriver(std::unique_ptr<OverlapScenario> scenario, double ratio = 1.0)
        : model(std::move(scenario)),
          board(model.scenario().layout().boardWidth, boardHeight, ratio, boardBack),
          graph(graphWidth, graphHeight, ratio, graphBack),
          table(tableWidth, tableHeight, ratio, tableBack) {
        prepareBoard(board);
        model.setClock(clock);
        model.reset(surfaces());
    }

    OverlapSurfaces surfaces() { return {board, graph, table}; }
    const OverlapScenario& scenario() const { return model.scenario(); }

    void forward(int steps) {
        for (int i = 0; i < steps; ++i)
            model.stepForward(surfaces());
    }
    void back(int steps) {
        for (int i = 0; i < steps; ++i)
            model.stepBack(surfaces());
    }
    void reset() { model.reset(surfaces()); }
    void autoPlay() { model.autoPlay(surfaces()); }
    void showGrid(bool shown) { model.setGridShown(shown, surfaces()); }
    void showGraph(bool shown) { model.setGraphShown(shown, graph); }
    void showTable(bool shown) { model.setTableShown(shown, table); }
    void choose(int quantity) { model.chooseQuantity(quantity, surfaces()); }
    /// Moves to a position of the board with steps forward from the start.
    void goTo(int movingX) {
        reset();
        forward((movingX - scenario().startPosition()) / scenario().stepSize());
    }
    Color boardAt(int x, int y) const { return board.pointColor(x, y); }
    std::string buttonStates() const { return overlap::buttonStates(model.buttons()); }
    QImage expectedTable(const std::vector<TableColumn>& columns, double valuePoints) const {
        return overlap::expectedTable(table, scenario(), columns, valuePoints);
    }

    /// Runs auto-play at the fastest speed from the start to the end, in fake time.
    void playToTheEnd() {
        model.setSpeedText(QStringLiteral("01"));
        clock.stepPerPump = 7;
        reset();
        autoPlay();
    }

    FakeEventClock clock;
    OverlapLesson model;
    PictureSurface board;
    PictureSurface graph;
    PictureSurface table;
};

} // namespace lessons::overlap
