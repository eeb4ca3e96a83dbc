#include "picture_box.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

namespace lessons {

namespace {

QWidget* hostParent(QWidget& parent, const QRect& geometry, int border) {
    if (border <= 0) return &parent;
    auto* frame = new QFrame(&parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(border);
    frame->setGeometry(geometry);
    return frame;
}

} // namespace

double screenPixelRatio() {
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

PictureBox::PictureBox(QWidget& parent, const QRect& geometry, Color back, int border,
                       double devicePixelRatio)
    : ControlHost(hostParent(parent, geometry, border)),
      surface(geometry.width() - 2 * std::max(0, border),
              geometry.height() - 2 * std::max(0, border),
              devicePixelRatio > 0 ? devicePixelRatio : screenPixelRatio(), back) {
    // The frame is taken here, not by the base's initializer: the member's own initializer
    // would run after that and forget it.
    if (border > 0) frame = static_cast<QFrame*>(parentWidget());
    setBackColor(back);
    const int b = std::max(0, border);
    setGeometry(frame ? QRect(b, b, surface.width(), surface.height()) : geometry);
    // One request stands for every drawing operation until the next paint; a row of dots
    // asks once.
    surface.changed = [this] {
        if (updateRequested) return;
        updateRequested = true;
        update();
    };
    setMouseTracking(true);
}

QWidget& PictureBox::outer() {
    return frame ? *static_cast<QWidget*>(frame) : *this;
}

void PictureBox::refresh() {
    if (isVisible())
        repaint();
    else
        update();
}

void PictureBox::paintPicture(QPainter& painter, const QRect& area) {
    updateRequested = false;
    const QRectF source(
        area.x() * surface.devicePixelRatio(), area.y() * surface.devicePixelRatio(),
        area.width() * surface.devicePixelRatio(), area.height() * surface.devicePixelRatio());
    painter.fillRect(area, toQColor(surface.backColor));
    painter.drawImage(QRectF(area), surface.image(), source);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown) onMouseDown(event->button(), event->modifiers(), event->position());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove) onMouseMove(event->buttons(), event->modifiers(), event->position());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (onMouseUp) onMouseUp(event->button(), event->modifiers(), event->position());
}

} // namespace lessons
