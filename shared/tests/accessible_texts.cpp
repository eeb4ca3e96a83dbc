/*
 * Reads what Qt's accessibility interfaces report for live widgets and gathers the faults found as
 * plain text. One check compares a window with a table of expected texts, the other looks for
 * controls without a name. Both ask through the same lookup, and an empty result means that
 * nothing was found.
 */
#include "accessible_texts.h"

#include "picture_box.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QWidget>

namespace lessons {

QString accessibleText(QWidget& widget, QAccessible::Text which) {
    QWidget* speaking = &widget;
    // A list that isn't editable has no text box and speaks for itself, as does every list asked
    // for its description.
    if (auto* list = qobject_cast<QComboBox*>(&widget);
        list != nullptr && list->lineEdit() != nullptr && which == QAccessible::Name)
        speaking = list->lineEdit();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(speaking);
    return face != nullptr ? face->text(which) : QStringLiteral("(no interface)");
}

std::string accessibleMismatches(QWidget& window, const std::vector<AccessibleControl>& controls) {
    std::string found;
    for (const AccessibleControl& c : controls) {
        // The search goes through all levels below the window; a missing control gets one line and
        // is skipped, as there is no widget to read.
        QWidget* widget = window.findChild<QWidget*>(c.objectName);
        if (widget == nullptr) {
            found += "no control " + c.objectName.toStdString() + "\n";
            continue;
        }
        const QString name = accessibleText(*widget, QAccessible::Name);
        const QString description = accessibleText(*widget, QAccessible::Description);
        if (name != c.name)
            found += c.objectName.toStdString() + " is named '" + name.toStdString() + "', not '" +
                     c.name.toStdString() + "'\n";
        // Tested apart from the name, so a control wrong in both gives two lines.
        if (description != c.description)
            found += c.objectName.toStdString() + " is described '" + description.toStdString() +
                     "', not '" + c.description.toStdString() + "'\n";
    }
    return found;
}

std::string namelessControls(QWidget& window) {
    std::string found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // A list's text box speaks for the list.
        if (qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr) continue;
        const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QGroupBox*>(widget) != nullptr ||
                             qobject_cast<QLineEdit*>(widget) != nullptr ||
                             qobject_cast<QComboBox*>(widget) != nullptr ||
                             dynamic_cast<PictureBox*>(widget) != nullptr;
        // Trimmed first, so a name of spaces alone counts as none.
        if (control && accessibleText(*widget, QAccessible::Name).trimmed().isEmpty())
            found += "nameless " + std::string(widget->metaObject()->className()) + " '" +
                     widget->objectName().toStdString() + "'\n";
    }
    return found;
}

} // namespace lessons
