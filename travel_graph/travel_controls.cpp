#include "travel_controls.h"

#include "lesson_font.h"

namespace lessons::travel {

Label& autoLabel(ControlHost& host, const QString& text, double left, double top, double points,
                 Color fore, Color back, bool bold) {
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

TextBox* labelBox(QWidget& parent, const QRect& place, const QString& text, double points) {
    auto* box = new TextBox(parent, place, text);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(lessonFont(points));
    return box;
}

void showEnds(LineControl& line, const LineEnds& ends) {
    if (LineEnds{line.x1(), line.y1(), line.x2(), line.y2()} == ends) return;
    line.setEnds(ends.x1, ends.y1, ends.x2, ends.y2);
}

} // namespace lessons::travel
