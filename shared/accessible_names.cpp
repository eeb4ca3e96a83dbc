/*
 * Gives widgets their accessible names and descriptions and finds child widgets by object name.
 */
#include "accessible_names.h"

#include <QComboBox>
#include <QLineEdit>

namespace lessons {

void nameControl(QWidget& control, const QString& name, const QString& description) {
    control.setAccessibleName(name);
    auto* list = qobject_cast<QComboBox*>(&control);
    // lineEdit() is null for a list that can't be edited, and such a list is then treated like any
    // other control.
    if (list != nullptr && list->lineEdit() != nullptr) {
        list->lineEdit()->setAccessibleName(name);
        control.setAccessibleDescription(description.isEmpty() ? name : description);
        return;
    }
    if (!description.isEmpty()) control.setAccessibleDescription(description);
}

QWidget* namedChild(QWidget& window, const QString& objectName) {
    return window.findChild<QWidget*>(objectName);
}

} // namespace lessons
