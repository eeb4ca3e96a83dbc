#pragma once

#include "line_ends.h"
#include "picture_surface.h"

#include <QString>
#include <array>
#include <functional>

namespace lessons::graph_equation {

/// Which of the graph buttons take a click: Command4 and Command5 draw the two graphs and
/// print their crossings, Command6 and Command7 the same for the equation, Command8 steps b
/// up (▲) and down (▼). As the controls are made, all of them.
struct ButtonStates {
    bool command4 = true;
    bool command5 = true;
    bool command6 = true;
    bool command7 = true;
    std::array<bool, 2> command8{true, true};

    bool operator==(const ButtonStates&) const = default;
};

/// Where the names of the axes stand in the window: the left of Label5(0) "ｙ" follows the
/// origin's x, the top of Label5(1) "χ" its y.
struct AxisNamePlaces {
    double yNameLeft = 304;
    double xNameTop = 328;

    bool operator==(const AxisNamePlaces&) const = default;
};

/// The control the lesson asked last to take the keyboard focus, and how many times it has
/// asked: the box of a (Text1(0)) or the draw button of the two graphs (Command4).
struct FocusRequest {
    enum class Target { text1First, command4 };
    Target target = Target::text1First;
    int count = 0;
};

/// The panel whose line is shown.
enum class Panel { none, twoGraphs, equation };

/// What the lesson holds between two events, with the values of the start.
struct GraphState {
    // The plane: x of the origin on the plane's picture, y of it (downwards), the length of
    // one unit, and the size button shown large for it.
    double originX = 300;
    double originY = 300;
    int pixelsPerUnit = 22;
    int chosenSize = 1;
    // The line y = slope·x + intercept drawn last.
    double slope = 0;
    float intercept = 0;
    // Its b as the typed decimal reads, in double precision: the crossing texts are worked out
    // from it, so that no digit shows the single-precision rounding the line is placed with.
    double typedIntercept = 0;
    // The panel whose line is shown; a redraw replays it last, so that its line stays.
    Panel panelDrawnLast = Panel::none;
    // What the picture of the plane holds besides the plane; drawing the plane clears both.
    int parabolaOnPlane = 0;
    int crossingsOnPlane = 0; // the crossing texts of the line shown
    // Dragging the plane with a mouse button held down.
    int dragging = 0;
    float lastMouseX = 0;
    float lastMouseY = 0;
    // Which panels a redraw replays and which crossing buttons were used; set to 1 by the
    // draw, crossing and stepping buttons.
    int linesShown = 0;
    int equationShown = 0;
    int crossingsShown = 0;
    int rootsShown = 0;
    // The texts of the boxes of a and b (Text1) and of p and q (Text2).
    std::array<QString, 2> text1;
    std::array<QString, 2> text2;
    // Line1 starts below the visible part of the plane.
    /// The ends of the red line Line1, in pixels of the plane.
    LineEnds line1{104, 616, 176, 616};
    ButtonStates buttons;
    AxisNamePlaces axisNames;
    FocusRequest focus;
    // How many times the picture of the plane was drawn; the window shows each at once.
    int planeDrawings = 0;
};

/// The function graph explorer without its window: the coordinate plane on which the parabola
/// y = x² and a line y = ax + b are drawn and their crossings printed, the line taken from the
/// two-graphs panel (a, b) or the equation panel (x² + px + q = 0). Its operations are the
/// handlers of the window's controls; they draw on the plane's surface passed in, each its
/// whole picture once, and call changed once at the end of every operation that changed the
/// state, for the window to show it.
class GraphLesson {
public:
    const GraphState& state() const { return now; }
    std::function<void()> changed;

    void load(PictureSurface& plane);
    /// The state of the start, but for the size of the plane.
    void reset(PictureSurface& plane);
    /// The size of size button index (0 to 4: 40, 22, 14, 250 and 5 pixels to the unit).
    void chooseSize(int index, PictureSurface& plane);
    void mouseDown(float x, float y);
    void mouseMove(float x, float y, PictureSurface& plane);
    /// What a move does to the origin and the pointer's place, without drawing: for a move
    /// that a later one stands for, so that the drag ends where every move would take it.
    void followPointer(float x, float y);
    void mouseUp();
    /// Moves the plane by whole steps of its grid, as a drag that far would: columns to the
    /// right, rows downwards, the origin kept within the drag's limits. A step is a unit, at
    /// 5 pixels to the unit the ten units between two grid lines. When the limits hold the
    /// origin where it is, nothing is drawn.
    void panByGrid(int columns, int rows, PictureSurface& plane);
    /// Draws the plane again with what was shown on it.
    void redrawShown(PictureSurface& plane);
    /// The two graphs of the two-graphs panel, y = x² and y = ax + b.
    void drawLines(PictureSurface& plane);
    /// The graphs of the equation panel, y = x² and y = -px - q.
    void drawEquation(PictureSurface& plane);
    /// The crossings of the line drawn last, by the button of either panel.
    void printLineCrossings(PictureSurface& plane);
    void printRoots(PictureSurface& plane);
    /// Moves the line of the two-graphs panel by half a unit: up for index 0, else down.
    void stepIntercept(int index, PictureSurface& plane);
    /// A text typed in or taken from a box: Text1(index) holds a or b, Text2(index) p or q.
    void setText1(int index, const QString& text);
    void setText2(int index, const QString& text);
    /// A key typed in a box of the two-graphs panel: Enter moves to the draw button.
    void text1KeyPress(Qt::Key key);

private:
    void notify();
    void resetState();
    void disableGraphButtons();
    // Writing a text raises its box's change handler, as typing does.
    void writeText1(int index, const QString& text);
    void writeText2(int index, const QString& text);
    void text1Change();
    void text2Change();
    void requestFocus(FocusRequest::Target target);
    /// What redrawShown leaves on the plane, worked out without drawing.
    void replayShown();
    /// The state of a click of a draw button: false, with nothing changed, for an empty first
    /// box.
    bool takeLines();
    bool takeEquation();
    /// A plane with the parabola and the line y = a·x + b of panel.
    void takeGraphs(double a, double b, Panel panel);
    void showPicture(PictureSurface& plane);
    void placeLine();
    void printCrossings(PictureSurface& plane);

    GraphState now;
};

} // namespace lessons::graph_equation
