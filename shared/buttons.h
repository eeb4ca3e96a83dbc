#pragma once

#include "color.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;

namespace lessons {

/// A push button with an optional coloured face. A disabled button gets no click. A button
/// with the focus is clicked by Enter as well as by the space bar.
class CommandButton : public QPushButton {
public:
    CommandButton(QWidget& parent, const QString& caption, const QRect& geometry,
                  std::optional<Color> face = std::nullopt);

    std::function<void()> onClick;
    void setFace(Color face);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// A check box whose Click comes with every change of its value, by the user or by code;
/// setting the value it already has raises nothing.
class CheckBox : public QCheckBox {
public:
    CheckBox(QWidget& parent, const QString& caption, const QRect& geometry);

    void setColors(Color fore, Color back);

    std::function<void()> onClick;
};

/// A frame (group box) with a caption, around controls placed inside it.
class Frame : public QGroupBox {
public:
    Frame(QWidget& parent, const QString& caption, const QRect& geometry);
    void setColors(Color fore, Color back);
};

/// An array of option buttons of which one is selected. Selecting an unselected member,
/// by the user or by code, clears its siblings and raises onClick with its index; selecting
/// the selected member does nothing.
class OptionArray {
public:
    OptionArray();
    ~OptionArray();
    OptionArray(const OptionArray&) = delete;
    OptionArray& operator=(const OptionArray&) = delete;

    QRadioButton& add(QWidget& parent, const QString& caption, const QRect& geometry);
    QRadioButton& operator[](int index) { return *members.at(std::size_t(index)); }
    int size() const { return int(members.size()); }
    /// The index of the selected member, or -1.
    int selected() const;
    /// Sets Value true on member index.
    void select(int index);

    std::function<void(int index)> onClick;

private:
    std::vector<QRadioButton*> members;
    std::unique_ptr<QButtonGroup> group;
};

/// Sets the text and background colours of a widget's palette.
void setWidgetColors(QWidget& widget, Color fore, Color back);

} // namespace lessons
