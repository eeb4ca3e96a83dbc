/*
 * Collects accessibility events through a handler that Qt calls as a plain function, so a
 * file-level pointer leads from it to the living reader. That pointer holds one reader at a time:
 * a second would take over the events, and the end of either would stop the listening.
 */
#include "screen_reader.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <algorithm>

namespace lessons {

namespace {

ScreenReader* current = nullptr;

QPlatformAccessibility* platformAccessibility() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration != nullptr ? integration->accessibility() : nullptr;
}

} // namespace

ScreenReader::ScreenReader() {
    // Set before the handler is installed, so that the first event already finds its reader.
    current = this;
    QAccessible::installUpdateHandler(&ScreenReader::keep);
    if (QPlatformAccessibility* platform = platformAccessibility()) platform->setActive(true);
}

ScreenReader::~ScreenReader() {
    if (QPlatformAccessibility* platform = platformAccessibility()) platform->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    current = nullptr;
}

bool ScreenReader::listening() const {
    return QAccessible::isActive();
}

int ScreenReader::heard(const QObject& object, QAccessible::Event type) const {
    return int(std::count_if(events.begin(), events.end(), [&](const Heard& h) {
        return h.object == &object && h.type == type;
    }));
}

void ScreenReader::keep(QAccessibleEvent* event) {
    if (current != nullptr) current->events.push_back({event->object(), event->type()});
}

} // namespace lessons
