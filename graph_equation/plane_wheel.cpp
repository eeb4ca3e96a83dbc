#include "plane_wheel.h"

#include <QWheelEvent>
#include <QWidget>

namespace lessons::graph_equation {

namespace {

constexpr int notch = 120;

} // namespace

PlaneWheel::PlaneWheel(QWidget& plane, std::function<void(int steps)> stepSize)
    : QObject(&plane), stepSize(std::move(stepSize)) {
    plane.installEventFilter(this);
}

bool PlaneWheel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != parent() || event->type() != QEvent::Wheel) return false;
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    // A turn back the other way starts again from no turn.
    if ((turned > 0 && delta < 0) || (turned < 0 && delta > 0)) turned = 0;
    turned += delta;
    event->accept();
    const int notchesAway = turned / notch;
    if (notchesAway == 0) return true;
    turned -= notchesAway * notch;
    // Away from the user the plane shows fewer units, as a map does turned that way.
    stepSize(-notchesAway);
    return true;
}

} // namespace lessons::graph_equation
