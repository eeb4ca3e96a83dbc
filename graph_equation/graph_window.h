#pragma once

#include "buttons.h"
#include "form_window.h"
#include "overlay_controls.h"
#include "picture_box.h"
#include "text_inputs.h"

#include <array>

namespace lessons::graph_equation {

/// The window of the function graph explorer: the coordinate plane picture1, on which the
/// parabola y = x² and the red line line1 are drawn and their crossings printed, beside the
/// size buttons, the two-graphs panel (y = ax + b) and the equation panel (x² + px + q = 0).
class GraphWindow : public FormWindow {
public:
    /// A ratio of 0 keeps the plane's picture at the screen's device pixel ratio.
    explicit GraphWindow(double devicePixelRatio = 0);

    // The plane: x of the origin on picture1, y of it (downwards), the length of one unit.
    double originX = 300;
    double originY = 300;
    int pixelsPerUnit = 22;
    // The line y = slope·x + intercept drawn last.
    double slope = 0;
    float intercept = 0;
    // Its b as the typed decimal reads, in double precision: the crossing texts are worked out
    // from it, so that no digit shows the single-precision rounding the line is placed with.
    double typedIntercept = 0;
    /// The panel whose line is shown; a redraw replays it last, so that the line stays.
    enum class Panel { none, twoGraphs, equation };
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
    /// Draws every parabola dot through the general circle painter, without the cached stamp.
    bool plainDots = false;

    PictureBox* picture1 = nullptr;
    LineControl* line1 = nullptr;
    std::array<Label*, 2> label5{};
    CommandButton* command2 = nullptr;
    Label* label1 = nullptr;
    std::array<CommandButton*, 5> command3{};
    Label* label6 = nullptr;
    std::array<Label*, 7> label2{};
    Label* label4 = nullptr;
    std::array<TextBox*, 2> text1{};
    std::array<CommandButton*, 2> command8{};
    CommandButton* command4 = nullptr;
    CommandButton* command5 = nullptr;
    Label* label7 = nullptr;
    Label* label8 = nullptr;
    std::array<TextBox*, 2> text2{};
    CommandButton* command6 = nullptr;
    CommandButton* command7 = nullptr;
    CommandButton* command1 = nullptr;

    void load();
    void command1Click();
    void command2Click();
    void command3Click(int index);
    void command4Click();
    void command5Click();
    void command6Click();
    void command7Click();
    void command8Click(int index);
    void text1Change();
    void text1KeyPress(int keyCode);
    void text2Change();
    void picture1MouseDown(int button, int shift, float x, float y);
    void picture1MouseMove(int button, int shift, float x, float y);
    void picture1MouseUp(int button, int shift, float x, float y);

    void drawPlane();
    void plotGraphs();
    void placeLine();
    void printCrossings();
    void redrawShown();

private:
    void createControls(double devicePixelRatio);
    void connectHandlers();
    void setKeyboardOrder();
    /// The state of the start, but for the size of the plane.
    void resetState();
    void disableGraphButtons();
    /// slope and intercept for the line y = a·x + b as read from a panel's boxes.
    void takeLine(double a, double b);
    /// Draws the plane again with the parabola if it was shown and the line, for a line that
    /// moved without its panel drawing.
    void drawPlaneWithShownGraphs();
};

} // namespace lessons::graph_equation
