#pragma once

#include "fitting_line_edit.h"

#include <QComboBox>
#include <functional>

namespace lessons {

/// A one-line text box that shows its whole text (FittingLineEdit). onChange comes with every
/// change of the text, also by code; onKeyPress with the key of each key press (Qt::Key_Enter
/// for either Enter key) before it takes effect.
class TextBox : public FittingLineEdit {
public:
    TextBox(QWidget& parent, const QRect& geometry, const QString& text = {});

    std::function<void()> onChange;
    std::function<void(Qt::Key key)> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// An editable drop-down list whose text may also be typed; its text shows whole as in a
/// TextBox, in the list's font or smaller.
class ComboBox : public QComboBox {
public:
    ComboBox(QWidget& parent, const QRect& geometry, const QStringList& items, const QString& text);

    QString text() const { return currentText(); }
    void setText(const QString& text) { setEditText(text); }

protected:
    void changeEvent(QEvent* event) override;

private:
    FittingLineEdit* edit = nullptr;
};

} // namespace lessons
