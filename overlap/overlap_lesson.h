#pragma once

#include "board_renderer.h"
#include "event_clock.h"
#include "line_ends.h"
#include "overlap_graph_drawing.h"
#include "overlap_scenario.h"
#include "overlap_table_drawing.h"
#include "picture_surface.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace lessons::overlap {

/// The picture surfaces a lesson draws on: the board kokuban, the graph gamen, the table hyo.
struct OverlapSurfaces {
    PictureSurface& board;
    PictureSurface& graph;
    PictureSurface& table;
};

/// Which of the buttons 進む, 戻る, 初期画面, 自動 and ストップ take a click; all of them in the
/// design, until the reset disables ストップ.
struct ButtonStates {
    bool susumu = true;
    bool modoru = true;
    bool syokigamen = true;
    bool jidou = true;
    bool tomeru = true;
};

/// One sliding lesson apart from its window: the position and the pen of the graph, what the
/// check boxes and the option buttons say, what the window shows (Text1, the labels on the
/// board, Line5, which buttons are enabled), and the operations of the buttons, which draw on
/// the surfaces handed in. The figures are the scenario's. Only the lesson draws on the board
/// handed in: a step writes just the part of it that changed.
class OverlapLesson {
public:
    explicit OverlapLesson(std::unique_ptr<OverlapScenario> scenario);

    const OverlapScenario& scenario() const { return *figures; }

    /// Called whenever the lesson changed what its window shows: after every change of a
    /// button's enabled state, before every wait and at the end of every operation.
    std::function<void()> changed;
    /// The counter and pump of the waits; tests put a clock of their own here.
    void setClock(EventClock& waits) { clock = &waits; }

    // The operations, named after what they do for the buttons, boxes and lists that run them.
    /// The reset (初期画面): x = 0, the labels of the start, the pen at the start point.
    void reset(const OverlapSurfaces& surfaces);
    /// 進む: half a unit of x forward, at most to the end.
    void stepForward(const OverlapSurfaces& surfaces);
    /// 戻る: half a unit of x back, at least to the start.
    void stepBack(const OverlapSurfaces& surfaces);
    /// 自動: steps to the end, with a paced wait after each, until a stop.
    void autoPlay(const OverlapSurfaces& surfaces);
    /// ストップ: the run ends after the wait under way.
    void stop();
    /// 方眼 ticked or unticked: the grid drawn over the board, or the board drawn again.
    void setGridShown(bool shown, const OverlapSurfaces& surfaces);
    /// グラフ ticked or unticked: ticking clears the graph to its frame.
    void setGraphShown(bool shown, PictureSurface& graph);
    /// 表 ticked or unticked: ticking clears the table to the column of the current x.
    void setTableShown(bool shown, PictureSurface& table);
    /// A quantity chosen in either frame: the lesson restarts with both panels cleared.
    void chooseQuantity(int quantity, const OverlapSurfaces& surfaces);
    /// The text of 表示速度, read afresh for every wait.
    void setSpeedText(const QString& text) { state.speedText = text; }

    /// Draws the segment from the pen to the point of the current x while the graph is shown,
    /// in the background colour when erasing, moves the pen there and draws the frame again.
    void plotGraphStep(PictureSurface& graph, bool erase);
    /// Prints the column of the current x when x is whole, or prints it in the background
    /// colour when erasing.
    void drawTableColumn(PictureSurface& table, bool erase);
    /// Draws the graph's grid, axes and scale texts; with keepDrawing false it clears first.
    void drawGraphFrame(PictureSurface& graph, bool keepDrawing);
    /// Draws the board of the position reached whole on a board surface, fresh or not, which
    /// the lesson's steps then draw on.
    void redrawBoard(PictureSurface& board);

    // The state.
    int movingX() const { return state.movingX; }
    double plotX() const { return state.plotX; }
    std::int16_t plotY() const { return state.plotY; }
    std::int16_t stopRequested() const { return state.stopRequested; }
    /// 0 the overlap, 1 the moving figure's rest, 2 the stationary figure's rest.
    int quantity() const { return state.quantity; }
    bool gridShown() const { return state.gridShown; }
    bool graphShown() const { return state.graphShown; }
    bool tableShown() const { return state.tableShown; }
    QString speedText() const { return state.speedText; }
    /// x as the panels read it back from Text1.
    double shownX() const;

    // What the window shows.
    QString text1() const { return state.text1; }
    /// How many times Text1 was written, also with the text it had.
    int text1Writes() const { return state.text1Writes; }
    const BoardLabels& labels() const { return state.labels; }
    /// The ends of Line5, which marks the segment BG on ℓ, in board pixels.
    const LineEnds& line5() const { return state.line5; }
    const ButtonStates& buttons() const { return state.buttons; }

    // What the graph and the table hold since they were last cleared.
    const GraphPicture& graphPicture() const { return state.graphPicture; }
    const std::vector<TablePrint>& tablePrints() const { return state.tablePrints; }
    /// The size in which the table prints its next x.
    double tablePoints() const { return state.tablePoints; }

private:
    struct State {
        int movingX = 0;
        double plotX = graphOriginX;
        std::int16_t plotY = std::int16_t(graphOriginY);
        std::int16_t stopRequested = 0;
        int quantity = 0;
        bool gridShown = false;
        bool graphShown = false;
        bool tableShown = false;
        QString speedText = QStringLiteral("20");
        bool autoPlayRunning = false;

        QString text1;
        int text1Writes = 0;
        BoardLabels labels;
        LineEnds line5{168, 320, 192, 320};
        ButtonStates buttons;

        GraphPicture graphPicture;
        std::vector<TablePrint> tablePrints;
        double tablePoints = tableDesignPoints;
    };

    void notifyChanged();
    void setButton(bool ButtonStates::*button, bool enabled);
    void writeText1(const QString& text);
    /// After a step: Text1, the board, the labels and Line5 of the position reached.
    void showStep(PictureSurface& board, bool forward);
    void clearTable(PictureSurface& table);
    /// The speed read afresh, as a wait of speed × factor milliseconds.
    std::int32_t speedWait(int factor) const;

    std::unique_ptr<OverlapScenario> figures;
    EventClock* clock = &systemEventClock();
    State state;
    BoardRenderer boardRenderer;
};

} // namespace lessons::overlap
