/*
 * Builds the lesson's labels, buttons, check boxes, group boxes and label-like text boxes with
 * their fonts and colours. The builders of windowed controls pass the new control through one
 * helper that sets its object name, and boldButton gets this by way of plainButton. showEnds
 * instead updates a line that already exists.
 */
#include "travel_controls.h"

#include "lesson_font.h"

namespace lessons::travel {

namespace {

// Hands the control back with its own type, so creating and naming fit in one expression.
// TravelAccessibility looks controls up by these names and skips one it doesn't find, so a name
// changed only here silently loses its spoken text.
template <class Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

Label& autoLabel(ControlHost& host, const QString& text, double left, double top, double points,
                 Color fore, Color back, bool bold) {
    Label& label = host.addLabel(text, left, top);
    label.setFont(lessonFont(points, bold));
    label.setForeColor(fore);
    label.setBackColor(back);
    label.setAutoSize(true);
    return label;
}

CommandButton* plainButton(QWidget& parent, const char* name, const QString& caption,
                           const QRect& place, std::optional<Color> face) {
    return named(new CommandButton(parent, caption, place, face), name);
}

CommandButton* boldButton(QWidget& parent, const char* name, const QString& caption,
                          const QRect& place, Color face, double points) {
    CommandButton* button = plainButton(parent, name, caption, place, face);
    button->setFont(lessonFont(points, true));
    return button;
}

CheckBox* bareCheckBox(QWidget& parent, const char* name, int left, int top) {
    // With an empty caption, the box has its spoken name only from TravelAccessibility.
    auto* box = named(new CheckBox(parent, QString(), QRect(left, top, 17, 17)), name);
    box->setColors(black, darkGreen);
    return box;
}

Frame* groupBox(QWidget& parent, const char* name, const QString& caption, const QRect& place,
                Color captionColor, Color back) {
    auto* frame = named(new Frame(parent, caption, place), name);
    frame->setColors(captionColor, back);
    frame->setFont(lessonFont(15.75, true));
    return frame;
}

TextBox* labelBox(QWidget& parent, const char* name, const QRect& place, const QString& text,
                  double points) {
    auto* box = named(new TextBox(parent, place, text), name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(lessonFont(points));
    return box;
}

void showEnds(LineControl& line, const LineEnds& ends) {
    // TravelGraphPanel::show passes each guide on every call; one that hasn't moved stops here.
    if (LineEnds{line.x1(), line.y1(), line.x2(), line.y2()} == ends) return;
    line.setEnds(ends.x1, ends.y1, ends.x2, ends.y2);
}

} // namespace lessons::travel
