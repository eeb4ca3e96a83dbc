#pragma once

#include <QString>

class QWidget;

namespace lessons {

/// Gives a control the accessible name a screen reader speaks for it, and a description where
/// there is more to tell (the unit after a text box, the panel of a button). Qt on Linux speaks
/// an editable list's text as its name, so a list also takes the name on its text box and, when
/// no description is given, as its description.
void nameControl(QWidget& control, const QString& name, const QString& description = {});

/// The control among window's children that has the object name, or nothing.
QWidget* namedChild(QWidget& window, const QString& objectName);

} // namespace lessons
