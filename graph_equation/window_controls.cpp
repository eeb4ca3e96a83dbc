// The controls of the window, their places, fonts and colours, and the keyboard order.
#include "graph_window.h"

#include "lesson_font.h"

namespace lessons::graph_equation {

namespace {

constexpr Color planeBack = 0xC0FFFF;

// A label of the window with the dark green background; a width of 0 sizes it to its text.
Label* caption(ControlHost& host, const QString& text, QRect place, double points,
               Color fore = white) {
    Label& label = host.addLabel(text, place.x(), place.y(), place.width(), place.height());
    label.setBackColor(darkGreen);
    label.setForeColor(fore);
    label.setFont(lessonFont(points, true));
    if (place.width() == 0) label.setAutoSize(true);
    return &label;
}

// With points left at 0 the button keeps the font it was constructed with, and bold is then
// ignored; the drawing, intersection and arrow buttons are made this way.
CommandButton* button(QWidget& parent, const QString& text, QRect place, double points = 0,
                      bool bold = false) {
    auto* b = new CommandButton(parent, text, place);
    if (points > 0) b->setFont(lessonFont(points, bold));
    return b;
}

TextBox* textBox(QWidget& parent, QRect place) {
    auto* box = new TextBox(parent, place);
    box->setFont(lessonFont(20.25, true));
    box->setAlignment(Qt::AlignCenter);
    return box;
}

} // namespace

// Fills in the pointers that connectHandlers and setKeyboardOrder use, so it has to run before
// both. Places are x, y, width, height in the window; devicePixelRatio goes to the plane alone.
void GraphWindow::createControls(double devicePixelRatio) {
    picture1 = new PictureBox(*this, {16, 32, 600, 599}, planeBack, 0, devicePixelRatio);
    picture1->surface.foreColor = blue;
    picture1->surface.fillStyle = 0;
    picture1->surface.fillColor = blue;
    // StrongFocus takes the focus by click and by Tab; without the Tab part, the plane's place in
    // setKeyboardOrder would be passed over.
    picture1->setFocusPolicy(Qt::StrongFocus);
    line1 = &picture1->addLine(104, 616, 176, 616, red, 3);

    // The plane covers x 16 to 615, so its middle is near 316, and this label, 25 wide from 304,
    // is centred there. The χ label starts at 616, just right of the plane.
    label5[0] = caption(*this, QStringLiteral("ｙ"), {304, 0, 25, 33}, 20.25);
    label5[1] = caption(*this, QStringLiteral("χ"), {616, 328, 25, 33}, 20.25);
    command2 = button(*this, QStringLiteral("初期画面"), {808, 16, 89, 33}, 12, true);
    label1 = caption(*this, QStringLiteral("座標平面の大きさ"), {712, 64, 0, 0}, 12);
    // The index is what command3Click receives, and it does not run by size: 3 is the smallest and
    // 4 the largest. 中 starts with the large bold font that marks the chosen size.
    command3[0] = button(*this, QStringLiteral("小"), {680, 88, 57, 33}, 12);
    command3[1] = button(*this, QStringLiteral("中"), {752, 88, 57, 33}, 20.25, true);
    command3[2] = button(*this, QStringLiteral("大"), {824, 88, 57, 33}, 12);
    command3[3] = button(*this, QStringLiteral("最小"), {672, 128, 65, 33}, 12);
    command3[4] = button(*this, QStringLiteral("最大"), {824, 128, 65, 33}, 12);

    label6 = caption(*this, QStringLiteral("○　２本のグラフ"), {640, 200, 0, 0}, 14.25, yellow);
    // The indices of label2 do not follow the layout: 2 and 3 belong to the upper equation, 1 and
    // 0 to the line below it.
    label2[2] = caption(*this, QStringLiteral("ｙ＝"), {688, 232, 49, 41}, 21.75);
    label2[3] = caption(*this, QStringLiteral("χ"), {728, 232, 25, 25}, 20.25);
    label4 = caption(*this, QStringLiteral("２"), {752, 224, 0, 0}, 12);
    label2[1] = caption(*this, QStringLiteral("ｙ＝"), {688, 280, 49, 33}, 21.75);
    // The row reads ｙ＝ [a] χ+ [b]: text1[0] holds a and text1[1] holds b.
    text1[0] = textBox(*this, {736, 280, 41, 31});
    label2[0] = caption(*this, QStringLiteral("χ+"), {776, 280, 0, 0}, 20.25);
    text1[1] = textBox(*this, {824, 280, 65, 33});
    // The box to the left covers x 824 to 888, so it shares column 888 with both arrows; the
    // arrows also share row 296.
    command8[0] = button(*this, QStringLiteral("▲"), {888, 272, 17, 25});
    command8[1] = button(*this, QStringLiteral("▼"), {888, 296, 17, 25});
    command4 = button(*this, QStringLiteral("グラフを描く"), {712, 336, 81, 33});
    command5 = button(*this, QStringLiteral("交点の座標"), {808, 336, 89, 33});

    label7 = caption(*this, QStringLiteral("○　２次方程式"), {648, 392, 0, 0}, 14.25, yellow);
    label2[4] = caption(*this, QStringLiteral("χ+"), {680, 432, 0, 0}, 20.25);
    label8 = caption(*this, QStringLiteral("２"), {702, 424, 0, 0}, 12);
    // text2[0] is the coefficient of χ and text2[1] the constant in χ²+[ ]χ+[ ]=０.
    text2[0] = textBox(*this, {728, 432, 41, 31});
    label2[5] = caption(*this, QStringLiteral("χ+"), {768, 432, 0, 0}, 20.25);
    text2[1] = textBox(*this, {812, 432, 65, 36});
    label2[6] = caption(*this, QStringLiteral("=０"), {880, 432, 0, 0}, 20.25);
    command6 = button(*this, QStringLiteral("グラフを描く"), {712, 488, 81, 33});
    command7 = button(*this, QStringLiteral("交点の座標"), {808, 488, 89, 33});
    command1 = button(*this, QStringLiteral("終　了"), {792, 600, 105, 33}, 12, true);
}

void GraphWindow::connectHandlers() {
    command1->onClick = [this] { command1Click(); };
    command2->onClick = [this] { command2Click(); };
    // i is captured by value, so each button keeps its own index; a reference would dangle once
    // the loop ends.
    for (int i = 0; i < int(command3.size()); ++i)
        command3[i]->onClick = [this, i] { command3Click(i); };
    command4->onClick = [this] { command4Click(); };
    command5->onClick = [this] { command5Click(); };
    command6->onClick = [this] { command6Click(); };
    command7->onClick = [this] { command7Click(); };
    for (int i = 0; i < int(command8.size()); ++i)
        command8[i]->onClick = [this, i] { command8Click(i); };
    // Both boxes share these handlers, which are not told which box changed.
    for (auto* box : text1) {
        box->onChange = [this] { text1Change(); };
        box->onKeyPress = [this](int code) { text1KeyPress(code); };
    }
    for (auto* box : text2)
        box->onChange = [this] { text2Change(); };
    // Press, move and release work together as a drag, which shifts the origin of the plane.
    picture1->onMouseDown = [this](int b, int s, float x, float y) {
        picture1MouseDown(b, s, x, y);
    };
    picture1->onMouseMove = [this](int b, int s, float x, float y) {
        picture1MouseMove(b, s, x, y);
    };
    picture1->onMouseUp = [this](int b, int s, float x, float y) { picture1MouseUp(b, s, x, y); };
}

// The array size must match the list: with fewer entries the remaining pointers would be null.
void GraphWindow::setKeyboardOrder() {
    const std::array<QWidget*, 18> order{
        text1[0],    command2,    command1,    picture1, command3[1], command3[2],
        command3[0], command3[3], command3[4], text1[1], command4,    command5,
        text2[0],    text2[1],    command6,    command7, command8[0], command8[1]};
    // Each call puts one widget right after its predecessor, so the 17 pairs are linked from the
    // front; another order of calls could break up links already made.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace lessons::graph_equation
