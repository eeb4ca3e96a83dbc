#pragma once

#include "focus_ring.h"
#include "form_window.h"
#include "graph_accessibility.h"
#include "graph_lesson.h"
#include "lesson_keys.h"

#include <QString>
#include <array>
#include <map>
#include <memory>

namespace lessons {
class CommandButton;
class PictureBox;
class TextBox;
} // namespace lessons

namespace lessons::graph_equation {

/// The window of the function graph explorer: it builds the controls of its design, hands
/// what the user does to its GraphLesson and shows the lesson: the plane picture1 with the
/// red line line1 and the axis names, beside the size buttons, the two-graphs panel
/// (y = ax + b) and the equation panel (x² + px + q = 0). The windowed controls carry their
/// design names ("Command4", "Text1(0)", "Picture1") as object names.
class GraphWindow : public FormWindow {
public:
    /// A ratio of 0 keeps the plane's picture at the screen's device pixel ratio.
    explicit GraphWindow(double devicePixelRatio = 0);

    /// Draws the first picture of the plane.
    void load();

    const GraphLesson& lesson() const { return graphLesson; }
    /// Line1 and the labels as the window shows them, the labels by their design names
    /// ("Label5(0)", "Label2(3)").
    const LineControl& shownLine1() const { return *line1; }
    const Label& shownLabel(const QString& designName) const;
    /// The lesson and the line's a and b as typed: ‹関数のグラフと方程式_a2_b-1›.
    QString pictureName() const override;

private:
    void createControls(double devicePixelRatio);
    Label* addCaption(const QString& designName, const QString& text, QRect place, double points,
                      Color fore = white);
    void connectHandlers();
    void setKeyboardOrder();
    void connectKeys();
    /// Copies the lesson's state to the controls.
    void showLesson();

    void command1Click();
    void command2Click();
    void command3Click(int index);
    void command4Click();
    void command5Click();
    void command6Click();
    void command7Click();
    void command8Click(int index);
    void text1Change(int index);
    void text1KeyPress(Qt::Key key);
    void text2Change(int index);
    void picture1MouseDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF at);
    void picture1MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF at);
    void picture1MouseUp(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF at);

    GraphLesson graphLesson;
    // What of the lesson's requests the window has carried out.
    int focusRequestsShown = 0;
    // The size whose button the fonts show large; none before the lesson is first shown.
    int chosenSizeShown = -1;

    PictureBox* picture1 = nullptr;
    LineControl* line1 = nullptr;
    std::array<Label*, 2> label5{};
    std::map<QString, const Label*> labelsByName;
    CommandButton* command2 = nullptr;
    std::array<CommandButton*, 5> command3{};
    std::array<TextBox*, 2> text1{};
    std::array<CommandButton*, 2> command8{};
    CommandButton* command4 = nullptr;
    CommandButton* command5 = nullptr;
    std::array<TextBox*, 2> text2{};
    CommandButton* command6 = nullptr;
    CommandButton* command7 = nullptr;
    CommandButton* command1 = nullptr;
    std::unique_ptr<LessonKeys> keys;
    std::unique_ptr<FocusRing> planeFocus;
    std::unique_ptr<GraphAccessibility> accessibility;
};

} // namespace lessons::graph_equation
