#include "buttons.h"

#include <QButtonGroup>

namespace lessons {

void setWidgetColors(QWidget& widget, Color fore, Color back) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, toQColor(fore));
    palette.setColor(QPalette::Window, toQColor(back));
    palette.setColor(QPalette::Button, toQColor(back));
    palette.setColor(QPalette::ButtonText, toQColor(fore));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

CommandButton::CommandButton(QWidget& parent, const QString& caption, const QRect& geometry,
                             std::optional<Color> face)
    : QPushButton(caption, &parent) {
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    if (face) setFace(*face);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick) onClick();
    });
}

void CommandButton::setFace(Color face) {
    const QColor c = toQColor(face);
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                 " border: 2px outset %2; }"
                                 "QPushButton:pressed { border-style: inset; }"
                                 "QPushButton:disabled { color: #8c8c8c; }"
                                 "QPushButton:focus { border-color: #404040; }")
                      .arg(c.name(), c.darker(140).name()));
}

CheckBox::CheckBox(QWidget& parent, const QString& caption, const QRect& geometry)
    : QCheckBox(caption, &parent) {
    setGeometry(geometry);
    connect(this, &QCheckBox::toggled, this, [this] {
        if (onClick) onClick();
    });
}

void CheckBox::setColors(Color fore, Color back) { setWidgetColors(*this, fore, back); }

Frame::Frame(QWidget& parent, const QString& caption, const QRect& geometry)
    : QGroupBox(caption, &parent) {
    setGeometry(geometry);
}

void Frame::setColors(Color fore, Color back) { setWidgetColors(*this, fore, back); }

OptionArray::OptionArray() : group(std::make_unique<QButtonGroup>()) { group->setExclusive(true); }

OptionArray::~OptionArray() = default;

QRadioButton& OptionArray::add(QWidget& parent, const QString& caption, const QRect& geometry) {
    auto* button = new QRadioButton(caption, &parent);
    button->setGeometry(geometry);
    const int index = int(members.size());
    group->addButton(button, index);
    members.push_back(button);
    QObject::connect(button, &QRadioButton::toggled, button, [this, index](bool checked) {
        if (checked && onClick) onClick(index);
    });
    return *button;
}

int OptionArray::selected() const { return group->checkedId(); }

void OptionArray::select(int index) {
    if (index < 0 || index >= size()) return;
    members[std::size_t(index)]->setChecked(true);
}

} // namespace lessons
