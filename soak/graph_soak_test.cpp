// Random sequences of user actions against the window of graph_equation.
#include "event_soak.h"
#include "graph_driver.h"
#include "key_presses.h"
#include "plane_picture.h"
#include "soak_input.h"
#include "soak_seeds.h"
#include "whole_picture.h"

#include <QWheelEvent>
#include <gtest/gtest.h>

namespace lessons::soak {
namespace {

using graph_equation::GraphDriver;

// Actions played inside a wait count against this number too, so a sequence plays at most 60 in
// all, and stops sooner at the first fault.
constexpr int actionsPerSequence = 60;

/// The enabled states of the graph buttons as the lesson's rules give them, followed from what
/// the user did since the last reset: typing in a box of a panel enables its draw button (and
/// ▲ ▼ for the two-graphs panel); a draw, ▲ or ▼ clicked with its panel's first box filled
/// enables the crossing button; the reset disables all of them.
struct EnabledRules {
    // Nothing but the reset clears these two: emptying a box again is also a change of its text,
    // so the buttons it enabled stay enabled.
    bool text1Changed = false;
    bool text2Changed = false;
    bool linesDrawn = false;
    bool equationDrawn = false;

    /// In the order of GraphDriver::buttonStates: Command4 to Command7, ▲, ▼.
    std::string states() const {
        // One digit for each button, 1 for enabled. After typing in a alone this gives "100011",
        // Command4 and the two arrows; a draw with a filled makes it "110011", as Command5 joins
        // them.
        std::string s;
        for (bool on :
             {text1Changed, linesDrawn, text2Changed, equationDrawn, text1Changed, text1Changed})
            s += on ? '1' : '0';
        return s;
    }
};

void wheelOver(EventSoak& soak, QWidget& plane) {
    const QPointF at(soak.below(600), soak.below(600));
    // From three notches one way to three the other, at 120 or 15 a notch: a draw of 5 gives 2 ×
    // 120 = 240 or 2 × 15 = 30. A draw of 3 sends an event with a delta of 0. Deltas of 15 are
    // like those of a finely graded wheel, which need eight events to make up a usual notch of
    // 120.
    const int delta = (soak.below(7) - 3) * (soak.chance(50) ? 120 : 15);
    QWheelEvent wheel(at, plane.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&plane, &wheel);
}

void dragPlane(EventSoak& soak, GraphDriver& d) {
    // Each call draws a new point from -150 to 749 in both directions; the negative ones lie
    // outside the plane, where a drag may start, pass or end.
    auto anywhere = [&soak] { return QPointF(soak.below(900) - 150, soak.below(900) - 150); };
    d.press(anywhere());
    for (int moves = soak.below(6); moves > 0; --moves)
        soak.chance(20) ? d.dragFromTheWindowSystem(anywhere()) : d.drag(anywhere());
    // About 15 drags in 100 keep the button down, so that the next actions meet a drag still under
    // way. The invariants therefore accept dragging as 1 between actions.
    if (soak.chance(85)) d.release(anywhere());
}

SequenceResult graphSequence(std::uint64_t seed, bool quits) {
    FakeEventClock clock;
    GraphDriver d;
    // Keys go to the focused widget or else to the active window; without an active window they
    // could find no target and the sequence would test little.
    if (!activate(d.window)) return {"the window did not become active"};
    guardQuitButton(*d.command1, quits);
    // Declared after the clock and the driver, so it is destroyed before them: its destructor
    // takes its hook off the clock, and its actions hold pointers into the driver.
    EventSoak soak(seed, clock);

    EnabledRules rules;
    // textChanged also comes when the program sets a text, not only on typing, so a text that the
    // lesson writes into a box counts as a change here.
    for (int i = 0; i < 2; ++i) {
        QObject::connect(d.text1[std::size_t(i)], &QLineEdit::textChanged,
                         [&rules] { rules.text1Changed = true; });
        QObject::connect(d.text2[std::size_t(i)], &QLineEdit::textChanged,
                         [&rules] { rules.text2Changed = true; });
    }
    // Connected after the window's own handlers, so these run once the click was handled.
    QObject::connect(d.command2, &QAbstractButton::clicked, [&rules] { rules = {}; });
    // Only the first box is looked at, and |= keeps an earlier draw in force: a draw with "3" in a
    // sets the flag, and a later one with a emptied leaves it set. A disabled button emits no
    // clicked, so clicks on it do not touch the rules.
    auto drawsLines = [&d, &rules] { rules.linesDrawn |= !d.text1[0]->text().isEmpty(); };
    for (QAbstractButton* b : {d.command4, d.command8[0], d.command8[1]})
        QObject::connect(b, &QAbstractButton::clicked, drawsLines);
    QObject::connect(d.command6, &QAbstractButton::clicked,
                     [&d, &rules] { rules.equationDrawn |= !d.text2[0]->text().isEmpty(); });

    // The weights add up to 75: 15 for the window's own actions, 36 for the twelve buttons, 16 for
    // the four boxes and 8 for the plane. A given button is thus drawn 3 times in 75.
    soak.actions = windowActions(soak, d.window);
    const std::pair<const char*, CommandButton*> buttons[] = {{"初期画面", d.command2},
                                                              {"小", d.command3[0]},
                                                              {"中", d.command3[1]},
                                                              {"大", d.command3[2]},
                                                              {"最小", d.command3[3]},
                                                              {"最大", d.command3[4]},
                                                              {"グラフを描く (a, b)", d.command4},
                                                              {"交点の座標 (a, b)", d.command5},
                                                              {"グラフを描く (p, q)", d.command6},
                                                              {"交点の座標 (p, q)", d.command7},
                                                              {"▲", d.command8[0]},
                                                              {"▼", d.command8[1]}};
    // The pointer is copied into the lambda under a new name, because a structured binding cannot
    // be captured directly before C++20.
    for (auto [name, button] : buttons)
        soak.actions.push_back(
            {std::string("click ") + name, 3, [b = button] { clickControl(*b); }});
    const std::pair<const char*, TextBox*> boxes[] = {
        {"a", d.text1[0]}, {"b", d.text1[1]}, {"p", d.text2[0]}, {"q", d.text2[1]}};
    for (auto [name, box] : boxes)
        soak.actions.push_back(
            {std::string("a bad ") + name, 4, [&soak, b = box] { enterBadText(soak, *b); }});
    soak.actions.push_back({"drag the plane", 4, [&] { dragPlane(soak, d); }});
    soak.actions.push_back({"turn the wheel", 2, [&] { wheelOver(soak, *d.picture1); }});
    soak.actions.push_back({"click the plane", 2, [&] { clickControl(*d.picture1); }});

    soak.invariants = [&]() -> std::string {
        const graph_equation::GraphState& s = d.state();
        // The test is written as a negated range so that NaN fails it too; origin < 40 || origin >
        // 560 would let NaN through.
        for (double origin : {s.originX, s.originY})
            if (!(origin >= 40 && origin <= 560))
                return "the origin " + std::to_string(origin) + " is out of its range";
        if (s.pixelsPerUnit != 40 && s.pixelsPerUnit != 22 && s.pixelsPerUnit != 14 &&
            s.pixelsPerUnit != 250 && s.pixelsPerUnit != 5)
            return "pixelsPerUnit is " + std::to_string(s.pixelsPerUnit);
        for (int flag : {s.linesShown, s.equationShown, s.crossingsShown, s.rootsShown, s.dragging})
            if (flag != 0 && flag != 1) return "a flag is " + std::to_string(flag);
        // The box and the state must hold the same characters even when they form no number, so a
        // bad text may not be dropped on one side only.
        for (std::size_t i = 0; i < 2; ++i)
            if (d.text1[i]->text() != s.text1[i] || d.text2[i]->text() != s.text2[i])
                return "a box does not show the lesson's text";
        if (d.buttonStates() != rules.states())
            return "the graph buttons are " + d.buttonStates() + ", the rules give " +
                   rules.states();
        for (QWidget* w : {static_cast<QWidget*>(d.command1), static_cast<QWidget*>(d.command2)})
            if (!w->isEnabled()) return "初期画面 or 終了 is disabled";
        return "";
    };
    if (quits) {
        for (SoakAction& quit : quitActions(*d.command1, d.window))
            soak.actions.push_back(std::move(quit));
    }
    // play stands first in the condition so that sequences with quits are played as well; only the
    // comparison of the picture is left out for them.
    if (soak.play(actionsPerSequence) && !quits) {
        // The lambda paints from the state alone, so whatever the actions left on the shown plane
        // that the state does not account for makes the two differ.
        const std::string apart = apartFromWhole("Picture1", d.plane(), [&](PictureSurface& plane) {
            graph_equation::renderPlanePicture(plane, d.state());
        });
        if (!apart.empty()) soak.fail(apart + " at the end");
    }
    // Comes after the fault, if there is one, was recorded, and is done for failed sequences too.
    if (quits) quitAtTheEnd(*d.command1);
    return {soak.failure(), soak.played(), soak.playedInWaits()};
}

LESSONS_SOAK_TESTS(GraphSoak, graphSequence, 4000)

} // namespace
} // namespace lessons::soak
