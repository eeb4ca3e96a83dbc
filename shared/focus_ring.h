#pragma once

#include "color.h"

#include <QObject>

class QWidget;

namespace lessons {

class ControlHost;
class ShapeControl;

/// Shows that a control without a focus frame of its own, a picture, has the keyboard
/// focus: a frame as wide as every focus frame, drawn by the host just outside the control,
/// so the control's own picture stays as it is. It must go before its host does.
class FocusRing : public QObject {
public:
    /// control is a child of host; the frame takes the colour that stands out from the
    /// host's background and the control's.
    FocusRing(ControlHost& host, QWidget& control, Color controlBack);

    bool shown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:

    QWidget& control;
    ShapeControl& frame;
};

} // namespace lessons
