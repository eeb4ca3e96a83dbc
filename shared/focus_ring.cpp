#include "focus_ring.h"

#include "control_host.h"
#include "form_window.h"
#include "lesson_style.h"

#include <QEvent>

namespace lessons {

namespace {

constexpr int w = LessonStyle::focusFrameWidth;

// In the host's design pixels, in which its overlay controls lie at any zoom.
QRect around(const QWidget& control) {
    return designGeometry(control).adjusted(-w, -w, w, w);
}

} // namespace

FocusRing::FocusRing(ControlHost& host, ControlHost& picture)
    : control(picture), frame(host.addShape(ShapeControl::Kind::Rectangle, around(control).left(),
                                            around(control).top(), around(control).width(),
                                            around(control).height())) {
    const QColor colour =
        LessonStyle::focusFrameColor({toQColor(host.backColor()), toQColor(picture.backColor())});
    frame.setBorder(fromQRgb(colour.rgb()), w);
    frame.setVisible(false);
    picture.setFramesOwnFocus(false);
    picture.installEventFilter(this);
}

bool FocusRing::shown() const {
    return frame.visible();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &control) return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        frame.setVisible(true);
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        frame.setVisible(false);
        break;
    case QEvent::Move:
        // At a zoom the picture is shown elsewhere, but its place in design pixels is where
        // the frame goes.
        frame.move(around(control).left(), around(control).top());
        break;
    default:
        break;
    }
    return false;
}

} // namespace lessons
