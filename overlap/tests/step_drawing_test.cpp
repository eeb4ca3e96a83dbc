#include "step_drawing_test.h"

#include "board_renderer.h"
#include "lesson_driver.h"
#include "overlap_board_drawing.h"
#include "overlap_graph_drawing.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace lessons::overlap {

namespace {

// The positions of a run, start to end.
std::vector<int> positions(const OverlapScenario& s) {
    std::vector<int> all;
    for (int x = s.startPosition(); x < s.endPosition(); x += s.stepSize())
        all.push_back(x);
    all.push_back(s.endPosition());
    return all;
}

QImage wholeBoard(const OverlapScenario& s, double ratio, int movingX, bool grid) {
    PictureSurface board(s.layout().boardWidth, boardHeight, ratio, boardBack);
    renderBoard(board, s, movingX, grid);
    return board.image();
}

// A board of the scenario's design, cleared, at a ratio.
PictureSurface preparedBoard(const OverlapScenario& s, double ratio) {
    PictureSurface board(s.layout().boardWidth, boardHeight, ratio, boardBack);
    prepareBoard(board);
    return board;
}

long long areaOf(const QRect& r) {
    return 1LL * r.width() * r.height();
}

// Every step forward and back, with and without the grid, leaves the board with the pixels of
// the board drawn whole, at ratios whose board pixels fall on whole device pixels every 1, 2
// or 4 pixels and at one where they do so only every 10; and each step writes only around the
// figures, a small part of the board.
TEST_P(StepDrawing, EveryBoardHasThePixelsOfTheBoardDrawnWholeAndAStepWritesLittleOfIt) {
    const std::unique_ptr<OverlapScenario> scenario = GetParam()();
    scenario->resetFigures();
    const std::vector<int> run = positions(*scenario);
    std::vector<int> there = run;
    there.insert(there.end(), run.rbegin() + 1, run.rend());
    for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 1.1}) {
        PictureSurface board = preparedBoard(*scenario, ratio);
        const long long boardArea = areaOf(board.image().rect());
        BoardRenderer renderer;
        for (bool grid : {false, true}) {
            long long mostWritten = 0;
            for (std::size_t i = 0; i < there.size(); ++i) {
                const int x = there[i];
                renderer.render(board, *scenario, x, grid);
                const std::string at = "ratio " + std::to_string(ratio) + ", grid " +
                                       std::to_string(grid) + ", x " + std::to_string(x);
                ASSERT_EQ(board.image(), wholeBoard(*scenario, ratio, x, grid)) << at;
                if (i > 0) mostWritten = std::max(mostWritten, areaOf(renderer.lastWritten()));
            }
            EXPECT_LT(mostWritten, boardArea / 4) << "ratio " << ratio << ", grid " << grid;
        }
    }
}

// Steps in any order, by one or two positions either way and back to the start, pass places
// drawn for the first, the second and a later time, over steps taken before and not: the
// board has the pixels of the board drawn whole after each.
TEST_P(StepDrawing, StepsInAnyOrderLeaveTheBoardWithThePixelsOfTheBoardDrawnWhole) {
    const std::unique_ptr<OverlapScenario> scenario = GetParam()();
    scenario->resetFigures();
    const std::vector<int> run = positions(*scenario);
    for (double ratio : {1.0, 1.5, 2.0}) {
        PictureSurface board = preparedBoard(*scenario, ratio);
        BoardRenderer renderer;
        std::mt19937 random(5);
        std::uniform_int_distribution<int> move(-2, 3);
        int at = 0;
        for (int i = 0; i < 150; ++i) {
            const int by = move(random);
            at = by == 3 ? 0 : std::clamp(at + by, 0, int(run.size()) - 1);
            const bool grid = i >= 100;
            renderer.render(board, *scenario, run[std::size_t(at)], grid);
            ASSERT_EQ(board.image(), wholeBoard(*scenario, ratio, run[std::size_t(at)], grid))
                << "ratio " << ratio << ", step " << i << ", x " << run[std::size_t(at)];
        }
    }
}

