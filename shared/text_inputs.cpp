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
        int code = 0;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            code = 13;
        else if (!event->text().isEmpty())
            code = event->text().at(0).unicode();
        if (code != 0) onKeyPress(code);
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
