/*
 * Lays out the explorer's window and ties its controls to a GraphLesson, which holds the state. An
 * event on a control calls one lesson operation; the lesson works out the new state, draws on the
 * picture's surface and calls changed, and showLesson then copies the state back into the
 * controls. The handlers therefore set no control themselves. Controls must exist before the
 * accessibility, handlers, tab order and keys that refer to them, and load brings the controls
 * into step with the lesson for the first time.
 */
#include "graph_window.h"

#include "buttons.h"
#include "graph_keys.h"
#include "lesson_font.h"
#include "numbers.h"
#include "picture_box.h"
#include "plane_drawing.h"
#include "plane_picture.h"
#include "program.h"
#include "text_inputs.h"
#include "view_keys.h"

namespace lessons::graph_equation {

using namespace Qt::StringLiterals;

namespace {

// With points at 0 the button keeps the font it was made with, and bold then has no effect.
CommandButton* button(QWidget& parent, const QString& designName, const QString& text, QRect place,
                      double points = 0, bool bold = false) {
    auto* b = new CommandButton(parent, text, place);
    b->setObjectName(designName);
    if (points > 0) b->setFont(lessonFont(points, bold));
    return b;
}

TextBox* textBox(QWidget& parent, const QString& designName, QRect place) {
    auto* box = new TextBox(parent, place);
    box->setObjectName(designName);
    box->setFont(lessonFont(20.25, true));
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// indexed("Command3", 1) gives "Command3(1)", the same form as the names written out for the other
// indexed controls.
QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// While the user types, the lesson takes the box's text and showLesson comes back here with that
// same text. The comparison leaves the box alone then, which ends the round trip.
void showText(TextBox& box, const QString& text) {
    if (box.text() != text) box.setText(text);
}

} // namespace

GraphWindow::GraphWindow(double devicePixelRatio)
    : FormWindow(QStringLiteral("関数のグラフと方程式 (Vossel)"), darkGreen) {
    setClientSize(919, 648);
    // The frame's top-left corner at the screen's, so the client area follows the frame.
    move(0, 0);
    createControls(devicePixelRatio);
    accessibility = std::make_unique<GraphAccessibility>(*this, *picture1, graphLesson);
    connectHandlers();
    setKeyboardOrder();
    connectKeys();
    addViewKeys(*this);
    text1[0]->setFocus();
    // Set only after accessibility exists, because showLesson uses it without a test for null.
    graphLesson.changed = [this] { showLesson(); };
    // Renders the state as it stands without a lesson operation, so planeDrawings is not raised
    // and changed is not called.
    picture1->drawFromModel = [this](PictureSurface& surface) {
        renderPlanePicture(surface, graphLesson.state());
    };
}

// Built from the numbers read from the boxes of a and b, not from their raw texts, so characters
// typed beside a number stay out of the name.
QString GraphWindow::pictureName() const {
    const GraphState& s = graphLesson.state();
    return QStringLiteral("関数のグラフと方程式_a%1_b%2")
        .arg(numberText(leadingNumber(s.text1[0])).trimmed(),
             numberText(leadingNumber(s.text1[1])).trimmed());
}

// Draws the first picture. The notification at its end runs showLesson, which disables the graph
// buttons; until then they stand as createControls made them.
void GraphWindow::load() {
    graphLesson.load(picture1->surface);
}

// Finds only labels made by addCaption; at throws std::out_of_range for any other name.
const Label& GraphWindow::shownLabel(const QString& designName) const {
    return *labelsByName.at(designName);
}

// A label of the window with the dark green background; a width of 0 sizes it to its text.
Label* GraphWindow::addCaption(const QString& designName, const QString& text, QRect place,
                               double points, Color fore) {
    Label& label = addLabel(text, place.x(), place.y(), place.width(), place.height());
    label.setBackColor(darkGreen);
    label.setForeColor(fore);
    label.setFont(lessonFont(points, true));
    if (place.width() == 0) label.setAutoSize(true);
    labelsByName[designName] = &label;
    return &label;
}

void GraphWindow::createControls(double devicePixelRatio) {
    picture1 = new PictureBox(*this, {16, 32, 600, 599}, planeBack, 0, devicePixelRatio);
    picture1->setObjectName(QStringLiteral("Picture1"));
    preparePlaneSurface(picture1->surface);
    // Lets the plane take the focus by click and by Tab; the arrow, + and - keys do nothing
    // without it.
    picture1->setFocusPolicy(Qt::StrongFocus);
    // The ends at the start have y = 616 on a picture 599 pixels high, so the line stays out of
    // sight until a draw button or a step of b places it.
    const LineEnds& below = graphLesson.state().line1;
    line1 = &picture1->addLine(below.x1, below.y1, below.x2, below.y2, red, 3);

    // These two labels are kept because showLesson moves them with the origin. Their places match
    // an origin of (300, 300): left 300 + 4 = 304, top 300 + 28 = 328.
    label5[0] = addCaption(u"Label5(0)"_s, u"ｙ"_s, {304, 0, 25, 33}, 20.25);
    label5[1] = addCaption(u"Label5(1)"_s, u"χ"_s, {616, 328, 25, 33}, 20.25);
    command2 = button(*this, u"Command2"_s, u"初期画面"_s, {808, 16, 89, 33}, 12, true);
    addCaption(u"Label1"_s, u"座標平面の大きさ"_s, {712, 64, 0, 0}, 12);
    // The position in this array is the index given to chooseSize, so the order must agree with
    // sizeOfButton in the lesson and sizesInOrder in the keys: 小 40, 中 22, 大 14, 最小 250 and 最大 5
    // pixels to the unit.
    const std::array<std::pair<const char16_t*, QRect>, 5> sizes{{{u"小", {680, 88, 57, 33}},
                                                                  {u"中", {752, 88, 57, 33}},
                                                                  {u"大", {824, 88, 57, 33}},
                                                                  {u"最小", {672, 128, 65, 33}},
                                                                  {u"最大", {824, 128, 65, 33}}}};
    for (int i = 0; i < int(sizes.size()); ++i) {
        const auto& [caption, place] = sizes[std::size_t(i)];
        // "中" is the size at the start, shown large.
        command3[std::size_t(i)] =
            button(*this, indexed("Command3", i), QString::fromUtf16(caption), place,
                   i == 1 ? 20.25 : 12, i == 1);
    }

    addCaption(u"Label6"_s, u"○　２本のグラフ"_s, {640, 200, 0, 0}, 14.25, yellow);
    addCaption(u"Label2(2)"_s, u"ｙ＝"_s, {688, 232, 49, 41}, 21.75);
    addCaption(u"Label2(3)"_s, u"χ"_s, {728, 232, 25, 25}, 20.25);
    addCaption(u"Label4"_s, u"２"_s, {752, 224, 0, 0}, 12);
    addCaption(u"Label2(1)"_s, u"ｙ＝"_s, {688, 280, 49, 33}, 21.75);
    text1[0] = textBox(*this, u"Text1(0)"_s, {736, 280, 41, 31});
    addCaption(u"Label2(0)"_s, u"χ+"_s, {776, 280, 0, 0}, 20.25);
    text1[1] = textBox(*this, u"Text1(1)"_s, {824, 280, 65, 33});
    // Index 0 must be ▲: stepIntercept adds half a unit for 0 and subtracts it for any other
    // index.
    command8[0] = button(*this, u"Command8(0)"_s, u"▲"_s, {888, 272, 17, 25});
    command8[1] = button(*this, u"Command8(1)"_s, u"▼"_s, {888, 296, 17, 25});
    command4 = button(*this, u"Command4"_s, u"グラフを描く"_s, {712, 336, 81, 33});
    command5 = button(*this, u"Command5"_s, u"交点の座標"_s, {808, 336, 89, 33});

    addCaption(u"Label7"_s, u"○　２次方程式"_s, {648, 392, 0, 0}, 14.25, yellow);
    addCaption(u"Label2(4)"_s, u"χ+"_s, {680, 432, 0, 0}, 20.25);
    addCaption(u"Label8"_s, u"２"_s, {702, 424, 0, 0}, 12);
    text2[0] = textBox(*this, u"Text2(0)"_s, {728, 432, 41, 31});
    addCaption(u"Label2(5)"_s, u"χ+"_s, {768, 432, 0, 0}, 20.25);
    text2[1] = textBox(*this, u"Text2(1)"_s, {812, 432, 65, 36});
    addCaption(u"Label2(6)"_s, u"=０"_s, {880, 432, 0, 0}, 20.25);
    command6 = button(*this, u"Command6"_s, u"グラフを描く"_s, {712, 488, 81, 33});
    command7 = button(*this, u"Command7"_s, u"交点の座標"_s, {808, 488, 89, 33});
    command1 = button(*this, u"Command1"_s, u"終　了"_s, {792, 600, 105, 33}, 12, true);
}

void GraphWindow::connectHandlers() {
    command1->onClick = [this] { command1Click(); };
    command2->onClick = [this] { command2Click(); };
    // The index is captured by value, since the handler runs long after the loop has ended.
    for (int i = 0; i < int(command3.size()); ++i)
        command3[std::size_t(i)]->onClick = [this, i] { command3Click(i); };
    command4->onClick = [this] { command4Click(); };
    command5->onClick = [this] { command5Click(); };
    command6->onClick = [this] { command6Click(); };
    command7->onClick = [this] { command7Click(); };
    for (int i = 0; i < int(command8.size()); ++i)
        command8[std::size_t(i)]->onClick = [this, i] { command8Click(i); };
    for (int i = 0; i < int(text1.size()); ++i) {
        text1[std::size_t(i)]->onChange = [this, i] { text1Change(i); };
        text1[std::size_t(i)]->onKeyPress = [this](Qt::Key key) { text1KeyPress(key); };
    }
    // The boxes of p and q get no onKeyPress: the lesson moves the focus on Enter for the
    // two-graphs panel alone.
    for (int i = 0; i < int(text2.size()); ++i)
        text2[std::size_t(i)]->onChange = [this, i] { text2Change(i); };
    picture1->onMouseDown = [this](auto buttons, auto modifiers, QPointF at) {
        picture1MouseDown(buttons, modifiers, at);
    };
    picture1->onMouseMove = [this](auto buttons, auto modifiers, QPointF at) {
        picture1MouseMove(buttons, modifiers, at);
    };
    picture1->onMouseUp = [this](auto buttons, auto modifiers, QPointF at) {
        picture1MouseUp(buttons, modifiers, at);
    };
    // A folded move still has to reach the lesson, because the origin is held at its limits on
    // every move. From x = 550, a move of +30 stops at 560 and one of -30 then gives 530; leaving
    // out the first would end at 550. The next full move does the drawing.
    picture1->onMouseMoveFolded = [this](auto, auto, QPointF at) {
        graphLesson.followPointer(toSingle(at.x()), toSingle(at.y()));
    };
}

// The plane shows its focus by a frame around it; its picture stays as drawn.
void GraphWindow::connectKeys() {
    planeFocus = std::make_unique<FocusRing>(*this, *picture1);
    const auto pan = [this](int columns, int rows) {
        graphLesson.panByGrid(columns, rows, picture1->surface);
    };
    // The button pointers are copied here, so command3 must be filled by now. The chosen size is
    // asked for at each key press instead, so that every step counts from the size the last one
    // left.
    keys = graphKeys(
        *this, {.plane = *picture1,
                .sizeButtons = {command3[0], command3[1], command3[2], command3[3], command3[4]},
                .chosenSize = [this] { return graphLesson.state().chosenSize; },
                .pan = pan});
}

void GraphWindow::setKeyboardOrder() {
    const std::array<QWidget*, 18> order{
        text1[0],    command2,    command1,    picture1, command3[1], command3[2],
        command3[0], command3[3], command3[4], text1[1], command4,    command5,
        text2[0],    text2[1],    command6,    command7, command8[0], command8[1]};
    // Each call puts the second widget right after the first, so the chain has to be joined from
    // front to back.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Writing a box's text raises its change handler, which finds the lesson holding that text
// already. A label or a font set to what it is would have the window painted again.
void GraphWindow::showLesson() {
    const GraphState& s = graphLesson.state();
    for (std::size_t i = 0; i < 2; ++i) {
        showText(*text1[i], s.text1[i]);
        showText(*text2[i], s.text2[i]);
    }
    const ButtonStates& enabled = s.buttons;
    command4->setEnabled(enabled.command4);
    command5->setEnabled(enabled.command5);
    command6->setEnabled(enabled.command6);
    command7->setEnabled(enabled.command7);
    for (std::size_t i = 0; i < command8.size(); ++i)
        command8[i]->setEnabled(enabled.command8[i]);
    // The buttons are gone through only when the choice has changed. Going from 中 to 大 turns
    // button 1 back to 12 points and makes button 2 large; a button whose design font already
    // matches is left as it is.
    if (s.chosenSize != chosenSizeShown) {
        chosenSizeShown = s.chosenSize;
        for (std::size_t i = 0; i < command3.size(); ++i) {
            const QFont font = int(i) == s.chosenSize ? lessonFont(20, true) : lessonFont(12);
            if (zoomLayout().designFont(*command3[i]) != font) setDesignFont(*command3[i], font);
        }
    }
    // Comes after the enabling above, as a disabled button cannot take the focus. The count marks
    // a new request, not the target: two resets in a row both ask for the first box, and the
    // second must still bring the focus back there.
    if (s.focus.count != focusRequestsShown) {
        focusRequestsShown = s.focus.count;
        if (s.focus.target == FocusRequest::Target::command4)
            command4->setFocus();
        else
            text1[0]->setFocus();
    }
    // A step of b with no crossing texts on the plane shows only through this, as the picture is
    // not drawn again. For y = x at 22 pixels to the unit and the origin at (300, 300), the ends
    // are (-1900, 2500) and (2500, -1900).
    const LineEnds& l = s.line1;
    if (LineEnds{line1->x1(), line1->y1(), line1->x2(), line1->y2()} != l)
        line1->setEnds(l.x1, l.y1, l.x2, l.y2);
    if (label5[0]->left() != s.axisNames.yNameLeft) label5[0]->setLeft(s.axisNames.yNameLeft);
    if (label5[1]->top() != s.axisNames.xNameTop) label5[1]->setTop(s.axisNames.xNameTop);
    accessibility->update();
}

void GraphWindow::command1Click() {
    endProgram();
}

// The emptied boxes, the disabled buttons and the focus on the first box all arrive through
// showLesson; the chosen size stays.
void GraphWindow::command2Click() {
    graphLesson.reset(picture1->surface);
}

// Also reached from the + and - keys and the wheel, which click the button.
void GraphWindow::command3Click(int index) {
    graphLesson.chooseSize(index, picture1->surface);
}

void GraphWindow::command4Click() {
    graphLesson.drawLines(picture1->surface);
}

// Prints the crossings of the line drawn last, whichever panel it came from, as command7Click
// does; the two differ only in the field the lesson sets.
void GraphWindow::command5Click() {
    graphLesson.printLineCrossings(picture1->surface);
}

void GraphWindow::command6Click() {
    graphLesson.drawEquation(picture1->surface);
}

void GraphWindow::command7Click() {
    graphLesson.printRoots(picture1->surface);
}

// Does nothing while the box of a is empty. An empty b counts as 0, so the first ▲ writes 0.5 into
// its box.
void GraphWindow::command8Click(int index) {
    graphLesson.stepIntercept(index, picture1->surface);
}

void GraphWindow::text1Change(int index) {
    graphLesson.setText1(index, text1[std::size_t(index)]->text());
}

void GraphWindow::text1KeyPress(Qt::Key key) {
    graphLesson.text1KeyPress(key);
}

void GraphWindow::text2Change(int index) {
    graphLesson.setText2(index, text2[std::size_t(index)]->text());
}

// Any button drags; the pointer's place is read in single precision.
void GraphWindow::picture1MouseDown(Qt::MouseButtons, Qt::KeyboardModifiers, QPointF at) {
    graphLesson.mouseDown(toSingle(at.x()), toSingle(at.y()));
}

// The buttons held are not looked at: the lesson ignores a move unless mouseDown has begun a drag.
void GraphWindow::picture1MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, QPointF at) {
    graphLesson.mouseMove(toSingle(at.x()), toSingle(at.y()), picture1->surface);
}

// The place of release is not used, so the origin stays where the last move put it.
void GraphWindow::picture1MouseUp(Qt::MouseButtons, Qt::KeyboardModifiers, QPointF) {
    graphLesson.mouseUp();
}

} // namespace lessons::graph_equation
