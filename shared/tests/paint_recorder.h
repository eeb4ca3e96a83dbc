#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

namespace lessons {

/// Installed as an event filter on a widget: the paints it received and the region they
/// covered.
struct PaintRecorder : QObject {
    QRegion painted;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        painted += static_cast<QPaintEvent*>(event)->region();
        ++paints;
        return false;
    }
};

/// The pixels a region covers.
inline long long area(const QRegion& region) {
    long long sum = 0;
    for (const QRect& r : region)
        sum += 1LL * r.width() * r.height();
    return sum;
}

} // namespace lessons
