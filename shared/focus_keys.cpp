#include "focus_keys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace lessons {

namespace {

bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// A key that puts a character into a text: none with Ctrl, Alt or Meta held.
bool typesCharacter(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

// The list a control is, or whose text box it is.
const QComboBox* listOf(const QWidget* control) {
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo;
    return control->parentWidget() ? qobject_cast<const QComboBox*>(control->parentWidget())
                                   : nullptr;
}

} // namespace

bool isTextBox(const QWidget* control) {
    return control && (qobject_cast<const QLineEdit*>(control) || listOf(control));
}

bool focusedControlNeeds(const QWidget* focus, const QKeyEvent& key) {
    if (!focus) return false;
    const int k = key.key();
    if (isTextBox(focus)) {
        if (isArrow(k) || k == Qt::Key_Home || k == Qt::Key_End) return true;
        const auto* edit = qobject_cast<const QLineEdit*>(focus);
        if (!edit) edit = listOf(focus)->lineEdit();
        return edit && !edit->isReadOnly() && typesCharacter(key);
    }
    if (qobject_cast<const QRadioButton*>(focus)) return isArrow(k);
    return false;
}

} // namespace lessons
