// The design of the window: the control panel, the scene of track and stations, and the
// minutes display, gamen and the pause list on the right.
#include "lesson_font.h"
#include "travel_window.h"

#include <utility>

namespace lessons::travel {

namespace {

constexpr Color timeGuideGreen = 0x00C000;

// Callers give a corner but no size, since the label sizes itself to its text. Bold stays off
// except for the two station names.
Label& autoLabel(lessons::ControlHost& host, const QString& text, double left, double top,
                 double points, Color fore, Color back, bool bold = false) {
    Label& label = host.addLabel(text, left, top);
    label.setFont(lessonFont(points, bold));
    label.setForeColor(fore);
    label.setBackColor(back);
    label.setAutoSize(true);
    return label;
}

CommandButton* boldButton(QWidget& parent, const QString& caption, const QRect& place, Color face,
                          double points) {
    auto* button = new CommandButton(parent, caption, place, face);
    button->setFont(lessonFont(points, true));
    return button;
}

// The caption is empty because the text stands in a label of its own to the left: in the graph row
// the label starts at 16 and the box at 96, both at top 424.
CheckBox* bareCheckBox(QWidget& parent, int left, int top) {
    auto* box = new CheckBox(parent, QString(), QRect(left, top, 17, 17));
    box->setColors(black, darkGreen);
    return box;
}

Frame* groupBox(QWidget& parent, const QString& caption, const QRect& place, Color captionColor,
                Color back) {
    auto* frame = new Frame(parent, caption, place);
    frame->setColors(captionColor, back);
    frame->setFont(lessonFont(15.75, true));
    return frame;
}

// Right alignment keeps the last digit in place as a number grows, so 9 and 10 minutes end at the
// same edge.
TextBox* labelBox(QWidget& parent, const QRect& place, const QString& text, double points) {
    auto* box = new TextBox(parent, place, text);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(lessonFont(points));
    return box;
}

} // namespace

// The buttons are created on the window and not inside the frames, so their places are window
// coordinates. Moving a frame leaves its buttons where they were, and they have to be moved with
// it by hand.
void TravelWindow::buildPanel() {
    Label6 = &autoLabel(*this, QStringLiteral("関数の利用２"), 8, 8, 20.25, white, blue);
    syoki = boldButton(*this, QStringLiteral("初期画面"), QRect(16, 64, 81, 33), 0x80FF80, 11.25);

    // The group boxes come first, so that the buttons placed over them lie above them.
    Frame1 = groupBox(*this, QStringLiteral("自動"), QRect(8, 112, 105, 169), 0xC00000, 0x00C0C0);
    Frame2 = groupBox(*this, QStringLiteral("手動"), QRect(120, 112, 97, 209), 0x0000C0, 0xC0C000);
    a1 = boldButton(*this, QStringLiteral("電車"), QRect(16, 144, 65, 33), 0x80FFFF, 12);
    b1 = boldButton(*this, QStringLiteral("自転車"), QRect(16, 184, 65, 33), 0x80FFFF, 12);
    ab1 = boldButton(*this, QStringLiteral("電車・自転車"), QRect(16, 224, 89, 41), 0x80FFFF, 9.75);
    a2 = boldButton(*this, QStringLiteral("電車"), QRect(128, 144, 65, 33), 0xFFFF00, 12);
    b2 = boldButton(*this, QStringLiteral("自転車"), QRect(128, 184, 65, 33), 0xFFFF00, 12);
    ab2 = boldButton(*this, QStringLiteral("電車・自転車"), QRect(128, 224, 81, 41), 0xFFFF00, 9);
    // 次 lies within the frame 手動 because only manual runs wait for it: the button spans the
    // heights 280 to 313, the frame 112 to 321.
    tugihe = new CommandButton(*this, QStringLiteral("次"), QRect(152, 280, 57, 33), 0x80C0FF);

    Label11 = &autoLabel(*this, QStringLiteral("グ　ラ　フ"), 16, 424, 14.25, white, darkGreen);
    sen = bareCheckBox(*this, 96, 424);
    Label7 = &autoLabel(*this, QStringLiteral("位　　 置"), 16, 488, 14.25, white, darkGreen);
    iti = bareCheckBox(*this, 96, 488);
    Label19 = &autoLabel(*this, QStringLiteral("値"), 128, 488, 14.25, white, darkGreen);
    atai2 = bareCheckBox(*this, 160, 488);
    // Kept on one line: in the installed face these four characters need more than 73
    // pixels, and a label of that width would wrap them.
    Label9 = &addLabel(QStringLiteral("時　　間"), 16, 528, 73, 25);
    Label9->setAutoSize(true);
    Label9->setFont(lessonFont(15.75));
    Label9->setForeColor(white);
    Label9->setBackColor(darkGreen);
    jikan = bareCheckBox(*this, 96, 528);
    Label10 = &autoLabel(*this, QStringLiteral("値"), 128, 528, 14.25, white, darkGreen);
    atai = bareCheckBox(*this, 160, 528);
}

// The order of the calls is the drawing order, so a control added later covers the earlier ones.
// The markers therefore follow the road or rails they belong to, and the guides come last.
void TravelWindow::buildScene() {
    // A top of 92 and a height of 395 fill the stretch from Q's line at 92 to 487, just short of
    // P's line at 488.
    Shape2 = &addShape(ShapeControl::Kind::Rectangle, 256, 92, 121, 395);
    Shape2->setFill(0xE0E0E0);
    Shape2->setNoBorder();

    // The name plates are narrower than one line of their text, so the characters stack.
    Label4 = &addLabel(QStringLiteral("自転車"), 336, 528, 37, 83);
    // The tops differ so that the two plates end level: 528 + 83 and 552 + 59 both give 611.
    Label5 = &addLabel(QStringLiteral("電車"), 272, 552, 33, 59);
    for (auto [plate, back] :
         {std::pair{Label4, Color(0x00FFFF)}, std::pair{Label5, Color(0xFFFF00)}}) {
        // Each plate gets the colour that fills its vehicle's marker, which ties the name to the
        // moving shape.
        plate->setFont(lessonFont(20.25, true));
        plate->setBackColor(back);
        plate->setAlignment(Label::Align::Center);
    }

    Line2 = &addLine(320, 88, 320, 488, black);
    Line2->setStyle(LineControl::Style::Dashed);
    Line8 = &addLine(384, 92, 224, 92, red, 5);
    Line1 = &addLine(384, 488, 224, 488, red, 5);
    Label8 = &autoLabel(*this, QStringLiteral("Ｑ駅"), 200, 68, 20.25, 0x004000, 0xC0FFC0, true);
    Label12 = &autoLabel(*this, QStringLiteral("Ｐ駅"), 200, 464, 20.25, 0x004080, 0xC0E0FF, true);

    // The bicycle starts at Q: its marker reaches from 60 to 94, across the station line at 92.
    // The top has to agree with the 60 in TravelShown, which is where a reset puts it back.
    Shape1[1] = &addShape(ShapeControl::Kind::Oval, 328, 60, 40, 34);
    Shape1[1]->setBorder(0x004040);
    Shape1[1]->setFill(0x00FFFF);

    Line7 = &addLine(280, 20, 280, 530, black, 3);
    Line9 = &addLine(296, 20, 296, 530, black, 3);
    // Fifteen dashed lines side by side between the rails draw the sleepers.
    for (int i = 0; i < int(Line10.size()); ++i) {
        Line10[std::size_t(i)] = &addLine(281 + i, 20, 281 + i, 530, black);
        Line10[std::size_t(i)]->setStyle(LineControl::Style::Dashed);
    }

    // The train starts at the other end, with its top on P's line at 488. From 272 to 306 the
    // marker covers both rails, at 280 and 296.
    Shape1[0] = &addShape(ShapeControl::Kind::Rectangle, 272, 488, 34, 58);
    Shape1[0]->setBorder(0x400000);
    Shape1[0]->setFill(0xFFFF00);

    // Index 0 is the half of a position guide that lies in the window, index 1 the half on gamen.
    // These short strokes in the panel are the parked places that TravelShown also holds.
    Line4[0] = &addLine(88, 472, 112, 472, blue, 3);
    Line3[0] = &addLine(40, 472, 64, 472, olive, 3);
}

void TravelWindow::buildGraphSide(double devicePixelRatio) {
    Label1 = &autoLabel(*this, QStringLiteral("電車が発車してからの時間"), 416, 14, 20.25, white,
                        darkGreen);
    Text1 = labelBox(*this, QRect(736, 8, 73, 33), QStringLiteral("0"), 18);
    Label2 = &autoLabel(*this, QStringLiteral("分"), 816, 13, 20.25, white, darkGreen);

    // The left edge 408 has to match gamenLeft in the lesson, where the window half of a guide
    // ends and the graph half takes over at 0. The top 48 goes with the 49 added to a point's
    // height: a point at 440 on gamen has its window guide at 489. Moving gamen means changing
    // those numbers too.
    gamen = new lessons::PictureBox(*this, QRect(408, 48, 433, 513), 0xC0FFFF, 2, devicePixelRatio);
    // Places here count from gamen's own corner. With gamen 513 high, a top of 512 parks the
    // labels at its bottom edge and the guides at 520 lie beyond it, until a run with the matching
    // check box ticked brings them up.
    Text2 = labelBox(*gamen, QRect(160, 512, 41, 28), QStringLiteral("80"), 20.25);
    Text3 = labelBox(*gamen, QRect(208, 512, 65, 28), QStringLiteral("4000"), 18);
    Text4 = labelBox(*gamen, QRect(280, 512, 65, 28), QStringLiteral("4000"), 18);
    Line3[1] = &gamen->addLine(8, 520, 32, 520, olive, 3);
    Line4[1] = &gamen->addLine(40, 520, 64, 520, blue, 3);
    Line6 = &gamen->addLine(104, 520, 128, 520, timeGuideGreen, 3);

    Label3 = &autoLabel(*this, QStringLiteral("表示速度"), 432, 588, 12, white, darkGreen);
    // The text is read again after each minute as the pause in milliseconds, so a new choice takes
    // effect during a run. At the initial 100, the 61 minutes from 0 to 60 pause for about 6.1
    // seconds in total.
    Combo1 =
        new lessons::ComboBox(*this, QRect(512, 584, 49, 21),
                              {QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("100"),
                               QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("250")},
                              QStringLiteral("100"));
    Combo1->setFont(lessonFont(9.75));
    end = new CommandButton(*this, QStringLiteral("終了"), QRect(728, 576, 105, 33));
}

} // namespace lessons::travel
