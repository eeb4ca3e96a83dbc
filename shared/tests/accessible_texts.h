#pragma once

// What a screen reader hears of a window's controls, read through QAccessible.
#include <QAccessible>
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace lessons {

/// The text of a widget's accessible interface. An editable list's name is read from its text
/// box: Qt on Linux gives the list's text as the list's own name.
QString accessibleText(QWidget& widget, QAccessible::Text which);

/// A control of a window by its object name, with the name and description it must have.
struct AccessibleControl {
    QString objectName;
    QString name;
    QString description;
};

/// Every control of the table that the window lacks or whose name or description differs,
/// one line each; empty when all agree.
std::string accessibleMismatches(QWidget& window, const std::vector<AccessibleControl>& controls);

/// Every button, check box, option button, frame, text box, list and picture box among the
/// window's children that has no accessible name, one line each; empty when none.
std::string namelessControls(QWidget& window);

} // namespace lessons