// The device pixels in which two images of one size differ.
long long differingPixels(const QImage& a, const QImage& b) {
    long long count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            count += p[x] != q[x];
    }
    return count;
}

// A step writes the pixels that changed in a few rectangles that hold little else, not the
// box around all of them: a moving outline changes a band along each of its sides. So it is
// when the step draws its position for the first time and when it was drawn before.
TEST_P(StepDrawing, AStepWritesFewRectanglesThatHoldLittleButThePixelsThatChanged) {
    const std::unique_ptr<OverlapScenario> scenario = GetParam()();
    scenario->resetFigures();
    const std::vector<int> run = positions(*scenario);
    for (double ratio : {1.0, 1.5, 2.0}) {
        PictureSurface board = preparedBoard(*scenario, ratio);
        BoardRenderer renderer;
        for (bool grid : {false, true})
            for (int pass = 0; pass < 2; ++pass)
                for (std::size_t i = 0; i < run.size(); ++i) {
                    const QImage before = board.image();
                    renderer.render(board, *scenario, run[i], grid);
                    if (i == 0) continue;
                    long long written = 0;
                    for (const QRect& area : renderer.lastWrittenAreas())
                        written += areaOf(area);
                    const std::string at = "ratio " + std::to_string(ratio) + ", grid " +
                                           std::to_string(grid) + ", x " + std::to_string(run[i]);
                    EXPECT_LE(renderer.lastWrittenAreas().size(), 6U) << at;
                    EXPECT_LE(written, 3 * differingPixels(before, board.image())) << at;
                }
    }
}

// The grid drawn over the board as it stands, and taken away by drawing the position again.
TEST_P(StepDrawing, TheGridComesAndGoesWithThePixelsOfTheBoardDrawnWhole) {
    const std::unique_ptr<OverlapScenario> scenario = GetParam()();
    scenario->resetFigures();
    const std::vector<int> run = positions(*scenario);
    for (double ratio : {1.0, 1.5, 2.0}) {
        PictureSurface board = preparedBoard(*scenario, ratio);
        BoardRenderer renderer;
        bool grid = false;
        for (std::size_t i = 0; i < run.size(); ++i) {
            renderer.render(board, *scenario, run[i], grid);
            if (i % 3 == 1) {
                grid = !grid;
                if (grid)
                    renderer.drawGrid(board, *scenario);
                else
                    renderer.render(board, *scenario, run[i], grid);
            }
            ASSERT_EQ(board.image(), wholeBoard(*scenario, ratio, run[i], grid))
                << "ratio " << ratio << ", x " << run[i];
        }
    }
}

// One renderer drawing in turn on boards of two ratios, and on one whose background changed,
// draws each with its own pixels: what it kept for one board is not taken for another.
TEST_P(StepDrawing, BoardsDrawnInTurnEachHaveTheirOwnPixels) {
    const std::unique_ptr<OverlapScenario> scenario = GetParam()();
    scenario->resetFigures();
    const std::vector<int> run = positions(*scenario);
    PictureSurface small(scenario->layout().boardWidth, boardHeight, 1.0, boardBack);
    PictureSurface large(scenario->layout().boardWidth, boardHeight, 2.0, boardBack);
    BoardRenderer renderer;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < run.size(); ++i) {
            renderer.render(small, *scenario, run[i], false);
            renderer.render(large, *scenario, run[i], false);
            ASSERT_EQ(small.image(), wholeBoard(*scenario, 1.0, run[i], false)) << run[i];
            ASSERT_EQ(large.image(), wholeBoard(*scenario, 2.0, run[i], false)) << run[i];
        }
    for (std::size_t i = 0; i < run.size(); ++i) {
        small.backColor = i % 2 ? boardBack : paletteColor(Palette::Black);
        renderer.render(small, *scenario, run[i], false);
        PictureSurface whole(scenario->layout().boardWidth, boardHeight, 1.0, small.backColor);
        renderBoard(whole, *scenario, run[i], false);
        ASSERT_EQ(small.image(), whole.image()) << run[i];
    }
}

