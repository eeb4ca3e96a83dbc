/*
 * Builds a weighted table of user actions and a set of invariants for the window of a sliding
 * lesson, has EventSoak play a seeded sequence from them, and returns the first fault with the
 * counts of actions. Actions and invariants reach into the window driver by reference, so the
 * driver has to outlive the EventSoak. After an action the lesson's state is held against what the
 * window shows, and the buttons are judged with a memory of the run under way. Sequences without
 * quits that held to the end also have three pictures compared with ones painted anew from the
 * lesson.
 */
#include "overlap_sequence.h"

#include "event_soak.h"
#include "key_presses.h"
#include "overlap_board_drawing.h"
#include "soak_input.h"
#include "wait_depth.h"
#include "whole_picture.h"
#include "window_driver.h"

namespace lessons::soak {

namespace {

using overlap::WindowDriver;

/// Text1 for movingX: one blank and x with one decimal; the reset's own "0.0" at the start.
bool showsPosition(const QString& text, const overlap::OverlapScenario& s, int movingX) {
    // With a start of 100 and 40 pixels to the unit, movingX 160 gives 60 / 40 = 1.5 and the text
    // " 1.5". At the start itself both "0.0" and " 0.0" are accepted.
    const double x = double(movingX - s.startPosition()) / s.unitPixels();
    if (movingX == s.startPosition() && text == QStringLiteral("0.0")) return true;
    return text == QStringLiteral(" ") + QString::number(x, 'f', 1);
}

/// The enabled states of 進む, 戻る, 初期画面, 自動 and ストップ that the lesson's state allows.
/// idle: between runs; in a run: before its first step (overlap_slide's first wait keeps the
/// idle states), running, or stopped until the loop ends. A quantity chosen after a stop leaves
/// ストップ disabled, as the reset did.
class ButtonTable {
public:
    std::string check(const std::string& shown, int stopRequested) {
        // No wait is running, so no run is under way: the memory of the last run is dropped here,
        // before the next run can begin.
        if (WaitDepth::current() == 0) {
            stepsSeen = false;
            return shown == "11110" ? "" : "idle, yet the buttons are " + shown;
        }
        // Asked before the running states, since a stopped run is still inside its wait and would
        // otherwise be taken for one that runs.
        if (stopRequested == 1) {
            stepsSeen = true;
            return shown == "00011" || shown == "00010"
                       ? ""
                       : "stopped in a run, yet the buttons are " + shown;
        }
        if (shown == "00001") {
            stepsSeen = true;
            return "";
        }
        // The idle states pass only until a step or a stop was seen. A run may show "11110", then
        // "00001", but "11110" after that is a fault while the wait lasts.
        if (shown == "11110" && !stepsSeen) return "";
        return "running, yet the buttons are " + shown;
    }

private:
    // Changes only when check is called, so it knows what the actions met and not each step of the
    // run.
    bool stepsSeen = false;
};

} // namespace

SequenceResult playOverlapSequence(std::unique_ptr<overlap::OverlapScenario> scenario,
                                   std::uint64_t seed, int count, bool quits) {
    WindowDriver d(std::move(scenario));
    overlap::WindowControls& c = d.c;
    if (!activate(d.window)) return {"the window did not become active"};
    guardQuitButton(c.end, quits);
    EventSoak soak(seed, d.clock);
    // Taken from the driver, since the scenario parameter was moved from and is empty by now.
    const overlap::OverlapScenario& s = d.scenario();

    soak.actions = windowActions(soak, d.window);
    for (auto [name, button] : {std::pair{"進む", &c.susumu},
                                {"戻る", &c.modoru},
                                {"初期画面", &c.syokigamen},
                                {"自動", &c.jidou},
                                {"ストップ", &c.tomeru}}) {
        // These five buttons hold 40 of the table's 81 weights, so about half of the actions
        // start, stop or reset something. Clicks on disabled ones are drawn as well and must
        // change nothing the invariants see.
        soak.actions.push_back(
            {std::string("click ") + name, 8, [b = button] { clickControl(*b); }});
    }
    for (auto [name, box] :
         {std::pair{"方眼", &c.check1}, {"表", &c.check3}, {"グラフ", &c.check2}})
        soak.actions.push_back({std::string("click ") + name, 3, [b = box] { clickControl(*b); }});
    for (int i = 0; i < 3; ++i) {
        // i is copied, as the loop variable is gone when the action is played; c refers to the
        // driver's controls, which remain.
        soak.actions.push_back({"click option1(" + std::to_string(i) + ")", 2,
                                [&c, i] { clickControl(*c.option1[std::size_t(i)]); }});
        soak.actions.push_back({"click option4(" + std::to_string(i) + ")", 1,
                                [&c, i] { clickControl(*c.option4[std::size_t(i)]); }});
    }
    // combo1 has to be editable: lineEdit() is null for a list that is not.
    soak.actions.push_back({"a bad speed", 4, [&] { enterBadText(soak, *c.combo1.lineEdit()); }});
    soak.actions.push_back({"a listed speed", 2, [&] { useList(soak, c.combo1); }});
    // The invariants compare this box with the lesson's text, so typing that altered it alone
    // would be reported.
    soak.actions.push_back({"type into Text1", 1, [&] { enterBadText(soak, c.text1); }});
    soak.actions.push_back({"click the board", 1, [&] { clickControl(c.kokuban); }});
    // A run comes to its end by itself; ストップ only makes it sooner.
    soak.finishRun = [&] {
        // Called at each pump once the sequence is over. At 5 in 100 a stop comes after some 20
        // pumps on average, so the run also goes on for a while by itself.
        if (c.tomeru.isEnabled() && soak.chance(5)) clickControl(c.tomeru);
    };

    // Lives outside the lambda so that what it saw of a run is kept from one check to the next.
    ButtonTable table;
    soak.invariants = [&]() -> std::string {
        const overlap::OverlapLesson& lesson = d.lesson();
        const int x = lesson.movingX();
        if (x < s.startPosition() || x > s.endPosition())
            return "movingX " + std::to_string(x) + " is out of its range";
        if (c.text1.text() != lesson.text1()) return "Text1 does not show the lesson's text";
        if (!showsPosition(lesson.text1(), s, x))
            return "Text1 reads '" + lesson.text1().toStdString() + "' at movingX " +
                   std::to_string(x);
        if (lesson.stopRequested() != 0 && lesson.stopRequested() != 1)
            return "stopRequested is " + std::to_string(lesson.stopRequested());
        return table.check(d.buttonStates(), lesson.stopRequested());
    };
    if (quits) {
        for (SoakAction& quit : quitActions(c.end, d.window))
            soak.actions.push_back(std::move(quit));
    }
    // play stands first so that sequences with quits are played too, though their pictures are not
    // compared.
    if (soak.play(count) && !quits) {
        const overlap::OverlapLesson& lesson = d.lesson();
        // All three comparisons are made before the loop begins, but fail keeps only the first
        // fault it is given.
        for (const std::string& apart :
             {apartFromWhole("kokuban", c.kokuban.surface,
                             [&](PictureSurface& board) {
                                 overlap::prepareBoard(board);
                                 overlap::renderBoard(board, s, lesson.movingX(),
                                                      lesson.gridShown());
                             }),
              apartFromWhole("gamen", c.gamen.surface,
                             [&](PictureSurface& graph) {
                                 overlap::renderGraph(graph, s.graphScale(), lesson.graphPicture());
                             }),
              apartFromWhole("hyo", c.hyo.surface, [&](PictureSurface& table) {
                  // This table is the picture and hides the ButtonTable of the same name.
                  overlap::renderTable(table, lesson.tablePrints());
              })})
            if (!apart.empty()) soak.fail(apart + " at the end");
    }
    if (quits) quitAtTheEnd(c.end);
    return {soak.failure(), soak.played(), soak.playedInWaits()};
}

} // namespace lessons::soak
