// Each handler draws the picture of the plane once, from the state it works out first, and
// leaves the pixels and the state of its steps run one after another: a redraw that draws the
// plane, then replays each shown panel's draw button (which draws the plane again and every dot
// of the parabola), then prints the crossings.
#include "crossings_drawing.h"
#include "lesson_driver.h"
#include "numbers.h"
#include "parabola_drawing.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace lessons;
using namespace lessons::graph_equation;
using namespace Qt::StringLiterals;

namespace {

// The lesson's handlers as sequences of drawing steps, each drawn as soon as it runs, on a
// plane of its own. Its state is the lesson's before each handler.
class LiteralSequence {
public:
    explicit LiteralSequence(double ratio) : plane(600, 599, ratio, planeBack) {
        preparePlaneSurface(plane);
        drawPlane();
    }

    void drawPlane() {
        drawCoordinatePlane(plane, s.originX, s.originY, s.pixelsPerUnit);
        s.parabolaOnPlane = 0;
        s.crossingsOnPlane = 0;
    }
    // Every dot of the row, also those far off the surface.
    void plotGraphs() {
        forEachParabolaDot(s.originX, s.originY, s.pixelsPerUnit, [&](float x, float y) {
            plane.circle({x, y}, parabolaDotRadius, parabolaPen(), parabolaColor());
        });
        s.parabolaOnPlane = 1;
        placeLine();
    }
    void placeLine() {
        const double oX = s.originX, oY = s.originY, p = s.pixelsPerUnit, b = s.intercept;
        s.line1 = {toSingle(oX - 100 * p), toSingle(oY - (-100 * s.slope + b) * p),
                   toSingle(oX + 100 * p), toSingle(oY - (100 * s.slope + b) * p)};
    }
    void printCrossings() {
        drawCrossings(plane, s.slope, s.typedIntercept, s.originX, s.originY, s.pixelsPerUnit,
                      crossingTextColor(s.parabolaOnPlane == 1));
        s.crossingsOnPlane = 1;
    }
    void drawGraphs(double a, double b, Panel panel) {
        s.slope = a;
        s.intercept = toSingle(b);
        s.typedIntercept = b;
        drawPlane();
        plotGraphs();
        s.panelDrawnLast = panel;
    }
    void drawLines() {
        if (s.text1[0].isEmpty()) return;
        drawGraphs(leadingNumber(s.text1[0]), leadingNumber(s.text1[1]), Panel::twoGraphs);
        s.buttons.command5 = true;
        s.linesShown = 1;
    }
    void drawEquation() {
        if (s.text2[0].isEmpty()) return;
        const QString& q = s.text2[1];
        drawGraphs(-leadingNumber(s.text2[0]), q.isEmpty() ? 0.0 : -leadingNumber(q),
                   Panel::equation);
        s.buttons.command7 = true;
        s.equationShown = 1;
    }
    void redrawShown() {
        const GraphState shown = s;
        drawPlane();
        s.panelDrawnLast = Panel::none;
        if (shown.panelDrawnLast == Panel::equation) {
            if (s.linesShown == 1) drawLines();
            if (s.equationShown == 1) drawEquation();
        } else {
            if (s.equationShown == 1) drawEquation();
            if (s.linesShown == 1) drawLines();
        }
        if (s.panelDrawnLast != shown.panelDrawnLast) {
            s.slope = shown.slope;
            s.intercept = shown.intercept;
            s.typedIntercept = shown.typedIntercept;
            s.panelDrawnLast = shown.panelDrawnLast;
            placeLine();
        }
        if (shown.crossingsOnPlane == 1) printCrossings();
    }
    // The step's new line is the lesson's; the plane is drawn again only to take crossing
    // texts away, and they come back if they were the stepped line's.
    void step(const GraphState& after) {
        if (s.text1[0].isEmpty()) return;
        const bool follow = s.crossingsOnPlane == 1 && s.panelDrawnLast == Panel::twoGraphs;
        s.slope = after.slope;
        s.intercept = after.intercept;
        s.typedIntercept = after.typedIntercept;
        s.panelDrawnLast = Panel::twoGraphs;
        s.buttons.command5 = true;
        s.linesShown = 1;
        if (s.crossingsOnPlane == 1) {
            const int parabola = s.parabolaOnPlane;
            drawPlane();
            if (parabola == 1) plotGraphs();
            if (follow) printCrossings();
        }
        placeLine();
    }