// Segments across the grid, along the axes, over the scale texts, at the corners, off the
// surface, erased.
std::vector<GraphSegment> testSegments() {
    const Color red = paletteColor(Palette::Red), ink = paletteColor(Palette::Black);
    return {
        {35, 380, 95, 300.5, ink},
        {95, 300.5, 140, 120, red},
        {140, 120, 325, 110, ink},
        {34, 381, 325, 381, red},
        {34, 10, 34, 380, ink},
        {20, 395, 60, 385, red},
        {0, 0, 40, 20, ink},
        {300, 380, 336, 416, red},
        {200, 200, 200, 200, ink},
        {-50, 500, 400, -90, red},
        {140, 120, 325, 110, graphBack},
        {95, 300.5, 140, 120, graphBack},
        {10, 330, 40, 300, ink},
        {325, 10, 325, 380, red},
    };
}

// Segments drawn one after the other, each followed by the frame drawn again only where it
// lies, leave the graph with the pixels of the frame drawn again whole after each.
TEST_P(StepDrawing, TheFrameRestoredAroundEachSegmentIsTheFrameDrawnAgainWhole) {
    const std::unique_ptr<OverlapScenario> scenario = GetParam()();
    const GraphScale& scale = scenario->graphScale();
    for (double ratio : {1.0, 1.5, 2.0, 3.0}) {
        PictureSurface whole(graphWidth, graphHeight, ratio, graphBack);
        PictureSurface restored(graphWidth, graphHeight, ratio, graphBack);
        drawGraphFrame(whole, scale, false);
        drawGraphFrame(restored, scale, false);
        for (const GraphSegment& s : testSegments()) {
            drawGraphSegment(whole, s);
            drawGraphFrame(whole, scale, true);
            drawGraphSegment(restored, s);
            restoreGraphFrame(restored, scale, graphSegmentReach(s));
            ASSERT_EQ(restored.image(), whole.image())
                << "ratio " << ratio << ", segment to (" << s.x2 << ", " << s.y2 << ")";
        }
    }
}

// The graph drawn again from its segments has the pixels of the segments drawn one after the
// other with the frame drawn again whole after each, framed first or not, on a surface that
// held another picture.
TEST_P(StepDrawing, TheGraphDrawnAgainHasThePixelsOfItsSegmentsDrawnInTurn) {
    const std::unique_ptr<OverlapScenario> scenario = GetParam()();
    const GraphScale& scale = scenario->graphScale();
    for (double ratio : {1.0, 1.5, 2.0, 2.9, 3.0})
        for (bool framedFirst : {true, false}) {
            PictureSurface steps(graphWidth, graphHeight, ratio, graphBack);
            PictureSurface again(graphWidth, graphHeight, ratio, paletteColor(Palette::Red));
            GraphPicture picture{};
            picture.framed = framedFirst;
            if (framedFirst) drawGraphFrame(steps, scale, false);
            for (const GraphSegment& s : testSegments()) {
                drawGraphSegment(steps, s);
                drawGraphFrame(steps, scale, true);
                picture.segments.push_back(s);
                again.backColor = paletteColor(Palette::Red);
                again.cls();
                renderGraph(again, scale, picture);
                ASSERT_EQ(again.image(), steps.image())
                    << "ratio " << ratio << ", framed first " << framedFirst << ", segment to ("
                    << s.x2 << ", " << s.y2 << ")";
            }
        }
}

// Once the hidden graph has its frame, a step draws nothing more on it: the frame drawn again
// over itself would change nothing.
TEST_P(StepDrawing, AStepDrawsNothingOnTheHiddenGraphOnceItHasItsFrame) {
    LessonDriver d(GetParam()(), 2);
    d.forward(1);
    int drawings = 0;
    d.graph.changed = [&drawings](const QRect&) { ++drawings; };
    d.forward(3);
    d.back(2);
    EXPECT_EQ(drawings, 0);
    d.showGraph(true);
    d.forward(1);
    EXPECT_GT(drawings, 0);
}

} // namespace

} // namespace lessons::overlap
