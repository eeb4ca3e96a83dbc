#pragma once

#include <QPointer>
#include <QWidget>

namespace lessons {

/// Enables and disables a control so that the focus stays with it: a control disabled while
/// it has the focus leaves the focus with its window, where no control takes a key, in
/// place of handing it on to the next control; enabled again, it takes the focus back if
/// nothing took it meanwhile.
class FocusParking {
public:
    void setEnabled(QWidget& control, bool enabled);

private:
    QPointer<QWidget> parked;
};

} // namespace lessons