    PictureSurface plane;
    GraphState s;
};

// One thing the user does, done to the lesson and to the literal sequence; the sequence is
// given the lesson's state after it for what its steps do not draw: a typed text and the
// buttons it enables, the origin of a drag, the stepped line.
struct Action {
    std::string name;
    std::function<void(LessonOnSurface&)> onLesson;
    std::function<void(LiteralSequence&, const GraphState& after)> onLiteral;
};

Action typeIn(Box box, const QString& text) {
    return {"type " + text.toStdString(), [=](LessonOnSurface& l) { l.type(box, text); },
            [](LiteralSequence& q, const GraphState& after) { q.s = after; }};
}
Action erase(Box box) {
    return {"erase", [=](LessonOnSurface& l) { l.erase(box); },
            [](LiteralSequence& q, const GraphState& after) { q.s = after; }};
}
Action drawLinesButton() {
    return {"Command4", [](LessonOnSurface& l) { l.model.drawLines(l.plane); },
            [](LiteralSequence& q, const GraphState&) { q.drawLines(); }};
}
Action drawEquationButton() {
    return {"Command6", [](LessonOnSurface& l) { l.model.drawEquation(l.plane); },
            [](LiteralSequence& q, const GraphState&) { q.drawEquation(); }};
}
Action crossingsButton() {
    return {"Command5", [](LessonOnSurface& l) { l.model.printLineCrossings(l.plane); },
            [](LiteralSequence& q, const GraphState&) {
                q.s.crossingsShown = 1;
                q.printCrossings();
            }};
}
Action rootsButton() {
    return {"Command7", [](LessonOnSurface& l) { l.model.printRoots(l.plane); },
            [](LiteralSequence& q, const GraphState&) {
                q.s.rootsShown = 1;
                q.printCrossings();
            }};
}
Action sizeButton(int index) {
    return {"Command3(" + std::to_string(index) + ")",
            [=](LessonOnSurface& l) { l.model.chooseSize(index, l.plane); },
            [](LiteralSequence& q, const GraphState& after) {
                q.s.pixelsPerUnit = after.pixelsPerUnit;
                q.redrawShown();
            }};
}
Action drag(QPointF from, QPointF to) {
    const QPointF by = to - from;
    return {"drag by (" + std::to_string(by.x()) + ", " + std::to_string(by.y()) + ")",
            [=](LessonOnSurface& l) { l.drag(from, to); },
            [](LiteralSequence& q, const GraphState& after) {
                q.s.originX = after.originX;
                q.s.originY = after.originY;
                q.redrawShown();
            }};
}
Action stepButton(int index) {
    return {index == 0 ? "▲" : "▼", [=](LessonOnSurface& l) { l.step(index); },
            [](LiteralSequence& q, const GraphState& after) { q.step(after); }};
}
Action resetButton() {
    return {"Command2", [](LessonOnSurface& l) { l.model.reset(l.plane); },
            [](LiteralSequence& q, const GraphState& after) {
                q.s = after;
                q.drawPlane();
            }};
}

struct StartingState {
    const char* name;
    std::vector<Action> actions;
};

std::vector<Action> line(const QString& a, const QString& b, bool crossings = true) {
    std::vector<Action> actions{typeIn(Box::a, a), typeIn(Box::b, b), drawLinesButton()};
    if (crossings) actions.push_back(crossingsButton());
    return actions;
}
std::vector<Action> equation(const QString& p, const QString& q, bool roots = true) {
    std::vector<Action> actions{typeIn(Box::p, p), typeIn(Box::q, q), drawEquationButton()};
    if (roots) actions.push_back(rootsButton());
    return actions;
}
std::vector<Action> operator+(std::vector<Action> a, const std::vector<Action>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<StartingState>& setups() {
    static const std::vector<StartingState> all{
        {"nothing drawn", {}},
        {"a line and its crossings", line(u"1"_s, u"2"_s)},
        {"a line without crossings", line(u"1"_s, u"2"_s, false)},
        {"both panels, the equation last", line(u"1"_s, u"2"_s) + equation(u"2"_s, u"-3"_s)},
        {"both panels, the line last", equation(u"2"_s, u"-3"_s) + line(u"1"_s, u"2"_s)},
        {"both panels, a emptied",
         equation(u"2"_s, u"-3"_s) + line(u"1"_s, u"2"_s) + std::vector{erase(Box::a)}},
        {"both panels, p emptied",
         line(u"1"_s, u"2"_s) + equation(u"2"_s, u"-3"_s) + std::vector{erase(Box::p)}},
        {"boxes typed into after drawing both panels",
         line(u"1"_s, u"2"_s) + equation(u"2"_s, u"-3"_s) +
             std::vector{typeIn(Box::p, u"1"_s), typeIn(Box::b, u"5"_s)}},
        {"both first boxes emptied", line(u"1"_s, u"1"_s) + equation(u"-1"_s, u"1"_s, false) +
                                         std::vector{erase(Box::a), erase(Box::p)}},
        {"a stepped line's crossings in black on the bare plane",
         {typeIn(Box::a, u"1"_s), stepButton(0), crossingsButton()}},
        {"negative coefficients", line(u"-3"_s, u"-2.5"_s) + equation(u"-4"_s, u"-5"_s, false)},
        {"no crossing", line(u"0"_s, u"-1"_s)},
        {"huge values", line(u"1e6"_s, u"1e12"_s) + equation(u"1e200"_s, u"1"_s)},
        {"cut crossings near an edge",
         std::vector{drag({300, 300}, {560, 40})} + line(u"1"_s, u"1"_s)},
        {"stepped crossings", line(u"1"_s, u"1"_s) + std::vector{stepButton(1)}},
    };
    return all;
}

// Every handler that draws, at every size and with the origin at its limits, fractional
// places among them; the reset last.
const std::vector<Action>& handlers() {
    static const std::vector<Action> all{
        sizeButton(3),
        drag({300, 300}, {293.5, 311.25}),
        sizeButton(4),
        drag({300, 300}, {-1000, -1000}),
        sizeButton(0),
        drag({300, 300}, {2000, 2000}),
        stepButton(0),
        sizeButton(2),
        drag({300, 300}, {301, 300}),
        stepButton(1),
        sizeButton(1),
        drawEquationButton(),
        sizeButton(3),
        drawLinesButton(),
        drag({40, 40}, {39, 41}),
        rootsButton(),
        sizeButton(4),
        resetButton(),
    };
    return all;
}

void expectSamePicture(const LessonOnSurface& lesson, const LiteralSequence& literal) {
    const GraphState &s = lesson.state(), &q = literal.s;
    EXPECT_TRUE(lesson.plane.image() == literal.plane.image()) << "the pixels";
    EXPECT_EQ(s.slope, q.slope);
    EXPECT_EQ(s.intercept, q.intercept);
    EXPECT_EQ(s.typedIntercept, q.typedIntercept);
    EXPECT_EQ(s.panelDrawnLast, q.panelDrawnLast);
    EXPECT_EQ(s.parabolaOnPlane, q.parabolaOnPlane);
    EXPECT_EQ(s.crossingsOnPlane, q.crossingsOnPlane);
    EXPECT_EQ(s.line1, q.line1);
    EXPECT_EQ(enabledStates(s.buttons), enabledStates(q.buttons));
    EXPECT_EQ(s.linesShown, q.linesShown);
    EXPECT_EQ(s.equationShown, q.equationShown);
}

class OnePicture : public testing::TestWithParam<double> {};

TEST_P(OnePicture, LeavesThePixelsAndTheStateOfTheLiteralSequence) {
    for (const StartingState& setup : setups()) {
        SCOPED_TRACE(setup.name);
        LessonOnSurface lesson(GetParam());
        LiteralSequence literal(GetParam());
        literal.s = lesson.state();
        for (const auto* actions : {&setup.actions, &handlers()})
            for (const Action& action : *actions) {
                SCOPED_TRACE(action.name);
                literal.s = lesson.state();
                action.onLesson(lesson);
                action.onLiteral(literal, lesson.state());
                expectSamePicture(lesson, literal);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, OnePicture, testing::Values(1.0, 1.5, 2.0));

// A drag step or a size change with both panels and both crossings shown draws the picture
// once, where the literal sequence draws the plane three times and the parabola twice.
TEST(OnePicture, OfARedrawIsDrawnOnce) {
    LessonOnSurface lesson;
    for (const Action& a : line(u"1"_s, u"2"_s) + equation(u"2"_s, u"-3"_s))
        a.onLesson(lesson);
    for (const Action& redraw : {drag({300, 300}, {310, 290}), sizeButton(0), stepButton(0)}) {
        SCOPED_TRACE(redraw.name);
        const int drawings = lesson.state().planeDrawings;
        redraw.onLesson(lesson);
        EXPECT_EQ(lesson.state().planeDrawings, drawings + 1);
    }
}

} // namespace
