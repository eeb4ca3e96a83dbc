#pragma once

#include <QObject>

class QWidget;

namespace lessons {

class ControlHost;
class ShapeControl;

/// Shows that a picture has the keyboard focus by a frame as wide as every focus frame, drawn
/// by the picture's host just outside the picture, in place of the picture's own frame along
/// its edge: the picture stays as it is drawn. It must go before its host does.
class FocusRing : public QObject {
public:
    /// picture is a child of host; the frame takes the colour that stands out from both
    /// their backgrounds.
    FocusRing(ControlHost& host, ControlHost& picture);

    bool shown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& control;
    ShapeControl& frame;
};

} // namespace lessons
