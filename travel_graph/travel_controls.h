#pragma once

#include "buttons.h"
#include "control_host.h"
#include "text_inputs.h"
#include "travel_shown.h"

#include <QRect>
#include <QString>
#include <optional>

namespace lessons::travel {

// The kinds of control that the lesson's window design uses, with their fonts and colours.
// Each windowed control carries its design name as its object name.

/// A label sized to its text.
Label& autoLabel(ControlHost& host, const QString& text, double left, double top, double points,
                 Color fore, Color back, bool bold = false);
/// A button in the window's default font, with a coloured face if given.
CommandButton* plainButton(QWidget& parent, const char* name, const QString& caption,
                           const QRect& place, std::optional<Color> face = std::nullopt);
/// A button with a coloured face and a bold caption.
CommandButton* boldButton(QWidget& parent, const char* name, const QString& caption,
                          const QRect& place, Color face, double points);
/// A check box without a caption of its own, on the window's dark green.
CheckBox* bareCheckBox(QWidget& parent, const char* name, int left, int top);
/// A group box under the buttons placed over it.
Frame* groupBox(QWidget& parent, const char* name, const QString& caption, const QRect& place,
                Color captionColor, Color back);
/// A right-aligned text box that serves as a label.
TextBox* labelBox(QWidget& parent, const char* name, const QRect& place, const QString& text,
                  double points);

/// Sets a line control's ends where the lesson has them, when they differ.
void showEnds(LineControl& line, const LineEnds& ends);

} // namespace lessons::travel
