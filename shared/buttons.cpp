/*
 * Builds push buttons, check boxes, group boxes and arrays of radio buttons on top of Qt's
 * widgets. Clicks and changes of state reach the owner through a std::function named onClick: each
 * connected lambda tests it when the signal comes, so it may be set after construction or left
 * empty. Colours pass through toQColor, into a style sheet for the push button and into the
 * palette for the check box and the frame. An option array keeps its buttons in a vector and a
 * QButtonGroup under the same index.
 */
#include "buttons.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace lessons {

void setWidgetColors(QWidget& widget, Color fore, Color back) {
    QPalette palette = widget.palette();
    // setColor without a colour group sets the active, inactive and disabled entries alike.
    palette.setColor(QPalette::WindowText, toQColor(fore));
    palette.setColor(QPalette::Window, toQColor(back));
    palette.setColor(QPalette::Button, toQColor(back));
    palette.setColor(QPalette::ButtonText, toQColor(fore));
    widget.setPalette(palette);
    // A child widget otherwise lets its parent's background show through, and the Window colour
    // would not be seen.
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
    // Disabled, the face keeps its hue but is washed halfway to white, and the caption and a
    // flat border are dimmed close to it: the button reads as out of use at a glance.
    const QColor washed((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2);
    // Pure red, 0x0000FF as a Color, gives the face #ff0000 and the disabled face #ff7f7f, since
    // (0 + 255) / 2 is 127. The sheet replaces the one before it whole, so a later call leaves
    // nothing of the old face.
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                 " border: 2px outset %2; }"
                                 "QPushButton:pressed { border-style: inset; }"
                                 "QPushButton:disabled { background-color: %3; color: %4;"
                                 " border: 2px solid %5; }")
                      .arg(c.name(), c.darker(140).name(), washed.name(),
                           QColor(0x99, 0x99, 0x99).name(), washed.darker(115).name()));
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    // The return keeps QPushButton from handling the same press and clicking a second time.
    // Repeats from a held key go on to the base class with all other keys.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

CheckBox::CheckBox(QWidget& parent, const QString& caption, const QRect& geometry)
    : QCheckBox(caption, &parent) {
    setGeometry(geometry);
    connect(this, &QCheckBox::toggled, this, [this] {
        if (onClick) onClick();
    });
}

void CheckBox::setColors(Color fore, Color back) {
    setWidgetColors(*this, fore, back);
}

Frame::Frame(QWidget& parent, const QString& caption, const QRect& geometry)
    : QGroupBox(caption, &parent) {
    setGeometry(geometry);
}

void Frame::setColors(Color fore, Color back) {
    setWidgetColors(*this, fore, back);
}

namespace {

// An option button whose caption wraps within its width, as a narrow option button's
// caption does; all of its area takes the click.
class WrappingOptionButton : public QRadioButton {
public:
    WrappingOptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const int indicator =
            style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
        const int gap = 3;
        option.rect = QRect(1, (height() - indicator) / 2, indicator, indicator);
        style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, this);
        // WindowText is a role that setWidgetColors sets, so a fore colour given there also
        // colours this caption.
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.setFont(font());
        // With an indicator 13 wide in a button 100 wide, the text starts at 17 and has 83 pixels
        // to wrap in.
        const QRect textArea(indicator + 1 + gap, 0, width() - indicator - 1 - gap, height());
        painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWrapAnywhere, text());
        if (hasFocus()) {
            // The caption fills the button, so the focus frames the button whole.
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
};

} // namespace

OptionArray::OptionArray() : group(std::make_unique<QButtonGroup>()) {
    group->setExclusive(true);
}

// Defaulted here, where QButtonGroup is a complete type, as the unique_ptr needs to delete it.
OptionArray::~OptionArray() = default;

QRadioButton& OptionArray::add(QWidget& parent, const QString& caption, const QRect& geometry) {
    // The parent widget owns the button; the array keeps a plain pointer and deletes none.
    auto* button = new WrappingOptionButton(caption, &parent);
    button->setGeometry(geometry);
    // The size before push_back is the new member's place, and as the group's id it lets
    // checkedId() serve as an index into members.
    const int index = int(members.size());
    group->addButton(button, index);
    members.push_back(button);
    // The lambda holds this, so the array must still exist whenever one of its buttons toggles.
    QObject::connect(button, &QRadioButton::toggled, button, [this, index](bool checked) {
        // Going from member 0 to member 2 toggles both buttons; the test on checked drops the one
        // switched off, leaving the single call onClick(2).
        if (checked && onClick) onClick(index);
    });
    return *button;
}

int OptionArray::selected() const {
    return group->checkedId();
}

void OptionArray::select(int index) {
    // An index out of range is ignored here, while operator[] throws for it.
    if (index < 0 || index >= size()) return;
    members[std::size_t(index)]->setChecked(true);
}

} // namespace lessons
