#pragma once

#include "control_host.h"
#include "picture_surface.h"

#include <functional>

class QFrame;

namespace lessons {

/// A picture surface control: the kept image of a PictureSurface shown in a widget, with
/// overlay controls above it and mouse events in surface pixels. A box with a border sits in
/// a sunken frame that many pixels wide around its drawing area.
class PictureBox : public ControlHost {
public:
    /// geometry is the outer place in the parent, border included. A ratio of 0 takes the
    /// device pixel ratio of the screen.
    PictureBox(QWidget& parent, const QRect& geometry, Color back, int border = 0,
               double devicePixelRatio = 0);

    PictureSurface surface;

    /// The widget that carries the box in its parent: its frame when it has a border.
    QWidget& outer();
    /// Shows what was drawn at once.
    void refresh();

    /// The buttons held (for a press or a release, the button that went down or up), the
    /// modifier keys, and the pointer's place in surface pixels.
    using MouseHandler =
        std::function<void(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF at)>;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

protected:
    void paintPicture(QPainter& painter, const QRect& area) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFrame* frame = nullptr;
    bool updateRequested = false;
};

/// The device pixel ratio at which new surfaces keep their images.
double screenPixelRatio();

} // namespace lessons
