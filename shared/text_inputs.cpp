#include "text_inputs.h"

#include <QKeyEvent>

namespace lessons {

TextBox::TextBox(QWidget& parent, const QRect& geometry, const QString& text)
    : FittingLineEdit(&parent, text) {
    setGeometry(geometry);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange) onChange();
    });
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (onKeyPress) {
        // The main keyboard's Return and the keypad's Enter are one Enter to a lesson.
        const auto key = Qt::Key(event->key());
        onKeyPress(key == Qt::Key_Return ? Qt::Key_Enter : key);
    }
    QLineEdit::keyPressEvent(event);
}

ComboBox::ComboBox(QWidget& parent, const QRect& geometry, const QStringList& items,
                   const QString& text)
    : QComboBox(&parent) {
    setGeometry(geometry);
    setEditable(true);
    edit = new FittingLineEdit(this);
    setLineEdit(edit);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(items);
    setEditText(text);
}

void ComboBox::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    // A line edit that draws its text smaller no longer inherits the list's font; it is
    // handed over here.
    if (event->type() == QEvent::FontChange && edit) edit->setDesignFont(font());
}

} // namespace lessons
